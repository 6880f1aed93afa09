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

}  // namespace zepline::view
