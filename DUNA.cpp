// Program entry: the application object, its title and help file, the main
// window and the message loop.
#include "Application.h"
#include "DunamainXP.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    Platform::KeepPixelLayout();
    QApplication app(argc, argv);
    QApplication::setWindowIcon(Duna::ProgramIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("ORVET-DUNA"));
    QApplication::setApplicationDisplayName(QString());
    Duna::SetApplicationHelpFile(QCoreApplication::applicationDirPath() + QStringLiteral("/orvet-duna.hlp"));

    Duna::TForm1 form;
    form.show();
    return app.exec();
}
