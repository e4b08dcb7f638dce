/*
 * Loads Qt's base translation from Qt's translation folder and installs it on the application,
 * with a wrapper that always asks for Russian.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Platform {

QTranslator* InstallQtTranslations(const QLocale& locale)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // For Russia's Russian this tries names such as qtbase_ru_RU, then qtbase_ru.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Otherwise the unused translator would stay a child of the application until it quits.
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

QTranslator* InstallRussianQtTranslations()
{
    return InstallQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
}

} // namespace Platform
