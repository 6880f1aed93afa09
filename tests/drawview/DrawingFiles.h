// Small drawings made by the tests: PDFs written object by object (so that a
// page can carry /Rotate; /F1 is Helvetica for texts) and PNG files with or
// without their resolution.
#pragma once

#include <QByteArray>
#include <QBuffer>
#include <QImage>
#include <QString>

#include <string>
#include <vector>

#include "tests/support/Files.h"

namespace drawtest {

struct PdfPage {
    int width = 200, height = 100;  // points, the media box
    int rotate = 0;
    std::string content;  // the page's drawing operators
};

inline std::string MinimalPdf(const std::vector<PdfPage> &pages) {
    std::vector<std::string> objects(2);
    std::string kids;
    for (const PdfPage &page : pages) {
        const std::size_t pageObject = objects.size() + 1;
        kids += std::to_string(pageObject) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(page.width) + " " +
                          std::to_string(page.height) + "] /Rotate " + std::to_string(page.rotate) +
                          " /Resources << /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>"
                          " /Contents " +
                          std::to_string(pageObject + 1) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(page.content.size()) + " >>\nstream\n" + page.content +
                          "\nendstream");
    }
    objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char line[32];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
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
