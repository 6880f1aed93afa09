// The comment on every paper: whatever its length it is written within the
// sheet, 12 mm clear of each end, and a comment that fits is sent as it always
// was. Its length is measured here with the font the engine writes it in.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRawFont>
#include <algorithm>
#include <string>
#include <vector>

#include "FakeZepline.h"
#include "RecordingSink.h"
#include "ruler/RulerSheet.h"
#include "ruler/TextWidth.h"

namespace {

using settings::PaperSize;

constexpr char kFontFile[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kClearMm = 12.0;

QGuiApplication &App() {
    static int argc = 1;
    static char name[] = "ruler_comment_tests";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    return *app;
}

// The engine's text font: Arial, or Liberation Sans with the same advances.
QFont SheetArial() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(1000);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// Length in mm of a one-line text at a size, as the font lays it out.
double MeasuredMm(const std::string &text, double sizePt) {
    App();
    const QFontMetricsF metrics(SheetArial());
    return metrics.horizontalAdvance(QString::fromUtf8(text)) / 1000.0 * sizePt * kMmPerPoint;
}

std::string Repeat(const std::string &piece, std::size_t bytes) {
    std::string out;
    while (out.size() + piece.size() <= bytes) out += piece;
    return out;
}

// A comment of 239 bytes of ordinary words, about 510 mm long at 12 points.
const std::string kLongWords =
    "Ground floor plan, north wing, drawing A-101 revision C, issued for tender on the twelfth of March; "
    "check every dimension on site before ordering, and report any difference from this ruler to the "
    "architect's office without delay please....";

struct CommentCase {
    const char *name;
    std::string comment;
};

const CommentCase kComments[] = {
    {"Short", "Ground floor"},
    {"FiftyFiveLetters", Repeat("Plan level ", 60)},
    {"LongWords", kLongWords},
    {"NarrowLetters", std::string(240, 'i')},
    {"WideLetters", std::string(240, 'W')},
    {"EuroSigns", Repeat("\xE2\x82\xAC", 240)},
    {"Cyrillic", Repeat("\xD0\xA8\xD0\xB8", 240)},  // "Ши"
};

const PaperSize kPapers[] = {PaperSize::A4, PaperSize::Letter, PaperSize::Legal, PaperSize::A3};

class RulerComment : public ::testing::TestWithParam<std::tuple<CommentCase, PaperSize>> {
protected:
    void SetUp() override { fakezln::Reset(); }
    fakezln::RecordingSink sink;
};

TEST_P(RulerComment, WithinTheSheetAndAsBeforeWhenItFits) {
    const auto &[c, paper] = GetParam();
    ruler::RulerSheet sheet(sink, {}, ruler::LayoutForPaper(paper));
    ASSERT_TRUE(sheet.Draw(1.0, 100.0, ruler::kMetricRuler, c.comment));

    // The comment is the last text, just before the sheet closes: one
    // command, or (written smaller) its style and then the text.
    const std::vector<std::string> texts = sink.Texts();
    auto at = std::find(texts.begin(), texts.end(), "%SD");
    ASSERT_GE(at - texts.begin(), 3);
    const std::string &text = *--at;
    double size = 12;
    std::string written;
    if (text.rfind("T`", 0) == 0) {
        const std::string &style = *--at;
        ASSERT_EQ(std::sscanf(style.c_str(), "TPTCSS%lf;A90;``", &size), 1) << style;
        ASSERT_EQ(style.substr(style.find(';')), ";A90;``") << style;
        written = text.substr(2);
    } else {
        const std::string start = "TPTCSS12;A90;`";
        ASSERT_EQ(text.rfind(start, 0), 0u) << text;
        written = text.substr(start.size());
    }
    EXPECT_EQ(written, c.comment + "`");
    EXPECT_LE(text.size(), 255u);
    const std::string &place = *--at;
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(place.c_str(), "LC%lf;%lf;M", &x, &y), 2) << place;

    const double height = settings::Facts(paper).heightMm;
    const double room = 2 * std::min(y - kClearMm, height - kClearMm - y);
    const double length = MeasuredMm(c.comment, size);
    EXPECT_LE(y + length / 2, height - kClearMm) << "size " << size;
    EXPECT_GE(y - length / 2, kClearMm) << "size " << size;
    if (MeasuredMm(c.comment, 12) <= room) {
        EXPECT_EQ(text, "TPTCSS12;A90;`" + c.comment + "`");
    } else {
        EXPECT_LT(size, 12);
        // Not needlessly small: at most a tenth of a point, and for a text in
        // the font's own characters no more than that.
        EXPECT_GT(MeasuredMm(c.comment, size + 0.11), room) << "size " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, RulerComment,
                         ::testing::Combine(::testing::ValuesIn(kComments), ::testing::ValuesIn(kPapers)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    settings::Facts(std::get<1>(info.param)).key;
                         });

// Every character of the font has its own advance in the sheet's table: a
// table made from another font, or gone stale, shows here.
TEST(ArialWidth, EveryCharacterOfTheFontAsTheFontHasIt) {
    App();
    const QRawFont font(QString::fromLatin1(kFontFile), 2048, QFont::PreferNoHinting);
    if (!font.isValid()) GTEST_SKIP() << "no " << kFontFile;
    int checked = 0;
    for (char32_t c = 0x20; c <= 0xFFFF; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || !font.supportsCharacter(c)) continue;
        const QString text(QChar(static_cast<char16_t>(c)));
        const QList<quint32> glyphs = font.glyphIndexesForString(text);
        const double advance = font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics).front().x() / 2048.0;
        const QByteArray utf8 = text.toUtf8();
        ASSERT_NEAR(ruler::ArialWidthEm(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))),
                    advance, 1e-3)
            << std::hex << static_cast<unsigned>(c);
        ++checked;
    }
    EXPECT_GT(checked, 2000);
}

struct WidthCase {
    const char *name;
    std::string text;
    double em;  // hand-worked from Arial's advances
};

// Hand-worked: "a" 1139/2048, "W" 1933/2048, "é" as "e" 1139/2048, "t" 569/2048.
const WidthCase kWidths[] = {
    {"Empty", "", 0},
    {"OneLine", "aW", (1139 + 1933) / 2048.0},
    {"WidestLineOfTwo", "a\nWW", 2 * 1933 / 2048.0},
    {"CarriageReturnEndsALine", "WW\r\na", 2 * 1933 / 2048.0},
    {"Latin1WhenNotUtf8", "\xE9t\xE9", (1139 + 569 + 1139) / 2048.0},
    {"Utf8", "\xC3\xA9t\xC3\xA9", (1139 + 569 + 1139) / 2048.0},
    {"FullWidthNotInTheFont", "\xE6\xBC\xA2\xE5\xAD\x97", 2.0},  // two ideographs
    {"OtherNotInTheFont", "\xF0\x9F\x99\x82", 1.25},             // an emoji
    {"ControlCharacter", "a\tW", (1139 + 1933) / 2048.0 + 1.25},
};

class ArialWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ArialWidths, Em) { EXPECT_NEAR(ruler::ArialWidthEm(GetParam().text), GetParam().em, 1e-9); }

INSTANTIATE_TEST_SUITE_P(Texts, ArialWidths, ::testing::ValuesIn(kWidths),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
