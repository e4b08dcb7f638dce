// Program entry: the application object, its title and help file, the main
// window and the message loop.
#include "Application.h"
#include "DunamainXP.h"
#include "design/DesignWindow.h"
#include "install/InstallPaths.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    Platform::KeepPixelLayout();
    QApplication app(argc, argv);
    Platform::SetUpApplication();
    QApplication::setWindowIcon(Duna::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("orvet-duna")); // matches the installed desktop entry
    QApplication::setApplicationName(QStringLiteral("ORVET-DUNA"));
    QApplication::setApplicationDisplayName(QString());
    Duna::SetApplicationHelpFile(Duna::Install::HelpFilePath(QCoreApplication::applicationDirPath()));

    Duna::TForm1 form;
    form.show();
    // "orvet-duna DESIGN.duna" (a file manager's open) opens the design once
    // the window is up; a bad file gives its message over the empty window.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        QTimer::singleShot(0, &form, [&form, path = arguments.at(1)] {
            Platform::RunHandler([&] { Duna::OpenDesignFile(form, path); });
        });
    return app.exec();
}
