// The print room's texts in the user's language (context "print"). The
// command line installs no catalog, so what it says stays English.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

namespace print {

// format with %1, %2 ... filled in one pass (a name that holds "%2" stays
// as it is).
inline std::string Fill(const QString &format, std::initializer_list<std::string> args) {
    return platform::FillArguments(format, std::vector<std::string>(args));
}

// The text translated and filled. lupdate finds the texts by their
// QT_TRANSLATE_NOOP.
inline std::string Tr(const char *text, std::initializer_list<std::string> args = {}) {
    return Fill(QCoreApplication::translate("print", text), args);
}

}  // namespace print
