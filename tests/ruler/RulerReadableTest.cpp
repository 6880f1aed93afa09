// Every ruler the program accepts must print readably: no two graduations
// closer than 0.5 mm, no two numbers whose ink touches or stands closer than
// 0.5 mm, and numbers on major graduations only, round (1, 2 or 5 times a
// power of ten) and evenly stepped. Swept over the whole range of ratios,
// across every band edge, for all three kinds, both crowded-number options
// and the four papers. Number ink is measured in the sheet's own face.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/CommandSink.h"
#include "ruler/RulerSheet.h"
#include "ruler/ScaleMath.h"
#include "settings/Paper.h"

namespace {

constexpr double kMinGapMm = 0.5;
constexpr double kSlack = 1e-6;  // pen arithmetic, far below a printer's dot

// The ink of one number, in sheet millimetres.
struct Ink {
    double alongLow, alongHigh;    // Y
    double acrossLow, acrossHigh;  // X
    long value;
    double penY;
};

// How a text of the sheet's face lies: measured once per text at a large size.
class Face {
public:
    Face() : font_(QStringLiteral("Liberation Sans")) {
        font_.setPixelSize(kPixels);
        font_.setHintingPreference(QFont::PreferNoHinting);
    }

    // A number written "PTC", turned 90 degrees, at the pen: centred along
    // the ruler, the top of the face's ascent at the pen.
    Ink Place(long value, int size, double penX, double penY) {
        const Metrics &m = Measure(std::to_string(value));
        const double mmPerPixel = size * 25.4 / 72.0 / kPixels;
        const double start = penY - m.advance / 2 * mmPerPixel;
        const double baseline = penX + m.ascent * mmPerPixel;
        return {start + m.left * mmPerPixel,
                start + m.right * mmPerPixel,
                baseline + m.top * mmPerPixel,
                baseline + m.bottom * mmPerPixel,
                value,
                penY};
    }

private:
    static constexpr int kPixels = 2048;
    struct Metrics {
        double advance, left, right, top, bottom, ascent;
    };
    const Metrics &Measure(const std::string &text) {
        auto found = cache_.find(text);
        if (found != cache_.end()) return found->second;
        const QFontMetricsF fm(font_);
        const QString t = QString::fromStdString(text);
        const QRectF ink = fm.tightBoundingRect(t);
        return cache_[text] = {fm.horizontalAdvance(t), ink.left(), ink.right(), ink.top(), ink.bottom(), fm.ascent()};
    }
    QFont font_;
    std::map<std::string, Metrics> cache_;
};

// Follows the pen through the graduation commands and keeps every tick
// (a line drawn out from the ruler's edge) and every number.
class InkSink final : public engine::CommandSink {
public:
    InkSink(Face &face, double x, double y) : face_(face), edgeX_(x), x_(x), y_(y) {}

    int Run(const char *command) override { return Apply(command); }
    int Probe(const char *command) override { return Apply(command); }
    bool ReadNumber(const char *, double &value) override {
        value = y_;
        return true;
    }

    struct Tick {
        double y, length;
    };
    std::vector<Tick> ticks;
    std::vector<Ink> numbers;
    std::vector<std::string> refused;

private:
    int Apply(const char *c) {
        const char *end = c + std::strlen(c);
        if (c[0] == 'S' && std::strcmp(c, "SC1;") == 0) {
            scale_ = 1.0;
        } else if (std::strncmp(c, "SC1=", 4) == 0) {
            scale_ = std::strtod(c + 4, nullptr);
        } else if ((c[0] == 'X' || c[0] == 'Y') && (end[-1] == 'D' || end[-1] == 'M')) {
            const double n = std::strtod(c + 1, nullptr) / scale_;
            if (c[0] == 'X') {
                if (end[-1] == 'D' && std::abs(x_ - edgeX_) < kSlack) ticks.push_back({y_, n});
                x_ += n;
            } else {
                if (end[-1] == 'D') refused.push_back(c);  // no line runs along the ruler here
                y_ += n;
            }
        } else if (std::strncmp(c, "TF`Arial`PTCSS", 14) == 0) {
            const int size = std::atoi(c + 14);
            const char *text = std::strchr(std::strstr(c, "A90;"), '`') + 1;
            numbers.push_back(face_.Place(std::strtol(text, nullptr, 10), size, x_, y_));
        } else {
            refused.push_back(c);
        }
        return 1;
    }

    Face &face_;
    double edgeX_, x_, y_;
    double scale_ = 1.0;
};

bool RoundStep(long step) {
    if (step <= 0) return false;
    while (step % 10 == 0) step /= 10;
    return step == 1 || step == 2 || step == 5;
}

// What is wrong with one ruler, or empty.
std::string Faults(const InkSink &sink) {
    std::ostringstream out;
    if (!sink.refused.empty()) out << " unexpected command " << sink.refused.front() << ";";

    std::vector<double> ys;
    std::vector<double> majors;
    for (const auto &t : sink.ticks) {
        ys.push_back(t.y);
        if (t.length == 8) majors.push_back(t.y);
    }
    std::sort(ys.begin(), ys.end());
    for (std::size_t i = 1; i < ys.size(); ++i)
        if (ys[i] - ys[i - 1] < kMinGapMm - kSlack) {
            out << " graduations " << ys[i] - ys[i - 1] << " mm apart at Y " << ys[i - 1] << ";";
            break;
        }

    const auto &n = sink.numbers;
    if (n.empty() || n.front().value != 0) out << " the first number is not 0;";
    for (std::size_t i = 1; i < n.size(); ++i) {
        const long step = n[1].value - n[0].value;
        if (!RoundStep(step) || n[i].value - n[i - 1].value != step) {
            out << " numbers " << n[i - 1].value << ", " << n[i].value << " after a step of " << step << ";";
            break;
        }
    }
    for (const Ink &ink : n)
        if (!std::binary_search(majors.begin(), majors.end(), ink.penY)) {
            out << " number " << ink.value << " off a major graduation;";
            break;
        }
    for (std::size_t i = 0; i < n.size(); ++i)
        for (std::size_t j = i + 1; j < n.size() && n[j].penY - n[i].penY < 40; ++j) {
            const double across = std::max(n[i].acrossLow, n[j].acrossLow) - std::min(n[i].acrossHigh, n[j].acrossHigh);
            const double along = std::max(n[i].alongLow, n[j].alongLow) - std::min(n[i].alongHigh, n[j].alongHigh);
            if (across < kMinGapMm && along < kMinGapMm - kSlack) {
                out << " numbers " << n[i].value << " and " << n[j].value << " " << along << " mm apart;";
                i = n.size();
                break;
            }
        }
    return out.str();
}

struct Paper {
    const char *name;
    settings::PaperSize size;
};

class ReadableRuler : public ::testing::TestWithParam<Paper> {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "ruler_readable_tests";
        static char *argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
};

// Ratios from the smallest accepted to the limit in steps of 2 %, and each
// band edge of the engine scale approached from both sides.
std::vector<double> Ratios(ruler::RulerKind kind) {
    const double perRatio = kind == ruler::kMetricRuler ? 1.0 : 1000.0 / 304.8;
    std::vector<double> ratios;
    for (double r = 0.01; r < 2600; r *= 1.02) ratios.push_back(r);
    // Engine scales where the graduations change: fine below 5, and the
    // ladder's edges (a fine ruler's scale is 100 or 12 times its own).
    for (double s : {5.0, 1000.0 / 12.0 / kMinGapMm, 199.0, 299.0, 599.0, 1000.0, 2000.0})
        for (double factor : {1.0, 12.0, 100.0})
            for (double side : {1 - 1e-9, 1 + 1e-9}) ratios.push_back(s / factor / perRatio * side);
    ratios.push_back(kind == ruler::kMetricRuler ? 2500.0 : 762.0);
    return ratios;
}

TEST_P(ReadableRuler, EveryAcceptedRatioKindAndOption) {
    const ruler::SheetLayout layout = ruler::LayoutForPaper(GetParam().size);
    Face face;
    int rulers = 0;
    std::vector<std::string> wrong;
    for (ruler::RulerKind kind : {ruler::kMetricRuler, ruler::kFeetInchRuler, ruler::kDecimalFeetRuler})
        for (bool offset : {true, false})
            for (double ratio : Ratios(kind)) {
                const ruler::RulerScale scale = ruler::ComputeRulerScale(1.0, ratio, kind);
                if (!ruler::ScaleWithinLimit(scale.engineScale)) continue;
                InkSink sink(face, layout.rulerStart.x, layout.rulerStart.y);
                ruler::SheetOptions options;
                options.largeText = offset;
                ruler::RulerSheet sheet(sink, options, layout);
                if (kind == ruler::kFeetInchRuler)
                    sheet.DrawFeetInchGraduations(scale.engineScale);
                else
                    sheet.DrawDecimalGraduations(scale.engineScale, kind);
                ++rulers;
                const std::string faults = Faults(sink);
                if (!faults.empty()) {
                    std::ostringstream line;
                    line << "kind " << kind << (offset ? " offset" : " smaller") << " 1:" << ratio << ":" << faults;
                    wrong.push_back(line.str());
                }
            }
    std::ostringstream list;
    for (std::size_t i = 0; i < wrong.size() && i < 12; ++i) list << "\n  " << wrong[i];
    EXPECT_TRUE(wrong.empty()) << GetParam().name << ": " << wrong.size() << " of " << rulers
                               << " rulers unreadable:" << list.str();
    EXPECT_GT(rulers, 3000);
}

INSTANTIATE_TEST_SUITE_P(Papers, ReadableRuler,
                         ::testing::Values(Paper{"A4", settings::PaperSize::A4},
                                           Paper{"Letter", settings::PaperSize::Letter},
                                           Paper{"Legal", settings::PaperSize::Legal},
                                           Paper{"A3", settings::PaperSize::A3}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
