// Exit, Help, Readme and About.
#include "DunamainXP.h"

#include "Application.h"
#include "install/InstallPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace Duna {

void TForm1::N3Click(QObject*) { close(); }

void TForm1::Help1Click(QObject*) { Platform::Ui().ShowHelp(this, ApplicationHelpFile()); }

void TForm1::readmClick(QObject*)
{
    // Relative: the file is looked for in the current directory; only when it
    // has none does an installed copy stand in. The outcome is the desktop's
    // to report.
    Platform::Ui().ShellOpen(this, Install::ReadmeDocument(QDir::currentPath(), QCoreApplication::applicationDirPath()));
}

void TForm1::About1Click(QObject*)
{
    Platform::ShowMessage(QStringLiteral("       ORVET-DUNA V 1.01b Утилита для расчета\r"
                                         "длины линий для антенн с активным питанием\r"
                                         "Программа для Linux: C++20, Qt 6 Widgets\r"
                                         "Написана командой разработчиков ORVET-DUNA"));
}

} // namespace Duna
