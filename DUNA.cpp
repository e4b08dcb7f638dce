// Program entry: the application object, its title and help file, the main
// window and the message loop.
#include "DunamainXP.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Platform::InstallQtTranslations(QLocale::system()); // Qt's own dialogs and buttons
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("ORVET-DUNA"));
    QApplication::setApplicationDisplayName(QString());
    Duna::SetApplicationHelpFile(QCoreApplication::applicationDirPath() + QStringLiteral("/orvet-duna.hlp"));

    Duna::TForm1 form;
    form.show();
    return app.exec();
}
