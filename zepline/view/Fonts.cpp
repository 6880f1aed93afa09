/*
 * Turns a text style into a QFont and a family name into one that is installed here. Both lookups
 * first make sure the substitutions are registered, since the search through substitutes reads
 * them. The font keeps the family as asked, while the name lookup returns the substitute itself
 * and remembers it.
 */
#include "zepline/view/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <mutex>

namespace zepline::view {

void EnsureFontSubstitutions() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The widths of these families match theirs glyph for glyph, so text
        // lengths on paper are the same as with the originals.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    });
}

QFont SheetFont(const TextStyle &style, qreal pixelSize) {
    EnsureFontSubstitutions();
    QString family = QString::fromUtf8(style.family.data(), static_cast<qsizetype>(style.family.size())).trimmed();
    if (family.isEmpty()) family = QStringLiteral("Arial");
    QFont font(family);
    // Whole pixels, at least one: 12.6 becomes 13, while 0.3 would round to 0, which Qt does not
    // accept as a size.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setItalic(style.italic);
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Widths as plain advances, the same for every text path.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QString InstalledFamily(const QString &family) {
    EnsureFontSubstitutions();
    static std::mutex mutex;
    static QHash<QString, QString> known;
    // Held through the search as well, because the table of answers is shared by every caller.
    std::lock_guard lock(mutex);
    if (auto it = known.constFind(family); it != known.constEnd()) return *it;
    const QStringList installed = QFontDatabase::families();
    QString found = family;
    if (!installed.contains(family, Qt::CaseInsensitive)) {
        for (const QString &substitute : QFont::substitutes(family)) {
            if (installed.contains(substitute, Qt::CaseInsensitive)) {
                found = substitute;
                break;
            }
        }
    }
    // Kept for the life of the process, even when nothing matched and the family came back
    // unchanged.
    known.insert(family, found);
    return found;
}

}  // namespace zepline::view
