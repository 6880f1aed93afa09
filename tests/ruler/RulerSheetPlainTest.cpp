// The ruler sheet driven on its own, as a command-line caller would: no
// application object, no settings object, no engine connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeZepline.h"
#include "RecordingSink.h"
#include "ruler/CommandText.h"
#include "ruler/RulerSheet.h"

namespace {

using fakezln::RecordingSink;
using fakezln::SentCommand;

class PlainSheet : public ::testing::Test {
protected:
    void SetUp() override { fakezln::Reset(); }

    bool Sends(const std::string &text) const {
        const std::vector<std::string> t = sink.Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }

    RecordingSink sink;
};

TEST_F(PlainSheet, DrawsAWholeSheetWithoutAnyWindowOrGlobal) {
    ruler::RulerSheet sheet(sink);
    ASSERT_TRUE(sheet.Draw(1.0, 100.0, ruler::kMetricRuler, "Site plan"));
    sheet.DrawFooter();
    ASSERT_GE(sink.sent.size(), 3u);
    EXPECT_EQ(sink.sent[0], (SentCommand{'R', "%NWP%PS4%ORP"}));
    EXPECT_EQ(sink.sent[2], (SentCommand{'R', "LC20;20;M"}));
    EXPECT_TRUE(Sends("TPTCSS12;A90;`Scale 1=100`"));
    EXPECT_TRUE(Sends("TPTCSS12;A90;`Site plan`"));
    EXPECT_EQ(sink.sent.back().text.rfind("TF`Arial,Italic`CTPA90;SS8;`", 0), 0u);
    // The graduations ran to the sheet's end, reading the pen every step.
    EXPECT_TRUE(Sends("TF`Arial`PTCSS12;A90;`25`"));
    const std::vector<std::string> texts = sink.Texts();
    EXPECT_EQ(fakezln::Count("GETFLOAT"), std::count(texts.begin(), texts.end(), "Y100M"));
}

TEST_F(PlainSheet, ScaleBeyondTheLimitSendsNothing) {
    ruler::RulerSheet sheet(sink);
    EXPECT_FALSE(sheet.Draw(1.0, 2501.0, ruler::kMetricRuler, "x"));
    EXPECT_TRUE(sink.sent.empty());
    EXPECT_EQ(fakezln::Count("IMMEDIATE"), 0);
}

// Every fixed position comes from the layout: a sheet laid out elsewhere
// sends none of the default positions.
TEST_F(PlainSheet, EveryPositionFollowsTheLayout) {
    ruler::SheetLayout layout;
    layout.pageSetUp = "%NWP%PS3%ORP";
    layout.rulerStart = {30, 25.5};
    layout.rulerEndY = 200;
    layout.lastMajorY = 180;
    layout.caption = {46, 146};
    layout.comment = {56, 146};
    layout.fineLabel = {27, 22};
    layout.footer = {151, 151};
    layout.copyright = {161, 151};
    ruler::RulerSheet sheet(sink, {}, layout);
    ASSERT_TRUE(sheet.Draw(1.0, 1.0, ruler::kFeetInchRuler, "c"));
    sheet.DrawFooter();

    for (const char *old :
         {"%NWP%PS4%ORP", "LC20;20;M", "LC45;145;M", "LC55;145;M", "LC26;21;M", "LC150;150;M", "LC160;150;M"})
        EXPECT_FALSE(Sends(old)) << old;
    for (const char *moved :
         {"%NWP%PS3%ORP", "LC30;25.5;M", "LC46;146;M", "LC56;146;M", "LC27;22;M", "LC151;151;M", "LC161;151;M"})
        EXPECT_TRUE(Sends(moved)) << moved;
    // The graduations stop at the layout's end of the ruler, not at 285:
    // sixteenths of an inch at 1:1 are 1.5875 mm apart.
    const std::vector<std::string> texts = sink.Texts();
    const long steps = std::count(texts.begin(), texts.end(), "Y62.5M");
    EXPECT_GT(25.5 + 1.5875 * static_cast<double>(steps), 200.0);
    EXPECT_LE(25.5 + 1.5875 * static_cast<double>(steps - 1), 200.0);
}

struct TitleCase {
    double ratio;
    std::string comment;
    std::string title;
};

class DocumentTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(DocumentTitle, NamesTheRulerAndItsComment) {
    const std::string title = ruler::RulerSheet::DocumentTitle(GetParam().ratio, GetParam().comment);
    EXPECT_EQ(title, GetParam().title);
    EXPECT_LE(title.size(), ruler::RulerSheet::kMaxTitleBytes);
}

// 123 two-byte characters: the title is cut before the one that would not fit whole.
const std::string kLongComment = [] {
    std::string s;
    for (int i = 0; i < 123; ++i) s += "\xC3\xA9";
    return s;
}();

INSTANTIATE_TEST_SUITE_P(Titles, DocumentTitle,
                         ::testing::Values(TitleCase{6000.0 / 42.5, "Plan A", "Ruler 1:141.18 \xE2\x80\x93 Plan A"},
                                           TitleCase{48, "", "Ruler 1:48"}, TitleCase{0.01, "", "Ruler 1:0.01"},
                                           TitleCase{2500, kLongComment,
                                                     "Ruler 1:2500 \xE2\x80\x93 " + kLongComment.substr(0, 2 * 115)}));

struct ShortestCase {
    double value;
    const char *text;
};

class ShortestNumber : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestNumber, WritesTheFewestDecimals) {
    EXPECT_EQ(ruler::CommandText().Shortest(GetParam().value).view(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, ShortestNumber,
                         ::testing::Values(ShortestCase{20, "20"}, ShortestCase{142.5, "142.5"}, ShortestCase{-3, "-3"},
                                           ShortestCase{0.1, "0.1"}, ShortestCase{279.4, "279.4"}));

}  // namespace
