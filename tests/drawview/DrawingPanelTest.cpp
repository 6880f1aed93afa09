// The drawing tab offscreen: a scale set from two clicks and a typed
// dimension, lengths and areas measured by mouse and by keyboard, the list
// copied and exported, the scale kept for the next opening, the ruler entry
// for the drawing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "DrawingFiles.h"
#include "drawing/Scale.h"
#include "drawview/DrawingPanel.h"
#include "drawview/DrawingView.h"
#include "platform/MessageBox.h"
#include "tests/support/Application.h"
#include "tests/support/Files.h"

namespace {

using drawview::DrawingPanel;
using drawview::DrawingView;

constexpr double kMmPerPoint = 25.4 / 72.0;

// A 288 x 144 pt page (101.6 x 50.8 mm) with a line 72 pt (25.4 mm) long.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetMessageHook([this](const platform::MessageRequest &r) {
            said.push_back(r.text);
            return platform::MsgResult::Ok;
        });
        path = dir.filePath(QStringLiteral("plan.pdf"));
        testsupport::WriteFile(path.toStdString(), drawtest::MinimalPdf({{288, 144, 0, "0 G 1 w 36 72 m 108 72 l S"}}));
        Make();
    }
    void TearDown() override { platform::SetMessageHook({}); }
    void Make() {
        panel = std::make_unique<DrawingPanel>();
        panel->settingsFile = dir.filePath(QStringLiteral("Tallimark.ini")).toStdString();
        panel->askText = [this](const QString &) -> std::optional<QString> {
            ++questions;
            if (answers.empty()) return typed;
            const std::optional<QString> answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
        panel->resize(900, 600);
        panel->show();
        ASSERT_TRUE(panel->Open(path));
    }
    DrawingView &View() { return *panel->View(); }
    QPoint At(QPointF page) {
        const QPointF v = View().PageToView(page);
        return QPoint(int(std::lround(v.x())), int(std::lround(v.y())));
    }
    void Click(QPointF page, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(View().viewport(), Qt::LeftButton, modifiers, At(page));
    }
    // The paper millimetres one click can be off by at this zoom, for a line (two ends).
    double ClickMm() { return 2 * View().PointsPerPixel() * kMmPerPoint; }
    void SetScaleBetween(QPointF a, QPointF b, const QString &text) {
        typed = text;
        panel->setScaleAction->trigger();
        Click(a);
        Click(b);
        QTest::keyClick(&View(), Qt::Key_Return);
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<DrawingPanel> panel;
    std::vector<std::string> said;
    QString typed;
    std::vector<std::optional<QString>> answers;  // asked in turn before typed; none: cancelled
    int questions = 0;
};

struct ScaleCase {
    double zoom;
    const char *dimension;  // typed for the 25.4 mm line
    double ratio;
    drawing::UnitKind kind;
};

class SetScale : public PanelTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SetScale, FromTwoClicksAndTheDimension) {
    View().SetZoom(GetParam().zoom, QPointF(View().PageToView({72, 72})));
    SetScaleBetween({36, 72}, {108, 72}, QString::fromUtf8(GetParam().dimension));
    EXPECT_EQ(questions, 1);
    ASSERT_TRUE(panel->Scales().page.has_value()) << (said.empty() ? "" : said.back());
    // dimension / (25.4 mm +- a click at each end)
    const double slack = GetParam().ratio * ClickMm() / 25.4 * 1.01;
    EXPECT_NEAR(panel->Scales().page->ratio, GetParam().ratio, slack);
    EXPECT_EQ(panel->Scales().page->kind, GetParam().kind);
    EXPECT_TRUE(panel->ScaleText().startsWith(QStringLiteral("Scale "))) << panel->ScaleText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Clicks, SetScale,
                         ::testing::Values(ScaleCase{1.0, "2540", 100, drawing::UnitKind::Metric},
                                           ScaleCase{4.0, "2.54m", 100, drawing::UnitKind::Metric},
                                           ScaleCase{8.0, "1270", 50, drawing::UnitKind::Metric},
                                           ScaleCase{2.0, "8' 4\"", 3048.0 * 25 / 30 / 25.4,
                                                     drawing::UnitKind::FeetInches}));

TEST_F(PanelTest, AScaleTypedOutrightNeedsNoDimension) {
    SetScaleBetween({36, 72}, {108, 72}, QStringLiteral("1:50"));
    ASSERT_TRUE(panel->Scales().page.has_value());
    EXPECT_DOUBLE_EQ(panel->Scales().page->ratio, 50);
    EXPECT_EQ(panel->ScaleText(), QStringLiteral("Scale 1:50"));
}

TEST_F(PanelTest, AnUnreadableDimensionIsSaidAndSetsNothing) {
    SetScaleBetween({36, 72}, {108, 72}, QStringLiteral("six furlongs"));
    EXPECT_FALSE(panel->Scales().page.has_value());
    EXPECT_EQ(said.size(), 1u);
}

TEST_F(PanelTest, LengthsAndAreasAreMeasuredWithTheScale) {
    SetScaleBetween({36, 72}, {108, 72}, QStringLiteral("1:100"));
    View().SetZoom(2.0, QPointF(View().PageToView({144, 72})));
    // A length along two segments: 72 pt then 36 pt = 38.1 mm of paper, 3810 mm drawn.
    panel->measureAction->trigger();
    Click({72, 36});
    Click({144, 36});
    Click({144, 72});
    QTest::keyClick(&View(), Qt::Key_Return);
    // A 72 x 36 pt rectangle: 25.4 x 12.7 mm, 2.54 x 1.27 m drawn.
    panel->areaAction->trigger();
    Click({160, 40});
    Click({232, 40});
    Click({232, 76});
    QTest::mouseDClick(View().viewport(), Qt::LeftButton, {}, At({160, 76}));
    ASSERT_EQ(panel->Measurements().size(), 2u) << (said.empty() ? "" : said.back());
    const drawing::Measurement &length = panel->Measurements()[0];
    EXPECT_EQ(length.kind, drawing::MeasureKind::Length);
    EXPECT_NEAR(length.measured.value, 3810, 100 * 3 * ClickMm());
    EXPECT_GT(length.measured.uncertainty, 0);
    const drawing::Measurement &area = panel->Measurements()[1];
    EXPECT_EQ(area.kind, drawing::MeasureKind::Area);
    EXPECT_NEAR(area.measured.value, 2540.0 * 1270.0, (2540.0 + 1270.0) * 2 * 100 * ClickMm());
    EXPECT_EQ(area.page, 1);

    // Copied as tab-separated rows; Delete removes the selected (the last).
    panel->CopyList();
    const QStringList rows = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Length\t"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("Area\t"))) << rows[1].toStdString();
    const QString csv = dir.filePath(QStringLiteral("list.csv"));
    panel->askSaveName = [&](const QString &, const QString &) { return csv; };
    panel->ExportList();
    EXPECT_EQ(testsupport::ReadFile(csv.toStdString()).rfind("kind,value,page\r\n", 0), 0u);
    panel->deleteAction->trigger();
    ASSERT_EQ(panel->Measurements().size(), 1u);
    EXPECT_EQ(panel->Measurements()[0].kind, drawing::MeasureKind::Length);
}

// The same measurement written in each kind of units, the value unchanged.
TEST_F(PanelTest, TheUnitsShownCanBeSwitched) {
    SetScaleBetween({36, 72}, {108, 72}, QStringLiteral("1:100"));
    panel->measureAction->trigger();
    QTest::keyClick(&View(), Qt::Key_Space);
    QTest::keyClick(&View(), Qt::Key_Space);
    for (int i = 0; i < 8; ++i) QTest::keyClick(&View(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&View(), Qt::Key_Return);
    ASSERT_EQ(panel->Measurements().size(), 1u);
    const double value = panel->Measurements()[0].measured.value;
    const QString metric = panel->TabText();
    panel->SetShownUnits(drawing::UnitKind::FeetInches);
    const QString feet = panel->TabText();
    panel->SetShownUnits(drawing::UnitKind::DecimalFeet);
    const QString decimal = panel->TabText();
    EXPECT_TRUE(metric.contains(QStringLiteral("mm")) || metric.contains(QStringLiteral(" m"))) << metric.toStdString();
    EXPECT_TRUE(feet.contains(QLatin1Char('\''))) << feet.toStdString();
    EXPECT_NE(decimal, feet);
    EXPECT_EQ(panel->Measurements()[0].measured.value, value);
    panel->SetShownUnits(std::nullopt);
    EXPECT_EQ(panel->TabText(), metric);
}

TEST_F(PanelTest, WithoutAScaleAMeasurementIsRefusedAndSaid) {
    panel->measureAction->trigger();
    Click({72, 36});
    Click({144, 36});
    QTest::keyClick(&View(), Qt::Key_Return);
    EXPECT_TRUE(panel->Measurements().empty());
    EXPECT_EQ(said.size(), 1u);
}

// S, points placed and nudged with the keys, Return; M the same: no mouse.
TEST_F(PanelTest, TheKeyboardAloneSetsTheScaleAndMeasures) {
    View().SetZoom(1.0);
    typed = QStringLiteral("1000");
    panel->setScaleAction->trigger();
    QTest::keyClick(&View(), Qt::Key_Space);
    QTest::keyClick(&View(), Qt::Key_Space);
    for (int i = 0; i < 10; ++i) QTest::keyClick(&View(), Qt::Key_Right, Qt::ControlModifier);  // 100 px
    QTest::keyClick(&View(), Qt::Key_Return);
    ASSERT_TRUE(panel->Scales().page.has_value());
    // 100 screen pixels at 100 % are 75 pt, 26.458 mm: exactly, as no pointer rounded them.
    EXPECT_NEAR(panel->Scales().page->ratio, 1000 / (75 * kMmPerPoint), 1e-9);

    panel->measureAction->trigger();
    QTest::keyClick(&View(), Qt::Key_Space);
    QTest::keyClick(&View(), Qt::Key_Space);
    for (int i = 0; i < 5; ++i) QTest::keyClick(&View(), Qt::Key_Down, Qt::ControlModifier);  // 50 px
    QTest::keyClick(&View(), Qt::Key_Return);
    ASSERT_EQ(panel->Measurements().size(), 1u);
    EXPECT_NEAR(panel->Measurements()[0].measured.value, 500, 1e-6);
}

TEST_F(PanelTest, TheScaleIsThereAgainWhenTheDrawingIsReopened) {
    SetScaleBetween({36, 72}, {108, 72}, QStringLiteral("1:20"));
    Make();
    ASSERT_TRUE(panel->Scales().page.has_value());
    EXPECT_DOUBLE_EQ(panel->Scales().page->ratio, 20);
}

TEST_F(PanelTest, TheRulerEntryIsTheDimensionAndThePaperDistance) {
    SetScaleBetween({36, 72}, {108, 72}, QStringLiteral("6000"));
    const std::optional<drawing::RulerEntry> at100 = panel->RulerEntryForPrint({});
    ASSERT_TRUE(at100.has_value());
    EXPECT_EQ(QString::fromStdU16String(at100->dimension), QStringLiteral("6000"));
    EXPECT_NEAR(at100->actualMm, 25.4, ClickMm());
    EXPECT_NE(QString::fromStdU16String(at100->comment).indexOf(QStringLiteral("plan.pdf")), -1);
    const std::optional<drawing::RulerEntry> fitted = panel->RulerEntryForPrint(QStringLiteral("A3"));
    ASSERT_TRUE(fitted.has_value());
    EXPECT_GT(fitted->actualMm, at100->actualMm);  // a small page printed fit to A3 grows
    EXPECT_NE(QString::fromStdU16String(fitted->comment).indexOf(QStringLiteral("A3")), -1);
}

// The copy carries the scale and the measurement as PDF objects another
// reader finds; the original stays byte for byte.
TEST_F(PanelTest, ScalesAndMeasurementsGoIntoACopy) {
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty()) GTEST_SKIP() << "qpdf is not installed";
    const std::string original = testsupport::ReadFile(path.toStdString());
    SetScaleBetween({36, 72}, {108, 72}, QStringLiteral("1:100"));
    panel->measureAction->trigger();
    Click({72, 36});
    Click({144, 36});
    QTest::keyClick(&View(), Qt::Key_Return);
    const QString copy = dir.filePath(QStringLiteral("plan-scaled.pdf"));
    panel->askSaveName = [&](const QString &, const QString &) { return copy; };
    panel->SaveScalesIntoCopy();
    ASSERT_TRUE(said.empty()) << said.front();
    QProcess show;
    show.start(qpdf, {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), copy, QStringLiteral("-")});
    ASSERT_TRUE(show.waitForFinished(10000));
    const QByteArray objects = show.readAllStandardOutput();
    EXPECT_TRUE(objects.contains("/Measure")) << objects.left(2000).toStdString();
    EXPECT_TRUE(objects.contains("/VP"));
    EXPECT_TRUE(objects.contains("/Line"));
    EXPECT_EQ(testsupport::ReadFile(path.toStdString()), original);
}

// A PDF whose page carries its scale in a viewport opens with it, says so,
// and measures with it.
// A scale area given its scale as Set Scale does: the area left empty, then
// two clicks and the dimension (or a scale) typed; the page's scale stays.
struct AreaScaleCase {
    const char *name;
    std::optional<QString> second;  // the answer after the two clicks; none: cancelled
    double ratio;                   // 0: no area made
};

class AreaFromDimension : public PanelTest, public ::testing::WithParamInterface<AreaScaleCase> {};

TEST_P(AreaFromDimension, TwoClicksAndTheDimensionGiveTheAreaItsScale) {
    const AreaScaleCase &c = GetParam();
    View().SetZoom(2.0, QPointF(View().PageToView({72, 72})));
    answers = {QString(), c.second};
    panel->scaleAreaAction->trigger();
    Click({20, 20});
    Click({130, 120});
    EXPECT_TRUE(panel->setScaleAction->isChecked()) << "the two clicks come next";
    EXPECT_TRUE(panel->Scales().areas.empty());
    Click({36, 72});
    Click({108, 72});
    QTest::keyClick(&View(), Qt::Key_Return);
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(panel->scaleAreaAction->isChecked()) << "back to drawing areas";
    EXPECT_FALSE(panel->Scales().page.has_value()) << "the page's own scale is not set";
    if (c.ratio == 0) {
        EXPECT_TRUE(panel->Scales().areas.empty());
        return;
    }
    ASSERT_EQ(panel->Scales().areas.size(), 1u) << (said.empty() ? "" : said.back());
    const drawing::ScaleArea &area = panel->Scales().areas[0];
    EXPECT_NEAR(area.scale.ratio, c.ratio, c.ratio * ClickMm() / 25.4 * 1.01);
    // The rectangle drawn, in paper mm from the bottom-left corner (the page is 144 pt high).
    const double pixelMm = View().PointsPerPixel() * kMmPerPoint;
    EXPECT_NEAR(area.rect.left, 20 * kMmPerPoint, pixelMm);
    EXPECT_NEAR(area.rect.right, 130 * kMmPerPoint, pixelMm);
    EXPECT_NEAR(area.rect.bottom, 24 * kMmPerPoint, pixelMm);
    EXPECT_NEAR(area.rect.top, 124 * kMmPerPoint, pixelMm);
    // A later Set Scale sets the page's scale again, not another area.
    SetScaleBetween({36, 72}, {108, 72}, QStringLiteral("1:100"));
    EXPECT_EQ(panel->Scales().areas.size(), 1u);
    ASSERT_TRUE(panel->Scales().page.has_value());
    EXPECT_DOUBLE_EQ(panel->Scales().page->ratio, 100);
}

INSTANTIATE_TEST_SUITE_P(Answers, AreaFromDimension,
                         ::testing::Values(AreaScaleCase{"dimension", QStringLiteral("1270"), 50},
                                           AreaScaleCase{"dimension_in_metres", QStringLiteral("5.08m"), 200},
                                           AreaScaleCase{"scale_typed", QStringLiteral("1:20"), 20},
                                           AreaScaleCase{"cancelled", std::nullopt, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PanelTest, AScaleTheDrawingCarriesIsUsed) {
    // 1:100 in metres: a point of paper (25.4 / 72 mm) is 0.0352777... m drawn.
    const std::string vp = "/VP [" + minipdf::Viewport("0 0 288 144", "m", 25.4 / 72 * 100 / 1000) + "]";
    testsupport::WriteFile(path.toStdString(), minipdf::Pdf({{"0 0 288 144", 0, vp, "0 G 36 72 m 108 72 l S"}}));
    Make();
    ASSERT_EQ(panel->Scales().areas.size(), 1u);
    EXPECT_NEAR(panel->Scales().areas[0].scale.ratio, 100, 1e-9);
    EXPECT_NE(panel->ScaleText().indexOf(QStringLiteral("as the drawing carries it")), -1)
        << panel->ScaleText().toStdString();
    panel->measureAction->trigger();
    View().SetZoom(2.0, QPointF(View().PageToView({72, 72})));
    Click({36, 72});
    Click({108, 72});
    QTest::keyClick(&View(), Qt::Key_Return);
    ASSERT_EQ(panel->Measurements().size(), 1u) << (said.empty() ? "" : said.back());
    EXPECT_NEAR(panel->Measurements()[0].measured.value, 2540, 100 * ClickMm());
}

// An encrypted PDF: the password is asked again after a wrong one, and the
// drawing opens with the right one; giving up opens nothing and says nothing.
TEST_F(PanelTest, AnEncryptedDrawingAsksUntilThePasswordIsRight) {
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty()) GTEST_SKIP() << "qpdf is not installed";
    const QString locked = dir.filePath(QStringLiteral("locked.pdf"));
    ASSERT_EQ(QProcess::execute(qpdf, {QStringLiteral("--encrypt"), QStringLiteral("secret"), QStringLiteral("owner"),
                                       QStringLiteral("256"), QStringLiteral("--"), path, locked}),
              0);
    std::vector<bool> wrongBefore;
    QStringList answers = {QStringLiteral("guess"), QStringLiteral("secret")};
    panel->askPassword = [&](const QString &, bool wrong) -> std::optional<QString> {
        wrongBefore.push_back(wrong);
        if (answers.isEmpty()) return std::nullopt;
        return answers.takeFirst();
    };
    ASSERT_TRUE(panel->Open(locked));
    EXPECT_EQ(wrongBefore, (std::vector<bool>{false, true}));
    EXPECT_EQ(panel->Title(), QStringLiteral("locked.pdf – page 1 of 1"));
    wrongBefore.clear();
    EXPECT_FALSE(panel->Open(locked));  // no answers left: given up
    EXPECT_EQ(wrongBefore.size(), 1u);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(panel->Title(), QStringLiteral("locked.pdf – page 1 of 1"));
}

const auto *const kApplication =
    ::testing::AddGlobalTestEnvironment(new testsupport::ApplicationEnvironment("drawview_panel_tests", "Tallimark"));

}  // namespace
