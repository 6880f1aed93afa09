// The sheet laid on each paper: where the ruler ends, its last number and the
// places of the captions, against hand-worked values; and A4 exactly as the
// sheet has always been.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "FakeZepline.h"
#include "RecordingSink.h"
#include "ruler/RulerSheet.h"

namespace {

using settings::PaperSize;

// Records the pen's Y at every major tick as the recording engine tracks it.
class TickSink : public fakezln::RecordingSink {
public:
    int Run(const char *command) override {
        const int result = RecordingSink::Run(command);
        if (std::string_view(command) == "X8D") majorY.push_back(fakezln::PenY());
        return result;
    }
    std::vector<double> majorY;
};

struct PaperCase {
    const char *name;
    PaperSize paper;
    double ratio;
    ruler::RulerKind kind;
    const char *pageSetUp;
    double lastMajorY;  // sheet mm
    long lastNumber;    // the last number written
    const char *caption, *comment, *footer, *copyright;
};

// Hand-worked: a metric 1:100 ruler has a major graduation every 10 mm; a
// feet-and-inches 1:48 ruler a foot every 6.35 mm; a decimal-feet 1:120 ruler
// a foot every 2.54 mm and a number every second foot. The ruler ends at the
// first major graduation past the paper's height - 32 mm. The captions'
// places at A4's 145 and 150 mm scale with the height: x 279.4/297 (Letter),
// x 355.6/297 (Legal), x 420/297 (A3), in hundredths.
const PaperCase kCases[] = {
    {"A4_Metric100", PaperSize::A4, 100, ruler::kMetricRuler, "%NWP%PS4%ORP", 270, 25, "LC45;145;M", "LC55;145;M",
     "LC150;150;M", "LC160;150;M"},
    {"Letter_Metric100", PaperSize::Letter, 100, ruler::kMetricRuler, "%NWP%PSLETTER%ORP", 250, 23, "LC45;136.41;M",
     "LC55;136.41;M", "LC150;141.11;M", "LC160;141.11;M"},
    {"Legal_Metric100", PaperSize::Legal, 100, ruler::kMetricRuler, "%NWP%PSLEGAL%ORP", 330, 31, "LC45;173.61;M",
     "LC55;173.61;M", "LC150;179.6;M", "LC160;179.6;M"},
    {"A3_Metric100", PaperSize::A3, 100, ruler::kMetricRuler, "%NWP%PS3%ORP", 390, 37, "LC45;205.05;M", "LC55;205.05;M",
     "LC150;212.12;M", "LC160;212.12;M"},
    // 39 feet: 20 + 39 x 6.35 = 267.65, the first past 265.
    {"A4_FeetInch48", PaperSize::A4, 48, ruler::kFeetInchRuler, "%NWP%PS4%ORP", 267.65, 39, "LC45;145;M", "LC55;145;M",
     "LC150;150;M", "LC160;150;M"},
    {"Letter_FeetInch48", PaperSize::Letter, 48, ruler::kFeetInchRuler, "%NWP%PSLETTER%ORP", 248.6, 36, "LC45;136.41;M",
     "LC55;136.41;M", "LC150;141.11;M", "LC160;141.11;M"},
    {"Legal_FeetInch48", PaperSize::Legal, 48, ruler::kFeetInchRuler, "%NWP%PSLEGAL%ORP", 324.8, 48, "LC45;173.61;M",
     "LC55;173.61;M", "LC150;179.6;M", "LC160;179.6;M"},
    {"A3_FeetInch48", PaperSize::A3, 48, ruler::kFeetInchRuler, "%NWP%PS3%ORP", 388.3, 58, "LC45;205.05;M",
     "LC55;205.05;M", "LC150;212.12;M", "LC160;212.12;M"},
    // 97 feet: 20 + 97 x 2.54 = 266.38; odd feet carry no number, so 96 is last.
    {"A4_DecimalFeet120", PaperSize::A4, 120, ruler::kDecimalFeetRuler, "%NWP%PS4%ORP", 266.38, 96, "LC45;145;M",
     "LC55;145;M", "LC150;150;M", "LC160;150;M"},
    {"Letter_DecimalFeet120", PaperSize::Letter, 120, ruler::kDecimalFeetRuler, "%NWP%PSLETTER%ORP", 248.6, 90,
     "LC45;136.41;M", "LC55;136.41;M", "LC150;141.11;M", "LC160;141.11;M"},
    {"Legal_DecimalFeet120", PaperSize::Legal, 120, ruler::kDecimalFeetRuler, "%NWP%PSLEGAL%ORP", 324.8, 120,
     "LC45;173.61;M", "LC55;173.61;M", "LC150;179.6;M", "LC160;179.6;M"},
    {"A3_DecimalFeet120", PaperSize::A3, 120, ruler::kDecimalFeetRuler, "%NWP%PS3%ORP", 388.3, 144, "LC45;205.05;M",
     "LC55;205.05;M", "LC150;212.12;M", "LC160;212.12;M"},
};

class PaperSheet : public ::testing::TestWithParam<PaperCase> {
protected:
    void SetUp() override { fakezln::Reset(); }
};

TEST_P(PaperSheet, EndsNumbersAndPlacesFollowThePaper) {
    const PaperCase &c = GetParam();
    TickSink sink;
    ruler::RulerSheet sheet(sink, {}, ruler::LayoutForPaper(c.paper));
    ASSERT_TRUE(sheet.Draw(1.0, c.ratio, c.kind, "Note"));
    sheet.DrawFooter();
    const std::vector<std::string> texts = sink.Texts();

    EXPECT_EQ(texts.front(), c.pageSetUp);
    ASSERT_FALSE(sink.majorY.empty());
    EXPECT_NEAR(sink.majorY.back(), c.lastMajorY, 1e-5);

    static const std::regex number(R"(TF`Arial`PTCSS\d+;A90;`(\d+)`)");
    long last = -1;
    std::smatch m;
    for (const std::string &t : texts)
        if (std::regex_match(t, m, number)) last = std::stol(m[1]);
    EXPECT_EQ(last, c.lastNumber);

    // Each place is followed by what stands there.
    auto after = [&](const char *place) {
        const auto at = std::find(texts.begin(), texts.end(), place);
        return at == texts.end() || at + 1 == texts.end() ? std::string("<not sent>") : *(at + 1);
    };
    EXPECT_EQ(after(c.caption).rfind("TPTCSS12;A90;`Scale ", 0), 0u) << c.caption;
    EXPECT_EQ(after(c.comment), "TPTCSS12;A90;`Note`");
    EXPECT_EQ(after(c.footer).rfind("TCBPA90;SS12;`", 0), 0u);
    EXPECT_EQ(after(c.copyright).rfind("TF`Arial,Italic`CTPA90;SS8;`", 0), 0u);
    // The start, the fold marks and the "16ths" place do not move.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "LC20;20;M"), 3);
}

INSTANTIATE_TEST_SUITE_P(Table, PaperSheet, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// On A4 the paper's layout is the sheet's own: every command of every kind of
// ruler, fine ones and the "16ths" label included, is the same text.
TEST(PaperSheetA4, SendsExactlyWhatTheDefaultSheetSends) {
    const struct {
        double ratio;
        ruler::RulerKind kind;
    } rulers[] = {{100, ruler::kMetricRuler},     {1, ruler::kMetricRuler},     {2000, ruler::kMetricRuler},
                  {48, ruler::kFeetInchRuler},    {1.5, ruler::kFeetInchRuler}, {120, ruler::kDecimalFeetRuler},
                  {1.5, ruler::kDecimalFeetRuler}};
    for (const auto &r : rulers) {
        SCOPED_TRACE(r.ratio);
        fakezln::Reset();
        fakezln::RecordingSink asEver;
        ruler::RulerSheet(asEver).Draw(1.0, r.ratio, r.kind, "c");
        ruler::RulerSheet(asEver).DrawFooter();
        fakezln::Reset();
        fakezln::RecordingSink onA4;
        ruler::RulerSheet(onA4, {}, ruler::LayoutForPaper(PaperSize::A4)).Draw(1.0, r.ratio, r.kind, "c");
        ruler::RulerSheet(onA4, {}, ruler::LayoutForPaper(PaperSize::A4)).DrawFooter();
        EXPECT_EQ(onA4.sent, asEver.sent);
    }
}

}  // namespace
