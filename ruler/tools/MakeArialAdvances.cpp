// Writes ruler/ArialAdvances.inc: the advance of every character of the
// sheet's text font, so that the sheet can tell how long a text will be
// written without a window or a font file at hand. The font is Liberation
// Sans, whose advances match Arial's glyph for glyph (the engine draws "Arial"
// with it where Arial is missing).
//
//   QT_QPA_PLATFORM=offscreen tm_arial_advances <LiberationSans-Regular.ttf> > ruler/ArialAdvances.inc
#include <QGuiApplication>
#include <QRawFont>

#include <cstdio>
#include <vector>

namespace {

struct Run {
    char32_t first;
    unsigned count;
    unsigned advance;
};

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <font file>\n", argv[0]);
        return 2;
    }
    const QRawFont font(QString::fromLocal8Bit(argv[1]), 2048, QFont::PreferNoHinting);
    if (!font.isValid() || font.unitsPerEm() != 2048) {
        std::fprintf(stderr, "%s: not a font of 2048 units to the em\n", argv[1]);
        return 1;
    }
    // Runs of consecutive characters with one advance, in font units.
    std::vector<Run> runs;
    for (char32_t c = 0x20; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;  // surrogates are no characters
        if (!font.supportsCharacter(c)) continue;
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(static_cast<char16_t>(c))));
        if (glyphs.size() != 1) continue;
        const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        const auto advance = static_cast<unsigned>(advances.front().x() + 0.5);
        if (!runs.empty() && runs.back().first + runs.back().count == c && runs.back().advance == advance)
            ++runs.back().count;
        else
            runs.push_back({c, 1, advance});
    }
    std::printf("// Made by ruler/tools/MakeArialAdvances.cpp from Liberation Sans Regular; do not edit.\n");
    std::printf("// First character, count of consecutive characters, advance in 1/2048 em.\n");
    for (std::size_t i = 0; i < runs.size(); ++i)
        std::printf("{0x%04X, %u, %u},%s", static_cast<unsigned>(runs[i].first), runs[i].count, runs[i].advance,
                    (i + 1) % 6 == 0 || i + 1 == runs.size() ? "\n" : " ");
    return 0;
}
