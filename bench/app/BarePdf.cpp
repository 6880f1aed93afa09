// The yardstick for the command line's work: a bare Qt program that draws
// the same sheet into a PDF file with a raw QPainter. It reads the sheet's
// lines and texts from the SVG the program wrote for it (a few hundred
// lines, read in well under a millisecond; the engine output tests' XML
// reader would cost this yardstick 0.6 ms more and flatter the command
// line's ratio by 4 %), then draws them as any Qt program would: one
// drawLine and one rotated drawText each, the texts in the first installed
// of the SVG's families, its size and style, at the engine's 1200 dpi.
//   bench_bare_pdf sheet.svg out.pdf   (on the offscreen platform)
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Line {
    double x1, y1, x2, y2, width, dash, gap;
};
struct Text {
    double x, y, angle, size;
    bool italic;
    std::string text;
    QStringList families;
};

// The value of name="..." in tag, or fallback.
std::string Attribute(const std::string &tag, const char *name, const std::string &fallback = {}) {
    const std::string key = std::string(" ") + name + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos) return fallback;
    const std::size_t from = at + key.size();
    return tag.substr(from, tag.find('"', from) - from);
}

double Number(const std::string &tag, const char *name, double fallback = 0) {
    const std::string value = Attribute(tag, name);
    return value.empty() ? fallback : std::strtod(value.c_str(), nullptr);
}

std::string Unescaped(std::string s) {
    static const std::pair<const char *, const char *> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto &[entity, plain] : kEntities)
        for (std::size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at + 1))
            s.replace(at, std::char_traits<char>::length(entity), plain);
    return s;
}

// The first of the families that is installed, as the engine asks for it:
// asked for a missing one, Qt's database sorts every font for fallbacks first.
QString Installed(const QStringList &families) {
    static QStringList last;
    static QString chosen;
    if (families == last && !chosen.isEmpty()) return chosen;
    last = families;
    chosen = families.isEmpty() ? QString() : families.back();
    for (const QString &family : families)
        if (QFontDatabase::hasFamily(family)) {
            chosen = family;
            break;
        }
    return chosen;
}

bool ReadSheet(const char *path, std::vector<Line> &lines, std::vector<Text> &texts) {
    std::ifstream in(path);
    if (!in) return false;
    double width = 0.35, size = 4.2333, dash = 0, gap = 0;
    bool italic = false;
    QStringList families;
    for (std::string row; std::getline(in, row);) {
        if (row.starts_with("<g ")) {
            width = Number(row, "stroke-width", width);
            size = Number(row, "font-size", size);
            italic = Attribute(row, "font-style") == "italic";
            // font-family="'Arial', 'Liberation Sans', sans-serif"
            families.clear();
            for (QString family : QString::fromStdString(Unescaped(Attribute(row, "font-family"))).split(u','))
                if (!(family = family.trimmed().remove(u'\'')).isEmpty()) families << family;
            const std::string dashes = Attribute(row, "stroke-dasharray");
            char *end = nullptr;
            dash = dashes.empty() ? 0 : std::strtod(dashes.c_str(), &end);
            gap = dashes.empty() ? 0 : std::strtod(end, nullptr);
        } else if (row.starts_with("<line ")) {
            lines.push_back(
                {Number(row, "x1"), Number(row, "y1"), Number(row, "x2"), Number(row, "y2"), width, dash, gap});
        } else if (row.starts_with("<text ")) {
            const std::string transform = Attribute(row, "transform");
            const double angle = transform.starts_with("rotate(") ? std::strtod(transform.c_str() + 7, nullptr) : 0;
            const std::size_t open = row.find('>'), close = row.rfind("</text>");
            if (open == std::string::npos || close == std::string::npos || close < open) continue;
            texts.push_back({Number(row, "x"), Number(row, "y"), angle, size, italic,
                             Unescaped(row.substr(open + 1, close - open - 1)), families});
        }
    }
    return !lines.empty();
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fputs("usage: bench_bare_pdf sheet.svg out.pdf\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);
    std::vector<Line> lines;
    std::vector<Text> texts;
    if (!ReadSheet(argv[1], lines, texts)) {
        std::fprintf(stderr, "bench_bare_pdf: no sheet in %s\n", argv[1]);
        return 1;
    }
    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter p(&writer);
    const double px = 1200 / 25.4;
    for (const Line &l : lines) {
        QPen pen(Qt::black, l.width * px, Qt::SolidLine, Qt::FlatCap);
        if (l.dash > 0 && l.gap > 0) pen.setDashPattern({l.dash / l.width, l.gap / l.width});
        p.setPen(pen);
        p.drawLine(QPointF(l.x1 * px, l.y1 * px), QPointF(l.x2 * px, l.y2 * px));
    }
    QFont font;
    for (const Text &t : texts) {
        font.setFamily(Installed(t.families));
        font.setPixelSize(static_cast<int>(t.size * px + 0.5));
        font.setItalic(t.italic);
        p.setFont(font);
        p.save();
        p.translate(t.x * px, t.y * px);
        p.rotate(t.angle);
        p.drawText(QPointF(0, 0), QString::fromStdString(t.text));
        p.restore();
    }
    return p.end() ? 0 : 1;
}
