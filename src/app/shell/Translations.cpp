/*
 * Makes Japanese the default locale, then loads Qt's qtbase catalogue for that locale into a
 * translator owned by app and installs it.
 */
#include "app/shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ll::app {

bool InstallQtTranslations(QCoreApplication& app) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&app);
    if (!translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Only the translator is undone on failure; the default locale stays Japanese.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace ll::app
