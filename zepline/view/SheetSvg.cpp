// The sheet as an SVG file whose user unit is the millimetre: width="210mm"
// with a viewBox in millimetres, so that vector editors and browsers open it
// at true size. Lines stay lines and texts stay texts (placed as the PDF
// places them), in the order they were drawn.
#include "zepline/view/SheetSvg.h"

#include <QFont>
#include <QFontInfo>
#include <QFile>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "zepline/view/Fonts.h"
#include "zepline/view/OutputFile.h"
#include "zepline/view/SheetPrinter.h"
#include "zepline/view/SheetRenderer.h"

namespace zepline::view {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

// Millimetres with four decimals (0.1 micrometre), trailing zeros dropped,
// always with "." whatever the locale.
void Number(std::string &out, double v) {
    if (!std::isfinite(v)) v = 0;
    if (v == 0) v = 0;  // no "-0"
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
    if (ec != std::errc()) {
        out += '0';
        return;
    }
    char *p = end;
    while (p > buf && p[-1] == '0') --p;
    if (p > buf && p[-1] == '.') --p;
    std::string_view text(buf, static_cast<size_t>(p - buf));
    if (text == "-0") text = "0";
    out += text;
}

void Attr(std::string &out, const char *name, double v) {
    out += ' ';
    out += name;
    out += "=\"";
    Number(out, v);
    out += '"';
}

// Text for XML content and attribute values: markup characters as entities;
// characters XML cannot carry at all are left out (a lone surrogate has
// already become "?" in the UTF-8; texts read from UTF-8 have none).
void Escaped(std::string &out, const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b == 0xEF && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xBE) {
            i += 2;  // U+FFFE, U+FFFF
            continue;
        }
        switch (b) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            if (b >= 0x20 || b == '\t') out += static_cast<char>(b);
            break;
        }
    }
}

std::string Colour(const zepline::Colour &c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// A family name fit for a CSS string: quotes and backslashes would end it early.
QString CssSafe(QString name) {
    return name.remove(QLatin1Char('\'')).remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
}

QString CssFamily(const std::string &family) {
    QString name = CssSafe(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())).trimmed());
    if (name.isEmpty()) name = QStringLiteral("Arial");
    return name;
}

// The family the fonts give the style, for the list's second name.
QString FontFamilies(const TextStyle &style) {
    return SvgFontFamilies(style.family, QFontInfo(SheetFont(style, 100)).family());
}

bool SameStyle(const LineItem &a, const LineItem &b) {
    return a.thicknessMm == b.thicknessMm && a.type == b.type && a.colour == b.colour;
}

void WriteLines(std::string &out, const DisplayList &list, double heightMm) {
    for (size_t i = 0; i < list.lines.size();) {
        const LineItem &style = list.lines[i];
        out += "<g fill=\"none\" stroke=\"" + Colour(style.colour) + "\"";
        Attr(out, "stroke-width", std::max(0.0, style.thicknessMm));
        out += " stroke-linecap=\"butt\"";
        const std::vector<double> dash = DashMm(style.type);
        if (!dash.empty()) {
            out += " stroke-dasharray=\"";
            for (size_t d = 0; d < dash.size(); ++d) {
                if (d) out += ' ';
                Number(out, dash[d]);
            }
            out += '"';
        }
        out += ">\n";
        for (; i < list.lines.size() && SameStyle(style, list.lines[i]); ++i) {
            const LineItem &l = list.lines[i];
            out += "<line";
            Attr(out, "x1", l.x1);
            Attr(out, "y1", heightMm - l.y1);
            Attr(out, "x2", l.x2);
            Attr(out, "y2", heightMm - l.y2);
            out += "/>\n";
        }
        out += "</g>\n";
    }
}

double EmMm(const TextStyle &style) { return std::max(0.0, style.sizePt) * kMmPerPoint; }

void WriteTexts(std::string &out, const DisplayList &list, double heightMm, SheetRenderer &renderer) {
    for (size_t i = 0; i < list.texts.size(); ++i) {
        const TextItem &item = list.texts[i];
        if (!(EmMm(item.style) > 0)) continue;  // no layout for what is not written
        const std::vector<SheetRenderer::PlacedLine> lines = renderer.PlacedLines(list, i);
        if (lines.empty()) continue;
        AppendSvgText(out, item, FontFamilies(item.style), lines, heightMm);
    }
}

}  // namespace

// The named family, then the metric-compatible one the PDF embeds, then the
// generic kind, so that viewers without the first still keep the widths.
QString SvgFontFamilies(const std::string &family, const QString &usedFamily) {
    const QString name = CssFamily(family);
    QString list = QLatin1Char('\'') + name + QLatin1Char('\'');
    const QString used = CssSafe(usedFamily);
    if (!used.isEmpty() && used.compare(name, Qt::CaseInsensitive) != 0)
        list += QStringLiteral(", '") + used + QLatin1Char('\'');
    const QString lower = (used + QLatin1Char(' ') + name).toLower();
    if (lower.contains(QLatin1String("mono")) || lower.contains(QLatin1String("courier")))
        list += QStringLiteral(", monospace");
    else if ((lower.contains(QLatin1String("serif")) && !lower.contains(QLatin1String("sans"))) ||
             lower.contains(QLatin1String("times")))
        list += QStringLiteral(", serif");
    else
        list += QStringLiteral(", sans-serif");
    return list;
}

void AppendSvgText(std::string &out, const TextItem &item, const QString &families,
                   const std::vector<SheetRenderer::PlacedLine> &lines, double heightMm) {
    const double emMm = EmMm(item.style);
    if (!(emMm > 0) || lines.empty()) return;
    const double a = item.style.angleDeg * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    out += "<g font-family=\"";
    Escaped(out, families);
    out += '"';
    Attr(out, "font-size", emMm);
    if (item.style.italic) out += " font-style=\"italic\"";
    if (item.style.bold) out += " font-weight=\"bold\"";
    out += " fill=\"" + Colour(item.colour) + "\">\n";
    for (const SheetRenderer::PlacedLine &line : lines) {
        if (line.text.isEmpty()) continue;
        // The baseline's start on the sheet: along the text by x, and
        // down across it by the baseline (the sheet's Y points up).
        const double u = line.xEm * emMm, v = line.baselineEm * emMm;
        const double x = item.x + u * c + v * s;
        const double y = heightMm - (item.y + u * s - v * c);
        out += "<text";
        Attr(out, "x", x);
        Attr(out, "y", y);
        if (line.widthEm > 0) Attr(out, "textLength", line.widthEm * emMm);
        if (item.style.angleDeg != 0) {
            out += " transform=\"rotate(";
            Number(out, -item.style.angleDeg);
            out += ' ';
            Number(out, x);
            out += ' ';
            Number(out, y);
            out += ")\"";
        }
        out += '>';
        Escaped(out, line.text);
        out += "</text>\n";
    }
    out += "</g>\n";
}

std::string SvgDocument(const DisplayList &list, const QPageLayout &layout, SheetRenderer &renderer) {
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    const double w = paper.width(), h = paper.height();
    std::string out;
    out.reserve(256 + list.lines.size() * 64 + list.texts.size() * 200);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" xml:space=\"preserve\" width=\"";
    Number(out, w);
    out += "mm\" height=\"";
    Number(out, h);
    out += "mm\" viewBox=\"0 0 ";
    Number(out, w);
    out += ' ';
    Number(out, h);
    out += "\">\n";
    WriteLines(out, list, h);
    WriteTexts(out, list, h, renderer);
    out += "</svg>\n";
    return out;
}

bool WriteSvg(const DisplayList &list, const QPageLayout &layout, const QString &fileName, SheetRenderer &renderer,
              std::string &message) {
    return WriteSvg(list, layout, QFile::encodeName(fileName).toStdString(), renderer, message);
}

bool WriteSvg(const DisplayList &list, const QPageLayout &layout, const std::string &fileName, SheetRenderer &renderer,
              std::string &message) {
    // Text placement needs the fonts, which need a GUI application.
    if (!EnsureGuiApplication(message)) return false;
    const std::string document = SvgDocument(list, layout, renderer);
    return WriteOutputFile(fileName, document, message);
}

}  // namespace zepline::view
