// Program entry: the application object, its title and help file, the main
// window and the message loop.
#include "DunamainXP.h"
#include "install/InstallPaths.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("ORVET-DUNA"));
    QApplication::setApplicationDisplayName(QString());
    Duna::SetApplicationHelpFile(Duna::Install::HelpFilePath(QCoreApplication::applicationDirPath()));

    Duna::TForm1 form;
    form.show();
    return app.exec();
}
