// Opening and saving design files.
#include "DunamainXP.h"
#include "design/DesignFile.h"
#include "design/DesignWindow.h"

namespace Duna {

namespace {

const QString DesignFilter = QStringLiteral("Проекты ORVET-DUNA (*.duna)");

} // namespace

void TForm1::OpenDesignClick(QObject*)
{
    const std::optional<QString> path = Platform::Ui().OpenFileName(this, DesignFilter);
    if (path)
        OpenDesignFile(*this, *path);
}

void TForm1::SaveDesignClick(QObject* Sender)
{
    // A design not yet named goes through the save-as dialog; a successful SaveDesignFile sets
    // DesignFileName, so later saves write straight back to that file.
    if (DesignFileName.isEmpty())
        SaveDesignAsClick(Sender);
    else
        SaveDesignFile(*this, DesignFileName);
}

void TForm1::SaveDesignAsClick(QObject*)
{
    // A first save offers a default name with the design suffix; a named design starts the dialog
    // from its own file.
    const QString initial = DesignFileName.isEmpty() ? QStringLiteral("проект.") + Design::FileSuffix : DesignFileName;
    const std::optional<QString> path =
        Platform::Ui().SaveFileNameAs(this, initial, DesignFilter, Design::FileSuffix);
    if (path)
        SaveDesignFile(*this, *path);
}

} // namespace Duna
