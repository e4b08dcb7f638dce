// Program entry: the application object, its title and help file, the main
// window and the message loop.
#include "Application.h"
#include "DunamainXP.h"
#include "buildsheet/BuildSheetCommands.h"
#include "design/DesignWindow.h"
#include "install/InstallPaths.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv)
{
    Platform::KeepPixelLayout();
    // "orvet-duna --build-sheet DESIGN.duna OUT.pdf" writes the sheet and
    // ends without a window, so it needs no display either.
    const bool buildSheet = argc > 1 && std::string_view(argv[1]) == "--build-sheet";
    if (buildSheet && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A script reads one line on failure: Qt's notes about the desktop
    // (no runtime folder, no display) are not the sheet's business.
    if (buildSheet)
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        });
    QApplication app(argc, argv);
    if (buildSheet)
        return Duna::BuildSheetCommand(QCoreApplication::arguments().mid(2));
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
