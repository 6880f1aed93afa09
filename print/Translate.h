// The print room's texts in the user's language (context "print"). The
// command line installs no catalog, so what it says stays English.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

namespace print {

// format with %1, %2 ... filled in one pass (a name that holds "%2" stays
// as it is); a % not before a number stays too.
inline std::string Fill(const QString &format, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == QLatin1Char('%') && i + 1 < format.size() && format[i + 1].isDigit()) {
            const int n = format[i + 1].digitValue();
            if (n >= 1 && n <= static_cast<int>(values.size())) {
                out += QString::fromStdString(values[n - 1]);
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out.toStdString();
}

// The text translated and filled. lupdate finds the texts by their
// QT_TRANSLATE_NOOP.
inline std::string Tr(const char *text, std::initializer_list<std::string> args = {}) {
    return Fill(QCoreApplication::translate("print", text), args);
}

}  // namespace print
