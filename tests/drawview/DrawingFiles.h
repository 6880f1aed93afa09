// Small drawings made by the tests: PDF pages of a size in whole points with
// what is drawn on them (tests/support/MiniPdf.h), and PNG files with or
// without their resolution.
#pragma once

#include <QByteArray>
#include <QBuffer>
#include <QImage>
#include <QString>

#include <string>
#include <vector>

#include "tests/support/Files.h"
#include "tests/support/MiniPdf.h"

namespace drawtest {

struct PdfPage {
    int width = 200, height = 100;  // points, the media box
    int rotate = 0;
    std::string content;  // the page's drawing operators
};

inline std::string MinimalPdf(const std::vector<PdfPage> &pages) {
    std::vector<minipdf::Page> list;
    for (const PdfPage &page : pages)
        list.push_back(
            {"0 0 " + std::to_string(page.width) + " " + std::to_string(page.height), page.rotate, {}, page.content});
    return minipdf::Pdf(list);
}

// A picture with a resolution (dpi > 0) or without one (0: no pHYs chunk).
inline void WritePng(const QString &path, int width, int height, double dpi) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < height; ++y) image.setPixel(width / 4, y, qRgb(255, 0, 0));
    if (dpi > 0) {
        image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        image.save(path, "PNG");
        return;
    }
    // Qt writes a pHYs chunk whatever it is told: leave it out by hand.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const int at = bytes.indexOf("pHYs");
    if (at >= 4) bytes.remove(at - 4, 4 + 4 + 9 + 4);
    testsupport::WriteFile(path.toStdString(), bytes.toStdString());
}

inline quint32 Crc32(const QByteArray &data) {
    quint32 crc = 0xffffffffu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG that says it is width x height and holds almost nothing more: its
// size is read before a single row would be decoded.
inline std::string PngHeaderOnly(quint32 width, quint32 height) {
    auto be = [](quint32 v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    QByteArray ihdr = QByteArray("IHDR") + be(width) + be(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    out += be(13) + ihdr + be(Crc32(ihdr));
    QByteArray idat = QByteArray("IDAT") + QByteArray("\x78\x9c\x03\x00", 4);
    out += be(4) + idat + be(Crc32(idat));
    return out.toStdString();
}

}  // namespace drawtest
