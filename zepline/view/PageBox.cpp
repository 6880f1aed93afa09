#include "zepline/view/PageBox.h"

#include <QPageSize>

#include <utility>
#include <vector>

namespace zepline::view {

QSizeF ExactPaperPoints(const QPageLayout &layout) {
    // From the size as defined: the page size's own points are whole numbers.
    const QPageSize &page = layout.pageSize();
    QSizeF size = page.definitionSize();
    switch (page.definitionUnits()) {
    case QPageSize::Inch: size *= 72.0; break;
    case QPageSize::Point: break;
    default: size = page.size(QPageSize::Millimeter) * (72.0 / 25.4); break;
    }
    const bool wide = size.width() > size.height();
    if ((layout.orientation() == QPageLayout::Landscape) != wide) size.transpose();
    return size;
}

namespace {

// The text of a number in exactly width characters: as many decimals as fit
// (at least two), blanks after it for what is left over.
bool FitNumber(double value, int width, QByteArray &out) {
    for (int decimals = 6; decimals >= 2; --decimals) {
        QByteArray text = QByteArray::number(value, 'f', decimals);
        if (text.size() <= width) {
            out = text + QByteArray(width - text.size(), ' ');
            return true;
        }
    }
    return false;
}

}  // namespace

bool SetMediaBox(QByteArray &pdf, QSizeF size) {
    static const QByteArray kKey = "/MediaBox [";
    struct Edit {
        qsizetype at;
        QByteArray text;
    };
    std::vector<Edit> edits;
    for (qsizetype from = pdf.indexOf(kKey); from >= 0; from = pdf.indexOf(kKey, from + 1)) {
        const qsizetype start = from + kKey.size();
        const qsizetype end = pdf.indexOf(']', start);
        if (end < 0) return false;
        // "0 0 <width> <height>": the last two numbers are the ones to set.
        std::vector<std::pair<qsizetype, qsizetype>> tokens;  // start, length
        for (qsizetype i = start; i < end;) {
            if (pdf[i] == ' ') {
                ++i;
                continue;
            }
            qsizetype j = i;
            while (j < end && pdf[j] != ' ') ++j;
            tokens.emplace_back(i, j - i);
            i = j;
        }
        if (tokens.size() != 4 || pdf.mid(tokens[0].first, tokens[0].second) != "0" ||
            pdf.mid(tokens[1].first, tokens[1].second) != "0")
            return false;
        const qsizetype widthAt = tokens[2].first;
        const qsizetype widthLength = tokens[2].second;
        QByteArray width, height;
        if (!FitNumber(size.width(), static_cast<int>(widthLength), width) ||
            !FitNumber(size.height(), static_cast<int>(end - widthAt - widthLength - 1), height))
            return false;
        const QByteArray text = width + ' ' + height;
        edits.push_back({widthAt, text});
    }
    if (edits.empty()) return false;
    for (const Edit &e : edits) pdf.replace(e.at, e.text.size(), e.text);
    return true;
}

namespace {

// The dictionary text between "<<" and its ">>" starting at or after from,
// for dictionaries without nested ones (the writer's trailer and catalog).
bool PlainDictionary(const QByteArray &pdf, qsizetype from, qsizetype until, QByteArray &inner) {
    const qsizetype open = pdf.indexOf("<<", from);
    if (open < 0 || open > until) return false;
    const qsizetype close = pdf.indexOf(">>", open + 2);
    if (close < 0 || close > until) return false;
    const qsizetype nested = pdf.indexOf("<<", open + 2);
    if (nested >= 0 && nested < close) return false;
    inner = pdf.mid(open + 2, close - open - 2);
    return true;
}

// The whole number at from, after any white space; -1 if there is none.
long long NumberAt(const QByteArray &text, qsizetype from) {
    while (from < text.size() && (text[from] == ' ' || text[from] == '\n' || text[from] == '\r')) ++from;
    long long n = -1;
    for (; from < text.size() && text[from] >= '0' && text[from] <= '9' && n < 1'000'000'000'000; ++from)
        n = (n < 0 ? 0 : n * 10) + (text[from] - '0');
    return n;
}

// The number after key in a dictionary's text ("/Root 2 0 R": 2), or -1.
long long NumberAfter(const QByteArray &inner, const QByteArray &key) {
    const qsizetype at = inner.indexOf(key);
    return at < 0 ? -1 : NumberAt(inner, at + key.size());
}

}  // namespace

bool AskForActualSize(QByteArray &pdf) {
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startXrefAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startXrefAt < trailerAt) return false;
    QByteArray trailer;
    if (!PlainDictionary(pdf, trailerAt, startXrefAt, trailer) || trailer.contains("/Prev")) return false;
    const long long root = NumberAfter(trailer, "/Root");
    const long long size = NumberAfter(trailer, "/Size");
    const long long previousXref = NumberAt(pdf, startXrefAt + 9);
    if (root <= 0 || size <= root || previousXref < 0) return false;

    // The catalog as written, generation 0.
    const QByteArray objectHead = QByteArray::number(root) + " 0 obj";
    qsizetype objectAt = -1;
    for (qsizetype at = pdf.indexOf(objectHead); at >= 0; at = pdf.indexOf(objectHead, at + 1))
        if (at == 0 || pdf[at - 1] == '\n' || pdf[at - 1] == '\r') {
            objectAt = at;
            break;
        }
    if (objectAt < 0) return false;
    const qsizetype objectEnd = pdf.indexOf("endobj", objectAt);
    QByteArray catalog;
    if (objectEnd < 0 || !PlainDictionary(pdf, objectAt, objectEnd, catalog) || !catalog.contains("/Catalog") ||
        catalog.contains("/ViewerPreferences"))
        return false;

    QByteArray update = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    const qsizetype objectOffset = pdf.size() + update.size();
    // Print presets are PDF 1.6 (the tray by page size 1.7); the catalog's
    // version says so without touching the header.
    update += objectHead + "\n<<" + catalog +
              "/ViewerPreferences << /PrintScaling /None /PickTrayByPDFSize true >>\n/Version /1.7\n>>\nendobj\n";
    const qsizetype xrefOffset = pdf.size() + update.size();
    update += "xref\n" + QByteArray::number(root) + " 1\n" + QByteArray::number(objectOffset).rightJustified(10, '0') +
              " 00000 n \n";
    update += "trailer\n<<" + trailer + "/Prev " + QByteArray::number(previousXref) + "\n>>\nstartxref\n" +
              QByteArray::number(xrefOffset) + "\n%%EOF\n";
    pdf += update;
    return true;
}

}  // namespace zepline::view
