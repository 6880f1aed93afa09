/*
 * Runs "mutool trace" on page 1 of a PDF and turns its output into strokes and glyphs, measured in
 * points with y going up from the bottom edge. The output is read line by line, and state carries
 * over between lines: a stroke or text element sets the page matrix, a span sets the font and text
 * matrix, and the points or glyphs that follow use them. The page element has to come before
 * these, because its height is needed to flip y.
 */
#include "output_PdfTrace.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

namespace output_test {

namespace {

// Collects name="value" pairs from one line. Values are kept as written, with no XML entities
// decoded, and a repeated name keeps its last value.
std::map<std::string, std::string> Attributes(const std::string &line) {
    static const std::regex attr(R"re(([A-Za-z_]+)="([^"]*)")re");
    std::map<std::string, std::string> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), attr); it != std::sregex_iterator(); ++it)
        out[(*it)[1].str()] = (*it)[2].str();
    return out;
}

// Reads numbers separated by whitespace and stops at the first thing that is not one, so an empty
// text gives an empty list.
std::vector<double> Numbers(const std::string &text) {
    std::vector<double> out;
    std::istringstream in(text);
    double v;
    while (in >> v) out.push_back(v);
    return out;
}

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    static Matrix From(const std::string &text) {
        std::vector<double> n = Numbers(text);
        Matrix m;
        // Any count other than six leaves the identity matrix, so a missing transform attribute
        // means no change.
        if (n.size() == 6) m = {n[0], n[1], n[2], n[3], n[4], n[5]};
        return m;
    }
    // mutool's device space: points, y down from the top edge.
    void Map(double x, double y, double &X, double &Y) const {
        X = a * x + c * y + e;
        Y = b * x + d * y + f;
    }
};

}  // namespace

PdfTrace TracePdf(const std::string &file) {
    PdfTrace t;
    QProcess mutool;
    mutool.start(QStringLiteral("mutool"),
                 {QStringLiteral("trace"), QString::fromStdString(file), QStringLiteral("1")});
    // A mutool that cannot be started also ends up here, because waitForFinished then returns
    // false.
    if (!mutool.waitForFinished(60000) || mutool.exitStatus() != QProcess::NormalExit || mutool.exitCode() != 0) {
        t.error = "mutool trace failed: " + mutool.errorString().toStdString() + " " +
                  mutool.readAllStandardError().toStdString();
        return t;
    }
    std::istringstream in(mutool.readAllStandardOutput().toStdString());
    std::string line;
    Matrix ctm;
    std::vector<double> trm;
    std::string font;
    bool inStroke = false;
    while (std::getline(in, line)) {
        // Not const, because at[...] inserts an empty string for a missing name. Numbers accepts
        // that, but std::stod throws on it.
        auto at = Attributes(line);
        if (line.find("<page ") != std::string::npos) {
            std::vector<double> box = Numbers(at["mediabox"]);
            if (box.size() == 4) {
                t.widthPt = box[2] - box[0];
                t.heightPt = box[3] - box[1];
            }
        } else if (line.find("<stroke_path") != std::string::npos) {
            ctm = Matrix::From(at["transform"]);
            TraceStroke s;
            // The pen width is scaled by the length of the matrix's x column: width 5 with a = 0.1
            // and b = 0 gives 0.5 points.
            s.widthPt = std::stod(at["linewidth"]) * std::hypot(ctm.a, ctm.b);
            t.strokes.push_back(s);
            inStroke = true;
        } else if (line.find("</stroke_path>") != std::string::npos) {
            inStroke = false;
        } else if (inStroke &&
                   (line.find("<moveto") != std::string::npos || line.find("<lineto") != std::string::npos)) {
            double X, Y;
            ctm.Map(std::stod(at["x"]), std::stod(at["y"]), X, Y);
            // Flips y: on a page 800 points high, a device Y of 100 becomes 700. The flag marks a
            // point that starts a new subpath.
            t.strokes.back().points.push_back({X, t.heightPt - Y, line.find("<moveto") != std::string::npos});
        } else if (line.find("<fill_text") != std::string::npos) {
            ctm = Matrix::From(at["transform"]);
        } else if (line.find("<span") != std::string::npos) {
            trm = Numbers(at["trm"]);
            font = at["font"];
        } else if (line.find("<g ") != std::string::npos && trm.size() == 4) {
            TraceGlyph g;
            g.font = font;
            g.unicode = at["unicode"];
            double X, Y;
            ctm.Map(std::stod(at["x"]), std::stod(at["y"]), X, Y);
            g.origin = {X, t.heightPt - Y};
            // The em: the text matrix's x column through the page matrix.
            const double ex = ctm.a * trm[0] + ctm.c * trm[1], ey = ctm.b * trm[0] + ctm.d * trm[1];
            g.sizePt = std::hypot(ex, ey);
            g.dirX = ex / g.sizePt;
            // Negated to match the upward y. With page matrix 1 0 0 -1 and text matrix 0 12 -12 0,
            // ey is -12, so the size is 12 and the direction (0, 1), straight up.
            g.dirY = -ey / g.sizePt;
            g.advanceEm = std::stod(at["adv"]);
            t.glyphs.push_back(g);
        }
    }
    // The width stays unset unless a page element with a four-number mediabox was seen, so it
    // shows whether the trace held a page.
    t.ok = t.widthPt > 0;
    if (!t.ok) t.error = "no page in the trace";
    return t;
}

}  // namespace output_test
