#include "PdfGeometry.h"

#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>

namespace printtest {
namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

std::array<double, 6> Matrix(const QString &text) {
    std::array<double, 6> m{1, 0, 0, 1, 0, 0};
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < 6 && i < parts.size(); ++i)
        m[static_cast<std::size_t>(i)] = parts[i].toDouble();
    return m;
}

}  // namespace

double Segment::Length() const { return std::hypot(x1 - x0, y1 - y0); }

bool ReadPdfLines(const std::string &path, PdfPage &page, std::string &error) {
    QProcess trace;
    trace.start("mutool", {"trace", QString::fromStdString(path), "1"});
    if (!trace.waitForStarted(10000)) {
        error = "mutool cannot be started";
        return false;
    }
    trace.closeWriteChannel();
    if (!trace.waitForFinished(60000) || trace.exitCode() != 0) {
        error = "mutool trace failed: " + trace.readAllStandardError().toStdString();
        return false;
    }
    QXmlStreamReader xml(trace.readAllStandardOutput());
    page = PdfPage{};
    bool inStroke = false;
    std::array<double, 6> m{};
    double px = 0, py = 0;
    auto toMm = [&](double x, double y, double &ox, double &oy) {
        ox = (m[0] * x + m[2] * y + m[4]) * kMmPerPoint;
        oy = (m[1] * x + m[3] * y + m[5]) * kMmPerPoint;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            const auto attrs = xml.attributes();
            if (name == QLatin1String("page") && page.widthMm == 0) {
                const QStringList box = attrs.value("mediabox").toString().split(' ', Qt::SkipEmptyParts);
                if (box.size() == 4) {
                    page.widthMm = (box[2].toDouble() - box[0].toDouble()) * kMmPerPoint;
                    page.heightMm = (box[3].toDouble() - box[1].toDouble()) * kMmPerPoint;
                }
            } else if (name == QLatin1String("stroke_path")) {
                inStroke = true;
                m = Matrix(attrs.value("transform").toString());
            } else if (inStroke && (name == QLatin1String("moveto") || name == QLatin1String("lineto"))) {
                double x = 0, y = 0;
                toMm(attrs.value("x").toDouble(), attrs.value("y").toDouble(), x, y);
                if (name == QLatin1String("lineto"))
                    page.lines.push_back({px, py, x, y});
                px = x;
                py = y;
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("stroke_path"))
                inStroke = false;
            if (xml.name() == QLatin1String("page"))
                break;  // the first page only
        }
    }
    if (xml.hasError() && page.lines.empty()) {
        error = "cannot read mutool's trace: " + xml.errorString().toStdString();
        return false;
    }
    return true;
}

std::vector<double> TickPositions(const PdfPage &page, double lengthMm) {
    std::vector<double> ys;
    for (const Segment &s : page.lines) {
        if (std::fabs(s.y1 - s.y0) < 0.01 && std::fabs(std::fabs(s.x1 - s.x0) - lengthMm) < 0.05)
            ys.push_back((s.y0 + s.y1) / 2);
    }
    std::sort(ys.begin(), ys.end());
    return ys;
}

}  // namespace printtest
