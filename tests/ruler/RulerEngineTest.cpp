// Whole rulers on the real engine, without a window: what the engine makes of
// the command stream, measured in the PDF that it prints at true size.
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "RulerTestSupport.h"
#include "output_PdfTrace.h"

namespace {

using output_test::kMmPerPt;

// One graduation as printed: a line across the ruler from its edge at X = 20.
struct Tick {
    double yMm;
    double lengthMm;
};

class RulerEngine : public rulertest::LoggedRulerTest {
protected:
    static void SetUpTestSuite() { SetUpShared("tallimark-ruler-engine-test-"); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        if (std::getenv("RULER_KEEP_PDF")) dir.setAutoRemove(false);
        StartLog();
        g_config->LargeText = true;
        g_config->ImperialRulerOutput = 1;
        g_config->Paper = settings::PaperSize::A4;
        dialog->ui->Edit_Comment->clear();
        platform::SetMessageHook([](const platform::MessageRequest &) { return platform::MsgResult::Ok; });
    }
    void TearDown() override { platform::SetMessageHook({}); }

    void Draw(double ratio, int mode) {
        dialog->ui->Edit_Dimension->setText(mode == 0 ? QString() : QStringLiteral("1'"));
        if (mode > 0) dialog->SetImperialItemIndex(mode - 1);
        dialog->DrawRuler(1.0, ratio);
        dialog->DrawFooter();
    }

    // The single-line commands sent since the test began, as the log shows them.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> out;
        std::istringstream in(LogSinceStart());
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    std::vector<long> Numbers() const {
        std::vector<long> out;
        for (const std::string &l : LogLines())
            if (l.rfind("TF`Arial`PTCSS", 0) == 0) {
                const std::size_t open = l.rfind('`', l.size() - 2);
                out.push_back(std::stol(l.substr(open + 1)));
            }
        return out;
    }

    output_test::PdfTrace Print(const std::string &name) {
        ZLNDEVMODE dm{};
        dm.size = sizeof dm;
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        std::strncpy(dm.outputFile, path.c_str(), sizeof dm.outputFile - 1);
        EXPECT_NE(ZLNSETPRINTER("", "PDF file", "", &dm), 0);
        EXPECT_NE(g_zln->ExecProbe(ZLN_PRINT_COMMAND), 0);
        return output_test::TracePdf(path);
    }

    // Lines leaving the ruler's edge at X = 20 mm across it, in sheet order.
    static std::vector<Tick> Ticks(const output_test::PdfTrace &t) {
        std::vector<Tick> out;
        // The engine strokes many ticks as one path of two-point pieces.
        for (const auto &s : t.strokes) {
            if (s.points.size() % 2 != 0) continue;
            for (std::size_t i = 0; i < s.points.size(); i += 2) {
                const auto a = s.points[i], b = s.points[i + 1];
                if (std::abs(a.y - b.y) > 1e-6 || std::abs(a.x * kMmPerPt - 20.0) > 1e-3 || b.x <= a.x) continue;
                out.push_back({a.y * kMmPerPt, (b.x - a.x) * kMmPerPt});
            }
        }
        std::sort(out.begin(), out.end(), [](const Tick &l, const Tick &r) { return l.yMm < r.yMm; });
        return out;
    }

    QTemporaryDir dir;
};

TEST_F(RulerEngine, Metric100EndsWithTwentyFiveAndItsLastMajorAt270) {
    Draw(100, 0);
    const std::vector<long> numbers = Numbers();
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.front(), 0);
    EXPECT_EQ(numbers.back(), 25);
    EXPECT_EQ(numbers.size(), 26u);

    const auto trace = Print("metric100.pdf");
    ASSERT_TRUE(trace.ok) << trace.error;
    double lastMajor = 0;
    for (const Tick &t : Ticks(trace))
        if (std::abs(t.lengthMm - 8.0) < 1e-3) lastMajor = t.yMm;
    EXPECT_NEAR(lastMajor, 270.0, 0.01);
}

// At 1:762 a foot is 0.4 mm of sheet: an 8 mm tick every ten feet (120 inch
// steps) and a 3 mm one every second foot, each exactly where its foot falls.
TEST_F(RulerEngine, TwelveInchStepsLandOnEveryFootOfTheLongestRuler) {
    Draw(762, 1);
    int inchSteps = -1;
    int majors = 0;
    for (const std::string &l : LogLines()) {
        if (l == "X8D") {
            if (inchSteps >= 0) {
                EXPECT_EQ(inchSteps, 120) << "major " << majors;
            }
            inchSteps = 0;
            ++majors;
        } else if (l == "SC1=2500.000000;") {
            ++inchSteps;
        }
    }
    EXPECT_GT(majors, 60);  // 265 mm of sheet at 1:762 is some 660 feet
    const auto trace = Print("feetinch762.pdf");
    ASSERT_TRUE(trace.ok) << trace.error;
    int k = 0;
    int feet = 0;
    for (const Tick &t : Ticks(trace)) {
        // The foot n is 304.8 mm of drawing, n * 0.4 mm of sheet.
        const bool major = std::abs(t.lengthMm - 8.0) < 1e-3;
        ASSERT_TRUE(major || std::abs(t.lengthMm - 3.0) < 1e-3) << t.lengthMm;
        ASSERT_NEAR(t.yMm, 20.0 + feet * 304.8 / 762.0, 0.01) << "foot " << feet;
        ASSERT_EQ(major, feet % 10 == 0) << "foot " << feet;
        if (major) ++k;
        feet += 2;
    }
    EXPECT_EQ(k, majors);
}

// Every graduation of the printed ruler stands where the drawing's distance
// falls at the scale: 20 mm + distance / ratio.
struct TrueSizeCase {
    const char *name;
    double ratio;
    int mode;
    double stepDrawingMm;  // drawing millimetres between neighbouring graduations
    int minTicks;
};

class RulerTrueSize : public RulerEngine, public ::testing::WithParamInterface<TrueSizeCase> {};

TEST_P(RulerTrueSize, GraduationsWithinAHundredthOfAMillimetre) {
    const TrueSizeCase &c = GetParam();
    Draw(c.ratio, c.mode);
    const auto trace = Print(std::string(c.name) + ".pdf");
    ASSERT_TRUE(trace.ok) << trace.error;
    const std::vector<Tick> ticks = Ticks(trace);
    ASSERT_GE(static_cast<int>(ticks.size()), c.minTicks);
    double worst = 0;
    for (const Tick &t : ticks) {
        const double distance = (t.yMm - 20.0) * c.ratio;
        const double k = std::round(distance / c.stepDrawingMm);
        const double expected = 20.0 + k * c.stepDrawingMm / c.ratio;
        worst = std::max(worst, std::abs(t.yMm - expected));
    }
    EXPECT_LT(worst, 0.01);
    // The first graduation at the start, the last before the sheet's end.
    EXPECT_NEAR(ticks.front().yMm, 20.0, 0.01);
    EXPECT_LE(ticks.back().yMm, 285.0 + c.stepDrawingMm / c.ratio);
    std::printf("%s: %zu graduations, worst %.2f um off\n", c.name, ticks.size(), worst * 1000);
}

INSTANTIATE_TEST_SUITE_P(Rulers, RulerTrueSize,
                         ::testing::Values(TrueSizeCase{"Metric100", 100, 0, 100.0, 250},
                                           // Graduations at every inch; the odd inches are 2.5 mm long.
                                           TrueSizeCase{"FeetInch48", 48, 1, 25.4, 400},
                                           // A tenth of a foot at 1:120 is 0.254 mm of sheet; every fifth is drawn.
                                           TrueSizeCase{"DecimalFeet120", 120, 2, 30.48, 190}),
                         [](const ::testing::TestParamInfo<TrueSizeCase> &info) {
                             return std::string(info.param.name);
                         });

// The ruler on each paper, printed on the sheet's own page: the page box is
// the paper's to the point, every graduation stands within a hundredth of a
// millimetre of its place, and the last major one is where the paper ends it.
struct PaperPrintCase {
    const char *name;
    settings::PaperSize paper;
    double ratio;
    int mode;
    double stepDrawingMm;
    double widthPt, heightPt;
    double lastMajorY;
};

class RulerOnPaper : public RulerEngine, public ::testing::WithParamInterface<PaperPrintCase> {};

TEST_P(RulerOnPaper, PageAndGraduationsAtTrueSize) {
    const PaperPrintCase &c = GetParam();
    g_config->Paper = c.paper;
    Draw(c.ratio, c.mode);
    g_config->Paper = settings::PaperSize::A4;
    const auto trace = Print(std::string(c.name) + ".pdf");
    ASSERT_TRUE(trace.ok) << trace.error;
    EXPECT_NEAR(trace.widthPt, c.widthPt, 0.005);  // the exact paper, to a hundredth of a point
    EXPECT_NEAR(trace.heightPt, c.heightPt, 0.005);
    const std::vector<Tick> ticks = Ticks(trace);
    ASSERT_FALSE(ticks.empty());
    double worst = 0;
    double lastMajor = 0;
    for (const Tick &t : ticks) {
        const double k = std::round((t.yMm - 20.0) * c.ratio / c.stepDrawingMm);
        worst = std::max(worst, std::abs(t.yMm - (20.0 + k * c.stepDrawingMm / c.ratio)));
        if (std::abs(t.lengthMm - 8.0) < 1e-3) lastMajor = t.yMm;
    }
    EXPECT_LT(worst, 0.01);
    EXPECT_NEAR(lastMajor, c.lastMajorY, 0.01);
    EXPECT_LE(ticks.back().yMm, c.heightPt * kMmPerPt - 12.0);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, RulerOnPaper,
    ::testing::Values(PaperPrintCase{"A4_Metric100", settings::PaperSize::A4, 100, 0, 100.0, 595.276, 841.890, 270},
                      PaperPrintCase{"Letter_Metric100", settings::PaperSize::Letter, 100, 0, 100.0, 612, 792, 250},
                      PaperPrintCase{"Legal_Metric100", settings::PaperSize::Legal, 100, 0, 100.0, 612, 1008, 330},
                      PaperPrintCase{"A3_Metric100", settings::PaperSize::A3, 100, 0, 100.0, 841.890, 1190.551, 390},
                      PaperPrintCase{"Letter_FeetInch48", settings::PaperSize::Letter, 48, 1, 25.4, 612, 792, 248.6},
                      PaperPrintCase{"Legal_FeetInch48", settings::PaperSize::Legal, 48, 1, 25.4, 612, 1008, 324.8},
                      PaperPrintCase{"A3_FeetInch48", settings::PaperSize::A3, 48, 1, 25.4, 841.890, 1190.551, 388.3},
                      PaperPrintCase{"Letter_DecimalFeet120", settings::PaperSize::Letter, 120, 2, 30.48, 612, 792,
                                     248.6}),
    [](const ::testing::TestParamInfo<PaperPrintCase> &info) { return std::string(info.param.name); });

// The last major graduation of these ratios lies exactly on 265 mm; the pen
// read back after the moves is a few 1e-12 mm past it, which must not end
// the ruler one major early. Majors stand every metre up to 1:1000, every
// ten metres above.
TEST_F(RulerEngine, RulersWhoseLastMajorLiesOn265KeepIt) {
    const struct {
        double ratio;
        long majors;      // 0 to the one past 265 mm
        long lastNumber;  // every fifth metre is numbered; at 1:2000 every tenth
    } cases[] = {{600, 149, 145}, {1000, 247, 245}, {2000, 51, 500}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        StartLog();
        Draw(c.ratio, 0);
        const std::vector<std::string> lines = LogLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "X8D"), c.majors);
        const std::vector<long> numbers = Numbers();
        ASSERT_FALSE(numbers.empty());
        EXPECT_EQ(numbers.back(), c.lastNumber);
    }
}

}  // namespace
