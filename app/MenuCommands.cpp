// Exit, Help, Readme and About.
#include "DunamainXP.h"

#include "Application.h"

namespace Duna {

void TForm1::N3Click(QObject*) { close(); }

void TForm1::Help1Click(QObject*) { Platform::Ui().ShowHelp(this, ApplicationHelpFile()); }

void TForm1::readmClick(QObject*)
{
    // Relative: the file is looked for in the current directory. The outcome
    // is the desktop's to report.
    Platform::Ui().ShellOpen(this, QStringLiteral("Readme.txt"));
}

void TForm1::About1Click(QObject*)
{
    Platform::ShowMessage(QStringLiteral("       ORVET-DUNA V 1.01b Утилита для расчета\r"
                                         "длины линий для антенн с активным питанием\r"
                                         "Программа для Linux: C++20, Qt 6 Widgets\r"
                                         "Написана командой разработчиков ORVET-DUNA"));
}

} // namespace Duna
