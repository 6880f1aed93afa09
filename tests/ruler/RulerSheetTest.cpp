// The ruler sheet's command stream, checked against the recording engine.
#include <clocale>
#include <cstring>
#include <cstdlib>
#include <regex>

#include "FakeZepline.h"
#include "GraduationSteps.h"
#include "RulerTestSupport.h"
#include "tests/support/CommaLocale.h"
#include "units/NumberFormat.h"

using rulertest::Sent;

namespace {

// One numbered graduation as Numbers reads it from the command stream: the text size after PTCSS
// and the number between the last backticks. It prints as number@size, so 10@12 in a failure is
// the number 10 in size 12.
struct NumberMark {
    int size;
    long number;
    bool operator==(const NumberMark &) const = default;
};
std::ostream &operator<<(std::ostream &out, const NumberMark &n) { return out << n.number << "@" << n.size; }

// The dialog, settings and log are shared by the whole process, so a value one test sets is still
// there for the next unless SetUp puts it back. Tests draw through the dialog and then read the
// result back through Commands and the helpers built on it.
class RulerSheet : public rulertest::LoggedRulerTest {
protected:
    // The parameterised fixtures below inherit this, so it runs again for their suites.
    // SetUpShared makes just what is still missing, which keeps one connection and one log file
    // for all of them.
    static void SetUpTestSuite() { SetUpShared("tallimark-ruler-sheet-test-"); }

    // Reset and StartLog belong together: Commands pairs the engine's recorded commands with the
    // log from logStart on, so both must begin at the same moment.
    void SetUp() override {
        fakezln::Reset();
        StartLog();
        g_config->LargeText = true;
        g_config->ImperialRulerOutput = 1;
        g_config->Paper = settings::PaperSize::A4;
        dialog->ui->Edit_Dimension->clear();
        dialog->ui->Edit_Actual->clear();
        dialog->ui->Edit_Comment->clear();
        dialog->SetImperialItemIndex(0);
        boxes.clear();
        // The hook keeps each message request for the test to inspect and answers Ok at once. It
        // captures this, so it must not outlive the test object.
        platform::SetMessageHook([this](const platform::MessageRequest &box) {
            boxes.push_back(box);
            return platform::MsgResult::Ok;
        });
    }

    // Drops the hook before the fixture it points to is destroyed.
    void TearDown() override { platform::SetMessageHook({}); }

    // Imperial rulers come from a foot or inch mark in an entry and the choice.
    void Mode(int mode) {
        // The drawing lengths are passed to DrawRuler as arguments; the entry text is here for its
        // foot mark. Mode 0 is metric, 1 feet and inches (item 0), 2 decimal feet (item 1).
        dialog->ui->Edit_Dimension->setText(mode == 0 ? QString() : QStringLiteral("1'"));
        if (mode > 0) dialog->SetImperialItemIndex(mode - 1);
    }

    // The actual length is fixed at 1, so the dimension is the ratio itself: Draw(100, 0) is a
    // metric ruler at 1:100.
    void Draw(double ratio, int mode) {
        Mode(mode);
        dialog->DrawRuler(1.0, ratio);
    }

    // A command that Classify can't find in the log gets the kind '?', which equals neither 'R'
    // nor 'P' and so fails a comparison with an expected list.
    std::vector<Sent> Commands() const { return rulertest::Classify(LogSinceStart(), fakezln::Immediate()); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Sent &s : Commands()) out.push_back(s.text);
        return out;
    }

    // The whole command has to match, so captions and comments, which start with TPTCSS, are
    // passed over. Marks come out in drawing order.
    std::vector<NumberMark> Numbers() const {
        static const std::regex number(R"(TF`Arial`PTCSS(\d+);A90;`(-?\d+)`)");
        std::vector<NumberMark> out;
        std::smatch m;
        for (const std::string &t : Texts())
            if (std::regex_match(t, m, number)) out.push_back({std::stoi(m[1]), std::stol(m[2])});
        return out;
    }

    // The commands of each graduation step before its scale command.
    std::vector<std::vector<std::string>> Steps() const { return rulertest::GraduationSteps(Texts()); }

    // Returns the first scale command with a value; the plain SC1; that goes back to unit scale
    // has no equals sign and is skipped. The result is empty when nothing was drawn.
    std::string ScaleCommand() const {
        for (const std::string &t : Texts())
            if (t.rfind("SC1=", 0) == 0) return t;
        return {};
    }

    // The caption is recognised by its position, as the command right after the move to 45;145.
    // The bound i + 1 < size covers an empty stream and a move that comes last.
    std::string Caption() const {
        const std::vector<std::string> t = Texts();
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i] == "LC45;145;M") return t[i + 1];
        return {};
    }

    // Compares whole commands, so a prefix or a part of a longer command doesn't count.
    bool Sends(const std::string &text) const {
        const auto t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }

    std::vector<platform::MessageRequest> boxes;
};

// A tick is a stroke to the side and a move back by the same length, which leaves the pen on the
// ruler's edge for the next step. kNone stands for a step that draws nothing.
const std::vector<std::string> kTick3 = {"X3D", "X-3M"};
const std::vector<std::string> kTick5 = {"X5D", "X-5M"};
const std::vector<std::string> kTick25 = {"X2.5D", "X-2.5M"};
const std::vector<std::string> kTick35 = {"X3.5D", "X-3.5M"};
const std::vector<std::string> kNone = {};
const std::string kInchMove = "Y83.33333333333333333333M";

TEST_F(RulerSheet, StartUpRulerBeginsWithPageSetUpAndFirstSteps) {
    Draw(100, 0);
    // The page set-up, the start point and the numbered step at 0.
    std::vector<Sent> expected = {{'R', "%NWP%PS4%ORP"}, {'R', "SC1;"}, {'R', "LC20;20;M"}};
    for (const char *t : {"X8D", "X2M", "TF`Arial`PTCSS12;A90;`0`", "X-10M"}) expected.push_back({'R', t});
    // Then each step: the ruler's scale for the move on paper, the unit scale
    // back and the step's tick (a longer one at the half metre). The list
    // stops where the sixth step's tick begins.
    for (const std::vector<std::string> &tick : {kTick3, kTick3, kTick3, kTick3, kTick5, kNone}) {
        // At 1:100 a move of 100 mm is 1 mm on paper. The scale is set for the move alone, because
        // the tick lengths are paper millimetres and would shrink a hundredfold under it. The move
        // is a probing command, the rest report.
        expected.push_back({'R', "SC1=100.000000;"});
        expected.push_back({'P', "Y100M"});
        expected.push_back({'R', "SC1;"});
        for (const std::string &t : tick) expected.push_back({'R', t});
    }
    const std::vector<Sent> sent = Commands();
    ASSERT_GE(sent.size(), expected.size());
    // Compares just the opening of the stream; the size check before it keeps the end iterator
    // within the list.
    EXPECT_EQ(std::vector<Sent>(sent.begin(), sent.begin() + static_cast<long>(expected.size())), expected);
    // Every step reads the pen once.
    EXPECT_EQ(fakezln::Count("GETFLOAT"), static_cast<int>(Steps().size()));
    EXPECT_FALSE(dialog->FineGraduation);
    EXPECT_EQ(dialog->ImperialMode, 0);
}

TEST_F(RulerSheet, StartUpRulerNumbersRunToTwentyFiveAndTheSheetCloses) {
    Draw(100, 0);
    std::vector<NumberMark> expected;
    for (long n = 0; n <= 25; ++n) expected.push_back({12, n});
    EXPECT_EQ(Numbers(), expected);
    // Steps are 0.1 m apart, so 25 m takes 250 of them, and the zero graduation makes 251.
    EXPECT_EQ(Steps().size(), 251u);  // the major step at 25 m ends the ruler after its own step

    // The two fold marks mirror each other, up (3, 10, -5) and down (-3, -10, 5), and each ends
    // with a return to the start point, so the second doesn't depend on where the first left the
    // pen. The comment entry is empty, so the title is followed directly by the closing %SD.
    const std::vector<Sent> tail = {
        {'P', "Y3M"},
        {'P', "%TH1%TE3Y10D"},
        {'P', "Y-5M"},
        {'P', "TPBCA90;F`Arial,Italic`SS6;`Fold here`"},
        {'R', "LC20;20;M"},
        {'P', "Y-3M"},
        {'P', "%TH1%TE3Y-10D"},
        {'P', "Y5M"},
        {'P', "TPBCA90;F`Arial,Italic`SS6;`Fold here`"},
        {'R', "LC20;20;M"},
        {'R', "%TE1%TH2TPF`Arial`SS12;``"},
        {'R', "LC45;145;M"},
        {'R', "TPTCSS12;A90;`Scale 1=100`"},
        {'R', "%TITLE`Ruler 1:100`"},
        {'R', "%SD"},
    };
    const std::vector<Sent> sent = Commands();
    ASSERT_GE(sent.size(), tail.size());
    EXPECT_EQ(std::vector<Sent>(sent.end() - static_cast<long>(tail.size()), sent.end()), tail);
}

TEST_F(RulerSheet, FooterSendsFourLinesAndTheCopyright) {
    dialog->DrawFooter();
    const std::vector<Sent> sent = Commands();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], (Sent{'R', "SC1;"}));
    EXPECT_EQ(sent[1], (Sent{'R', "LC150;150;M"}));
    EXPECT_EQ(sent[2], (Sent{'R',
                             "TCBPA90;SS12;`www.tallimark.example\nSponsored by:\nwww.tegulor.example\n"
                             "Tegulor - roof tile layouts and quantities`"}));
    EXPECT_EQ(sent[3], (Sent{'R', "LC160;150;M"}));
    EXPECT_EQ(sent[4].kind, 'R');
    EXPECT_TRUE(sent[4].text.rfind("TF`Arial,Italic`CTPA90;SS8;`Copyright", 0) == 0) << sent[4].text;
    EXPECT_EQ(sent[4].text.back(), '`');
}

// ---- scale captions in every wording ----

struct CaptionCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    // The ratio is dimension over actual: 6000 / 42.5 gives the 141.18 of the caption.
    double dimension;
    double actual;
    int mode;
    // Goes into ImperialRulerOutput: 0, 1 and 2 round feet and inch captions to sixteenths,
    // thirty-seconds and sixty-fourths, 3 writes a plain ratio. Metric captions ignore it.
    int wording;
    const char *caption;
};

// Uses WithParamInterface, since RulerSheet already brings in the Test base and TestWithParam
// would add a second one.
class RulerCaption : public RulerSheet, public ::testing::WithParamInterface<CaptionCase> {
protected:
    // Wording and mode must be set before DrawRuler, which takes the actual length first, the
    // reverse of the table's column order.
    void ExpectCaption() {
        const CaptionCase &c = GetParam();
        g_config->ImperialRulerOutput = c.wording;
        Mode(c.mode);
        dialog->DrawRuler(c.actual, c.dimension);
        EXPECT_EQ(Caption(), std::string("TPTCSS12;A90;`") + c.caption + "`");
    }
};

TEST_P(RulerCaption, Wording) { ExpectCaption(); }

// A feet and inch caption gives the paper inches for one foot, 12 / ratio: 12 / 64 is 3/16, and 12
// / 8 is 1 1/2. Where it isn't exact it is rounded to the wording's fraction: 5943.6 / 38.1 is
// 156, 12 / 156 in sixty-fourths is 4.92, so 5/64. With no whole inch its place stays empty, hence
// two spaces before the bracket. Decimal feet divide by 12 instead: 100 / 12 is 8.33.
const CaptionCase kCaptions[] = {
    CaptionCase{"MetricWhole", 100, 1, 0, 1, "Scale 1=100"},
    CaptionCase{"MetricFraction", 6000, 42.5, 0, 1, "Scale 1=141.18"},
    CaptionCase{"MetricIgnoresStandardWording", 6000, 42.5, 0, 3, "Scale 1=141.18"},
    CaptionCase{"DecimalFeet120Sixteenths", 120, 1, 2, 0, "Scale 1\"=10' (Decimal ft)"},
    CaptionCase{"DecimalFeet120ThirtySeconds", 120, 1, 2, 1, "Scale 1\"=10' (Decimal ft)"},
    CaptionCase{"DecimalFeet120SixtyFourths", 120, 1, 2, 2, "Scale 1\"=10' (Decimal ft)"},
    CaptionCase{"DecimalFeetTenFeetToTheInch", 3048, 25.4, 2, 1, "Scale 1\"=10' (Decimal ft)"},
    CaptionCase{"DecimalFeet100", 100, 1, 2, 1, "Scale 1\"=8.33' (Decimal ft)"},
    // The ratio comes back through the engine scale: 120 is a hair below.
    CaptionCase{"DecimalFeetStandard", 120, 1, 2, 3, "Scale 1=120.00"},
    CaptionCase{"DecimalFeetStandardWhole", 75, 1, 2, 3, "Scale 1=75"},
    CaptionCase{"FeetInchStandard", 48, 1, 1, 3, "Scale 1=48.00 (Imperial)"},
    CaptionCase{"FeetInchStandardWhole", 72, 1, 1, 3, "Scale 1=72 (Imperial)"},
    CaptionCase{"FeetInch64Sixteenths", 64, 1, 1, 0, "Scale  [3/16]\"=1'"},
    CaptionCase{"FeetInch8Sixteenths", 8, 1, 1, 0, "Scale 1 [1/2]\"=1'"},
    CaptionCase{"FeetInch8ThirtySeconds", 8, 1, 1, 1, "Scale 1 [1/2]\"=1'"},
    CaptionCase{"FeetInch156FromTypedLengths", 5943.6, 38.1, 1, 2, "Scale  [5/64]\"=1'"},
    CaptionCase{"FeetInchSevenThirtySeconds", 12.0 * 32 / 7, 1, 1, 1, "Scale  [7/32]\"=1'"},
    CaptionCase{"FeetInchThirteenSixtyFourths", 12.0 * 64 / 13, 1, 1, 2, "Scale  [13/64]\"=1'"},
    CaptionCase{"FeetInchUnknownWordingIsThirtySeconds", 12.0 * 32 / 7, 1, 1, 7, "Scale  [7/32]\"=1'"},
};

std::string CaptionName(const ::testing::TestParamInfo<CaptionCase> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Captions, RulerCaption, ::testing::ValuesIn(kCaptions), CaptionName);

// The program shows lengths with the locale's decimal separator; the caption
// is an engine command and keeps its point whatever that separator is. Only
// the captions that hold a point can show it.
TEST_F(RulerSheet, CaptionsKeepTheirPointUnderACommaDisplay) {
    // The separator is process-wide. The loop checks with EXPECT, so a wrong caption doesn't leave
    // the test before the point is put back.
    units::SetDecimalSeparator(",");
    for (const CaptionCase &c : kCaptions) {
        if (!std::strchr(c.caption, '.')) continue;
        // Several rulers are drawn in one test, so recording and log mark start afresh for each.
        // Caption returns the first match and would otherwise keep finding the first ruler's.
        fakezln::Reset();
        logStart = std::filesystem::file_size(LogPath());
        g_config->ImperialRulerOutput = c.wording;
        Mode(c.mode);
        dialog->DrawRuler(c.actual, c.dimension);
        EXPECT_EQ(Caption(), std::string("TPTCSS12;A90;`") + c.caption + "`") << c.name;
    }
    units::SetDecimalSeparator(".");
}

TEST_F(RulerSheet, FeetInchCaptionLeavesTheEntryUnitInMillimetres) {
    g_config->ImperialRulerOutput = 0;
    Draw(64, 1);
    EXPECT_EQ(dialog->EntryUnit.Code, static_cast<uint32_t>(kUnitMm));
}

// ---- graduations ----

// Which ticks and numbers each kind of ruler draws is one table over the
// sheet alone (GraduationsTest.cpp); here only that the dialog's choice of
// decimal feet reaches the sheet.
TEST_F(RulerSheet, DecimalFeetChoiceDrawsADecimalFeetRuler) {
    Draw(120, 2);
    EXPECT_EQ(dialog->ImperialMode, 2);
    // The engine scale for imperial rulers is the ratio over 0.3048: 120 / 0.3048 = 393.700787.
    EXPECT_EQ(ScaleCommand(), "SC1=393.700787;");
}

// At 1:762 a foot is 0.4 mm: a tick every second foot, an 8 mm one every
// tenth, and the inch steps between them draw nothing. Each tick must still
// fall on a step that is a whole foot.
TEST_F(RulerSheet, TwelveInchStepsLandOnEveryFootOverTheLongestRuler) {
    // Twelve inch steps make a foot, so step 24 is the second foot and step 120 the tenth. An
    // error that builds up over the thousands of steps would shift a tick off these multiples.
    Draw(762, 1);
    const auto steps = Steps();
    ASSERT_GT(steps.size(), 7000u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A major step also carries its number, so just its first command is compared; the empty
        // check must come before the index.
        const bool major = !steps[i].empty() && steps[i][0] == "X8D";
        ASSERT_EQ(major, i % 120 == 0) << "step " << i;
        if (!major) {
            ASSERT_EQ(steps[i], i % 24 == 0 ? kTick3 : kNone) << "step " << i;
        }
    }
    // Majors are ten feet apart, so the numbers run 0, 10, 20 without a gap.
    const auto numbers = Numbers();
    ASSERT_GT(numbers.size(), 10u);
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i].number, static_cast<long>(10 * i));
}

// ---- limits and refusals ----

struct LimitCase {
    const char *name;
    double ratio;
    int mode;
    // False means the ruler is refused: one message box and no command at all, not even the page
    // set-up.
    bool drawn;
};

class RulerLimit : public RulerSheet, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RulerLimit, MaximumScale) {
    const LimitCase &c = GetParam();
    // The limit applies to the engine scale and includes 2500 itself. For imperial rulers that is
    // 762, as 762 / 0.3048 = 2500, while 763 gives 2503.28 and is refused.
    Draw(c.ratio, c.mode);
    if (c.drawn) {
        ASSERT_FALSE(Texts().empty());
        EXPECT_EQ(Texts().front(), "%NWP%PS4%ORP");
        EXPECT_EQ(ScaleCommand(), "SC1=2500.000000;");
        EXPECT_TRUE(boxes.empty());
    } else {
        EXPECT_TRUE(Texts().empty());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Tallimark");
        EXPECT_EQ(boxes[0].text, "Maximum Scale is 1:2500");
        EXPECT_EQ(boxes[0].icon, platform::MsgIcon::Question);
        EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::Ok);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RulerLimit,
    ::testing::Values(LimitCase{"Metric2500", 2500, 0, true}, LimitCase{"Metric2500_01", 2500.01, 0, false},
                      LimitCase{"Metric10000", 10000, 0, false}, LimitCase{"FeetInch762", 762, 1, true},
                      LimitCase{"FeetInch763", 763, 1, false}, LimitCase{"DecimalFeet762", 762, 2, true},
                      LimitCase{"DecimalFeet763", 763, 2, false}),
    [](const ::testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.name); });

TEST_F(RulerSheet, RefusedFirstMoveLeavesOnlyTheZeroGraduation) {
    // The engine refuses the first move, which ends the graduations, yet the sheet is still closed
    // with %SD.
    fakezln::FailWhen([](const std::string &c, int) { return c == "Y100M"; });
    Draw(100, 0);
    EXPECT_EQ(Numbers(), (std::vector<NumberMark>{{12, 0}}));
    EXPECT_EQ(Steps().size(), 1u);
    EXPECT_TRUE(Sends("%SD"));
}

TEST_F(RulerSheet, RefusedFoldLineLeavesOutItsText) {
    // Just the upward fold line is refused. Its text and the Y-5M before it are left out, the pen
    // returns to the start point, and the downward fold mark is still written, so the text appears
    // once.
    fakezln::FailWhen([](const std::string &c, int) { return c == "%TH1%TE3Y10D"; });
    Draw(100, 0);
    const auto sent = Commands();
    auto at = std::find(sent.begin(), sent.end(), Sent{'P', "%TH1%TE3Y10D"});
    ASSERT_NE(at, sent.end());
    EXPECT_EQ(*(at + 1), (Sent{'R', "LC20;20;M"}));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent{'P', "TPBCA90;F`Arial,Italic`SS6;`Fold here`"}), 1);
    EXPECT_FALSE(Sends("Y-5M"));
    EXPECT_TRUE(boxes.empty());  // probing shows nothing
}

TEST_F(RulerSheet, PenThatNeverMovesStopsAtTheStepGuard) {
    // The ruler's end is found by reading the pen, so a pen stuck at its start would never reach
    // it. The step limit is what ends the loop, for metric and imperial steps alike, and the sheet
    // still gets closed.
    fakezln::OverridePenY([] { return 20.0; });
    for (int mode : {0, 1}) {
        fakezln::Reset();
        fakezln::OverridePenY([] { return 20.0; });
        logStart = std::filesystem::file_size(LogPath());
        Draw(100, mode);
        EXPECT_EQ(Steps().size(), static_cast<std::size_t>(ruler::RulerSheet::kMaxGraduationSteps)) << mode;
        EXPECT_TRUE(Sends("%SD"));
    }
}

// ---- the comment ----

TEST_F(RulerSheet, EmptyCommentSendsNothing) {
    Draw(100, 0);
    EXPECT_FALSE(Sends("LC55;145;M"));
    const auto t = Texts();
    // The caption is the only text written with the comment's style.
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string &c) { return c.rfind("TPTCSS12;A90;`", 0) == 0; }),
              1);
}

TEST_F(RulerSheet, CommentLosesItsBackticks) {
    // Backticks delimit text inside engine commands, so one within the comment would end the text
    // early. The title gets the same stripped comment.
    dialog->ui->Edit_Comment->setText(QStringLiteral("Plan `A` ``level 2"));
    Draw(100, 0);
    const auto t = Texts();
    auto at = std::find(t.begin(), t.end(), "LC55;145;M");
    ASSERT_NE(at, t.end());
    EXPECT_EQ(*(at - 1), "%TITLE`Ruler 1:100 \xE2\x80\x93 Plan A level 2`");
    EXPECT_EQ(*(at + 1), "TPTCSS12;A90;`Plan A level 2`");
    EXPECT_EQ(*(at + 2), "%SD");
}

TEST_F(RulerSheet, LongMultibyteCommentIsCutAtACharacterWithinTheCommandLimit) {
    QString comment;
    // Without the backticks this is 300 bytes, cut to 240, which is 80 euro signs of 3 bytes. With
    // 14 bytes before the text and a closing backtick the command is exactly 255. Backticks must
    // go before the cut: counted in, they would leave room for only 60 signs.
    for (int i = 0; i < 100; ++i) comment += QString::fromUtf8("\xE2\x82\xAC`");  // euro sign, backtick
    dialog->ui->Edit_Comment->setText(comment);
    Draw(100, 0);
    const auto t = Texts();
    auto at = std::find(t.begin(), t.end(), "LC55;145;M");
    ASSERT_NE(at, t.end());
    const std::string &command = *(at + 1);
    EXPECT_LE(command.size(), 255u);
    std::string expected = "TPTCSS12;A90;`";
    for (int i = 0; i < 80; ++i) expected += "\xE2\x82\xAC";
    EXPECT_EQ(command, expected + "`");
}

struct CommentCase {
    const char *name;
    QString comment;
    std::string engine;
};

// CommentForEngine is static and works on plain text, so these cases need neither the dialog nor
// the log.
class RulerComment : public ::testing::TestWithParam<CommentCase> {};

TEST_P(RulerComment, ForEngine) {
    EXPECT_EQ(ruler::RulerSheet::CommentForEngine(GetParam().comment.toUtf8().toStdString()), GetParam().engine);
}

// The limit is 240 bytes and a character is kept whole or dropped: 239 letters plus a two-byte one
// would make 241, so 239 remain. A NUL inside the comment is removed and the text after it kept.
// The umlaut literals are split before the e, which the hex escape would otherwise take in as
// another digit.
INSTANTIATE_TEST_SUITE_P(
    Comments, RulerComment,
    ::testing::Values(CommentCase{"Empty", QString(), ""}, CommentCase{"OnlyBackticks", QStringLiteral("```"), ""},
                      CommentCase{"Umlaut",
                                  QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                                    "e"),
                                  "Gr\xC3\xBC\xC3\x9F"
                                  "e"},
                      CommentCase{"Exactly240", QString(240, QLatin1Char('a')), std::string(240, 'a')},
                      CommentCase{"Cut241", QString(241, QLatin1Char('a')), std::string(240, 'a')},
                      CommentCase{"TwoByteAcrossTheLimit",
                                  QString(239, QLatin1Char('a')) + QString::fromUtf8("\xC3\xA9"),
                                  std::string(239, 'a')},
                      CommentCase{"FourByteAcrossTheLimit",
                                  QString(238, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x93\x8F"),
                                  std::string(238, 'a')},
                      CommentCase{"EmbeddedNul", QString(QChar(u'a')) + QChar(u'\0') + QChar(u'b'), "ab"}),
    [](const ::testing::TestParamInfo<CommentCase> &info) { return std::string(info.param.name); });

// ---- numbers in commands ignore the C locale ----

TEST_F(RulerSheet, NumbersKeepTheDecimalPointUnderACommaLocale) {
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string restore = previous ? previous : "C";
    const bool switched = testsupport::SwitchToCommaLocale(LC_NUMERIC) != nullptr;
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");  // the locale does switch printf

    dialog->DrawRuler(42.5, 6000);
    // Restored before the checks, so a failing one can't leave the comma locale to later tests.
    std::setlocale(LC_NUMERIC, restore.c_str());
    EXPECT_EQ(ScaleCommand(), "SC1=141.176471;");
    EXPECT_EQ(Caption(), "TPTCSS12;A90;`Scale 1=141.18`");
}

}  // namespace
