#include "app/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

namespace {

QString CatalogPath(const QString &language) { return QStringLiteral(":/i18n/tallimark_%1.qm").arg(language); }

// "de-CH" -> "de"; "C" and "" stay as they are.
QString LanguageOf(const QString &uiLanguage) {
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

QString CatalogLanguage(const QStringList &uiLanguages) {
    for (const QString &uiLanguage : uiLanguages) {
        const QString language = LanguageOf(uiLanguage);
        // The texts are written in English; the plain C locale is English too.
        if (language == QLatin1String("en") || language == QLatin1String("c")) return {};
        if (!language.isEmpty() && QFile::exists(CatalogPath(language))) return language;
    }
    return {};
}

bool InstallTranslatorsFor(QCoreApplication &application, const QString &language) {
    auto *own = new QTranslator(&application);
    if (language.isEmpty() || !own->load(CatalogPath(language))) {
        delete own;
        return false;
    }
    // Qt's own first, so that the program's catalog (installed last, asked
    // first) has the last word where both know a text.
    auto *qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;  // the Qt catalogs are not installed: Qt's buttons stay English
    QCoreApplication::installTranslator(own);
    return true;
}

QString InstallTranslators(QCoreApplication &application) {
    const QString language = CatalogLanguage(QLocale::system().uiLanguages());
    return InstallTranslatorsFor(application, language) ? language : QString();
}

}  // namespace app
