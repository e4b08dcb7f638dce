// Exit, Help, Readme and About.
#include "DunamainXP.h"

#include "Application.h"
#include "install/InstallPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Duna {

void TForm1::N3Click(QObject*) { close(); }

namespace {

// A document the desktop could not show: which one, with its whole path, so
// that the user can find it and open it by other means.
QString CannotOpenText(const QString& absolutePath)
{
    return QStringLiteral("Не удалось открыть файл\r%1").arg(QDir::toNativeSeparators(absolutePath));
}

} // namespace

void TForm1::Help1Click(QObject*)
{
    const QString help = QFileInfo(ApplicationHelpFile()).absoluteFilePath();
    if (!Platform::Ui().ShowHelp(this, ApplicationHelpFile()))
        Platform::ShowMessage(CannotOpenText(help));
}

void TForm1::readmClick(QObject*)
{
    // Relative: the file is looked for in the current directory; only when it
    // has none does an installed copy stand in. A failure may come long after
    // this handler, so the path is fixed now, before the directory changes.
    const QString readme = Install::ReadmeDocument(QDir::currentPath(), QCoreApplication::applicationDirPath());
    const QString shown = QFileInfo(readme).absoluteFilePath();
    Platform::Ui().ShellOpen(this, readme, [shown] { Platform::ShowMessage(CannotOpenText(shown)); });
}

void TForm1::About1Click(QObject*)
{
    Platform::ShowMessage(QStringLiteral("       ORVET-DUNA V 1.01b Утилита для расчета\r"
                                         "длины линий для антенн с активным питанием\r"
                                         "Программа для Linux: C++20, Qt 6 Widgets\r"
                                         "Написана командой разработчиков ORVET-DUNA"));
}

} // namespace Duna
