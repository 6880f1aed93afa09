// Drives the SVG writer's text handling with arbitrary texts and font family
// names: whatever the characters (markup, quotes, control characters, broken
// UTF-8, lone surrogates, noncharacters), the text reads back from the XML as
// written, less only what XML cannot carry, and every number is a number.
//
// Most inputs go straight to the text writer with lines placed here, so no
// font is laid out; one input in 64 (by a hash of its bytes, so a replay does
// the same) also goes through the whole document with its font layout.
//
// Input layout: byte 0 sets the style (bold, italic, angle, justification),
// byte 1 how the text is taken (see Mode); the rest is the family name, the
// family the fonts "resolved" it to and the text, cut at the first two zero
// bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QXmlStreamReader>

#include "zepline/core/DisplayList.h"
#include "zepline/view/SheetPrinter.h"
#include "zepline/view/SheetRenderer.h"
#include "zepline/view/SheetSvg.h"

namespace {

// Says which check failed, so a finding points at its property.
void Check(bool ok, int line = __builtin_LINE()) {
    if (ok) return;
    std::fprintf(stderr, "SvgTextFuzz.cpp:%d: check failed\n", line);
    std::abort();
}

enum Mode : uint8_t {
    kUtf16 = 1,       // the text's bytes as UTF-16 units, lone surrogates and all
    kOneLine = 2,     // the whole text as one placed line, line breaks inside it
    kOddAngle = 4,    // an angle other than 0 and 90
    kOddNumbers = 8,  // positions that are not finite or too large to print
};

std::string Field(const std::string &rest, std::size_t &from) {
    if (from > rest.size()) return {};
    const std::size_t cut = rest.find('\0', from);
    std::string field = rest.substr(from, cut == std::string::npos ? std::string::npos : cut - from);
    from = cut == std::string::npos ? rest.size() + 1 : cut + 1;
    return field;
}

// The text as XML hands it back: each character kept but those XML 1.0
// cannot carry and the line breaks and controls the writer leaves out; a
// lone surrogate reads as "?" (what UTF-8 conversion makes of it); in an
// attribute a tab reads as a blank.
QString AsRead(const QString &text, bool attribute) {
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept += c;
            kept += text[++i];
        } else if (c.isSurrogate()) {
            kept += QLatin1Char('?');
        } else if (c == u'\t') {
            kept += attribute ? QChar(u' ') : c;
        } else if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF) {
            kept += c;
        }
    }
    return kept;
}

bool IsNumber(const QStringView value) {
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && std::isfinite(v);
}

// One input in 64, decided by its bytes, runs the whole document.
bool WholeDocument(const uint8_t *data, size_t size) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return (h & 63) == 0;
}

void CheckWholeDocument(const zepline::TextItem &item) {
    // One application for the whole run, never destroyed: the fonts live in it.
    static int argc = 3;
    static char arg0[] = "svg-fuzz", arg1[] = "-platform", arg2[] = "offscreen";
    static char *argv[] = {arg0, arg1, arg2, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    Check(app != nullptr);

    zepline::DisplayList list;
    list.texts.push_back(item);
    list.revision = 1;
    zepline::view::SheetRenderer renderer;
    const QPageLayout layout = zepline::view::PaperLayout(list.page, zepline::PrinterSetup{});
    const std::string svg = zepline::view::SvgDocument(list, layout, renderer);
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    while (!xml.atEnd()) xml.readNext();
    Check(!xml.hasError());
}

}  // namespace

// The font library's caches belong to the application, which lives to the
// end of the run on purpose; the leak check at exit is not about them.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 2 || size > 4096) return 0;
    const uint8_t mode = data[1];
    const std::string rest(reinterpret_cast<const char *>(data + 2), size - 2);
    std::size_t from = 0;
    const std::string family = Field(rest, from);
    const std::string used = Field(rest, from);
    const std::string text = from <= rest.size() ? rest.substr(from) : std::string();

    zepline::TextItem item;
    item.x = 20;
    item.y = 100;
    item.text = text;
    item.style.family = family;
    item.style.bold = data[0] & 1;
    item.style.italic = data[0] & 2;
    item.style.angleDeg = (data[0] & 4) ? 90 : 0;
    item.style.hjust = static_cast<zepline::HJust>((data[0] >> 3) % 3);
    item.style.vjust = static_cast<zepline::VJust>((data[0] >> 5) % 3);
    if (mode & kOddAngle) item.style.angleDeg = static_cast<int8_t>(mode) * 7.3;
    if (mode & kOddNumbers) {
        const double odd[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -1e300,
                              1e300,
                              -0.0,
                              5e-324};
        item.x = odd[(mode >> 4) % 6];
        item.y = odd[(data[0] >> 2) % 6];
    }

    if (WholeDocument(data, size)) CheckWholeDocument(item);

    QString all;
    if (mode & kUtf16)
        all = QString(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size() / 2));
    else
        all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QStringList parts = (mode & kOneLine) ? QStringList{all} : all.split(QLatin1Char('\n'));
    std::vector<zepline::view::SheetRenderer::PlacedLine> lines;
    for (qsizetype i = 0; i < parts.size(); ++i)
        lines.push_back({parts[i], -0.5 * static_cast<double>(item.style.hjust), 1.2 * static_cast<double>(i),
                         (mode & kOddNumbers) ? item.x : 3.25 * static_cast<double>(parts[i].size())});
    const QString families = zepline::view::SvgFontFamilies(family, QString::fromUtf8(used.data(), used.size()));
    // The names are quoted for CSS: nothing inside may end a quote early.
    Check(families.startsWith(QLatin1Char('\'')));
    const QString first = families.mid(1, families.indexOf(QLatin1Char('\''), 1) - 1);
    Check(!first.isEmpty() && !first.contains(QLatin1Char('"')) && !first.contains(QLatin1Char('\\')));

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
    zepline::view::AppendSvgText(svg, item, families, lines, 297);
    svg += "</svg>\n";

    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    std::size_t next = 0;  // the placed line the next <text> must hold
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            Check(attributes.value(QLatin1String("font-family")) == AsRead(families, true));
            Check(IsNumber(attributes.value(QLatin1String("font-size"))));
        } else if (xml.name() == QLatin1String("text")) {
            while (next < lines.size() && lines[next].text.isEmpty()) ++next;
            Check(next < lines.size());
            Check(IsNumber(attributes.value(QLatin1String("x"))) && IsNumber(attributes.value(QLatin1String("y"))));
            Check(!attributes.hasAttribute(QLatin1String("textLength")) ||
                  IsNumber(attributes.value(QLatin1String("textLength"))));
            Check(xml.readElementText() == AsRead(lines[next].text, false));
            ++next;
        }
    }
    Check(!xml.hasError());
    while (next < lines.size() && lines[next].text.isEmpty()) ++next;
    Check(next == lines.size());  // every line with characters was written
    return 0;
}
