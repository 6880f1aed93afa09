// Makes the screenshots of the drawing tab from the real program: a plan
// drawn at 1:100 on A3, its scale set from the 6000 dimension, three lengths
// and an area measured, the loupe over a point being placed.
//
//   QT_QPA_PLATFORM=offscreen tm_drawing_screenshots <folder>
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <optional>
#include <string>

#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "common/tools/SavePicture.h"
#include "common/tools/ToolOutputFolder.h"
#include "drawview/DrawingPanel.h"
#include "drawview/DrawingView.h"
#include "tests/drawview/DrawingFiles.h"

namespace {

constexpr double kPtPerM = 1000.0 / 100 * 72 / 25.4;  // one metre at 1:100, in points
constexpr int kWidth = 1191, kHeight = 842;           // A3 landscape
constexpr double kX0 = 140, kY0 = 260;                // the plan's bottom-left corner

std::string Num(double v) { return std::to_string(v); }

// Walls of a 12 x 8 m house with a wall at 6 m, and the dimensions of the
// front as a draughtsman writes them.
std::string PlanContent() {
    const double w = 12 * kPtPerM, h = 8 * kPtPerM, mid = kX0 + 6 * kPtPerM;
    std::string c = "0 G 4 w " + Num(kX0) + " " + Num(kY0) + " " + Num(w) + " " + Num(h) + " re S ";
    c += "2 w " + Num(mid) + " " + Num(kY0) + " m " + Num(mid) + " " + Num(kY0 + h) + " l S ";
    c += Num(mid) + " " + Num(kY0 + 3 * kPtPerM) + " m " + Num(kX0 + w) + " " + Num(kY0 + 3 * kPtPerM) + " l S ";
    const double dy = kY0 - 30;
    c += "0.5 w " + Num(kX0) + " " + Num(dy) + " m " + Num(kX0 + w) + " " + Num(dy) + " l S ";
    for (double x : {kX0, mid, kX0 + w}) c += Num(x) + " " + Num(dy - 6) + " m " + Num(x) + " " + Num(dy + 6) + " l S ";
    c += "BT /F1 11 Tf " + Num(kX0 + 3 * kPtPerM - 12) + " " + Num(dy + 4) + " Td (6000) Tj ET ";
    c += "BT /F1 11 Tf " + Num(mid + 3 * kPtPerM - 12) + " " + Num(dy + 4) + " Td (6000) Tj ET ";
    c += "BT /F1 16 Tf " + Num(kX0) + " " + Num(kY0 + h + 30) + " Td (Ground floor  1:100) Tj ET";
    return c;
}

// A point of the plan in metres from its bottom-left corner, as the view's
// page point (from the top-left of the page).
QPointF Plan(double xm, double ym) { return {kX0 + xm * kPtPerM, kHeight - (kY0 + ym * kPtPerM)}; }

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const std::optional<QString> given = common::ToolOutputFolder(argc, argv);
    if (!given) return 2;
    const QString folder = *given;
    QApplication::setApplicationName(QStringLiteral("Tallimark"));
    InitTallimarkResources();
    TfrmTallimarkMain *main = CreateTallimarkWindows();
    main->resize(1280, 760);
    main->show();
    if (!QTest::qWaitForWindowExposed(main)) return 1;

    const QString plan = folder + QStringLiteral("/plan.pdf");
    testsupport::WriteFile(plan.toStdString(), drawtest::MinimalPdf({{kWidth, kHeight, 0, PlanContent()}}));
    if (!main->OpenDrawing(plan)) return 1;
    // The tab the module made; this tool links the drawing tab's code itself,
    // so the same class, made by the module's copy of it.
    auto *panel = static_cast<drawview::DrawingPanel *>(main->DrawingTab());
    drawview::DrawingView *view = panel->View();
    panel->settingsFile = (folder + QStringLiteral("/screenshots.ini")).toStdString();
    panel->askText = [](const QString &) -> std::optional<QString> { return QStringLiteral("6000"); };
    auto at = [view](QPointF page) { return view->PageToView(page).toPoint(); };
    auto click = [&](double xm, double ym) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(Plan(xm, ym)));
    };
    // The zoom, with the page point in the middle of the view.
    auto centre = [view](double zoom, QPointF page) {
        view->SetZoom(zoom);
        const QPointF off = view->PageToView(page) - QPointF(view->viewport()->rect().center());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + int(off.x()));
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + int(off.y()));
    };
    auto settle = [&] {
        for (int i = 0; i < 100 && (view->MissingVisibleTiles() > 0 || i < 5); ++i) {
            QTest::qWait(20);
            view->viewport()->repaint();
        }
    };
    centre(1.0, Plan(6, 3));
    settle();

    // The scale from the front's first 6000, each end clicked at 400 %.
    panel->setScaleAction->trigger();
    centre(4.0, Plan(0, -30 / kPtPerM));
    click(0, -30 / kPtPerM);
    centre(4.0, Plan(6, -30 / kPtPerM));
    click(6, -30 / kPtPerM);
    QTest::keyClick(view, Qt::Key_Return);
    centre(1.0, Plan(6, 3.5));
    // Three lengths and an area.
    panel->measureAction->trigger();
    click(0, 8.6);
    click(12, 8.6);
    QTest::keyClick(view, Qt::Key_Return);
    click(12.6, 0);
    click(12.6, 8);
    QTest::keyClick(view, Qt::Key_Return);
    click(6.3, 0.4);
    click(6.3, 2.7);
    click(11.7, 2.7);
    QTest::keyClick(view, Qt::Key_Return);
    panel->areaAction->trigger();
    click(6.1, 3.1);
    click(11.9, 3.1);
    click(11.9, 7.9);
    click(6.1, 7.9);
    QTest::keyClick(view, Qt::Key_Return);
    settle();
    if (!common::SavePicture(main->grab(), folder + QStringLiteral("/drawing-measured.png"))) return 1;

    // A length being placed, with the loupe over the pointer.
    panel->measureAction->trigger();
    click(0.4, 0.4);
    QTest::mouseMove(view->viewport(), at(Plan(6.05, 2.95)));
    settle();
    if (!common::SavePicture(main->grab(), folder + QStringLiteral("/drawing-loupe.png"))) return 1;
    return 0;
}
