// The window texts in the user's language: the program's catalog (embedded)
// and Qt's own for its standard buttons and dialogs.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace app {

// The catalog language for the user's languages in order of preference
// (QLocale::uiLanguages: "de-CH", "fr", "en-GB", ...): the first one that
// has a catalog, or "" for English (the texts as written) when English, or
// no language with a catalog, comes first.
QString CatalogLanguage(const QStringList &uiLanguages);

// Installs the catalogs for the system locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) on the application; returns the language chosen ("" for
// English). Call before the first window is made.
QString InstallTranslators(QCoreApplication &application);

// Installs the catalogs of one language ("de", "fr"); false when the program
// has none for it. For tests and the screenshot tool, which choose one.
bool InstallTranslatorsFor(QCoreApplication &application, const QString &language);

}  // namespace app
