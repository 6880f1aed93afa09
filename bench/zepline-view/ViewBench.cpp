// Run: bench_zepline_view (sets the offscreen platform itself when no other is chosen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QToolBar>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "zepline/core/Engine.h"
#include "zepline/view/Fonts.h"
#include "zepline/view/SheetPrinter.h"
#include "zepline/view/SheetRenderer.h"
#include "zepline/view/SheetView.h"

namespace {

using zepline::DisplayList;
using zepline::Engine;
namespace view = zepline::view;

constexpr double kScale = 2500;
constexpr int kWidth = 1920, kHeight = 1080;

// The metric ruler at 1:2500, every major graduation numbered (the heaviest
// sheet the program draws), and the same primitives as plain geometry.
struct Ruler {
    std::vector<std::string> commands;
    struct Line {
        double x1, y1, x2, y2;
    };
    struct Text {
        double x, y;
        std::string text;
    };
    std::vector<Line> lines;
    std::vector<Text> texts;
};

const Ruler &TheRuler() {
    static const Ruler ruler = [] {
        Ruler r;
        r.commands = {"%NWP%PS4%ORP", "SC1;", "LC20;20;M"};
        char scale[64];
        std::snprintf(scale, sizeof scale, "SC1=%lf;", kScale);
        double y = 20.0;
        for (long p = 0; y <= 285; p += 100) {
            if (p % 1000 == 0) {
                char text[96];
                std::snprintf(text, sizeof text, "TF`Arial`PTCSS8;A90;`%ld`", p / 1000);
                for (const char *c : {"X8D", "X2M", static_cast<const char *>(text), "X-10M"}) r.commands.push_back(c);
                r.lines.push_back({20, y, 28, y});
                r.texts.push_back({30, y, std::to_string(p / 1000)});
            } else if (p % 500 == 0) {
                r.commands.push_back("X3D");
                r.commands.push_back("X-3M");
                r.lines.push_back({20, y, 23, y});
            }
            r.commands.push_back(scale);
            r.commands.push_back("Y100M");
            r.commands.push_back("SC1;");
            y += 100 / kScale;
        }
        return r;
    }();
    return ruler;
}

Engine &RulerEngine() {
    static Engine *engine = [] {
        auto *e = new Engine;
        for (const std::string &c : TheRuler().commands)
            if (!e->Execute(c)) std::fprintf(stderr, "refused %s: %s\n", c.c_str(), e->ErrorMessage().c_str());
        return e;
    }();
    return *engine;
}

// The whole A4 page in a 1920 x 1080 view, as after "zoom to page".
view::SheetMapping PageInView() {
    view::SheetMapping m;
    m.pxPerMm = kHeight * 0.92 / 297.0;
    m.originX = kWidth / 2.0 - 105 * m.pxPerMm;
    m.originY = kHeight / 2.0 + 148.5 * m.pxPerMm;
    return m;
}

void Paper(QPainter &p, const view::SheetMapping &m) {
    view::PaintDeskAndPaper(p, QRect(0, 0, kWidth, kHeight), m, zepline::Page{});
}

// One repaint of the view as the window makes it: desk and paper, then the
// display list through the renderer.
void PaintFrame(QImage &image, view::SheetRenderer &renderer, const DisplayList &list, const view::SheetMapping &m) {
    QPainter p(&image);
    Paper(p, m);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.Paint(p, list, m, QRectF(0, 0, kWidth, kHeight), view::RenderTarget::Screen);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
}

void Counters(benchmark::State &state) {
    const DisplayList &list = RulerEngine().Display();
    state.counters["lines"] = static_cast<double>(list.lines.size());
    state.counters["texts"] = static_cast<double>(list.texts.size());
}

// The engine's repaint: display list through the renderer, caches warm (as
// every repaint after the first at one zoom).
void BM_Repaint_Engine(benchmark::State &state) {
    const DisplayList &list = RulerEngine().Display();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    view::SheetRenderer renderer;
    const view::SheetMapping m = PageInView();
    for (auto _ : state) {
        PaintFrame(image, renderer, list, m);
    }
    Counters(state);
}
BENCHMARK(BM_Repaint_Engine)->Unit(benchmark::kMillisecond);

// Where a repaint's time goes: the desk and paper alone, the lines alone,
// the texts alone.
void BM_Repaint_Part(benchmark::State &state) {
    const int part = static_cast<int>(state.range(0));
    DisplayList list = RulerEngine().Display();
    if (part == 1) list.texts.clear();
    if (part == 2) list.lines.clear();
    if (part == 0) {
        list.lines.clear();
        list.texts.clear();
    }
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    view::SheetRenderer renderer;
    const view::SheetMapping m = PageInView();
    for (auto _ : state) {
        PaintFrame(image, renderer, list, m);
    }
    state.SetLabel(part == 0 ? "paper only" : part == 1 ? "lines only" : "texts only");
}
BENCHMARK(BM_Repaint_Part)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The first repaint after a new drawing in which every text is new: all
// texts laid out again (fonts and glyph caches stay warm, as in the window).
void BM_Repaint_Engine_NewDrawing(benchmark::State &state) {
    const DisplayList &list = RulerEngine().Display();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    view::SheetRenderer renderer;
    const view::SheetMapping m = PageInView();
    for (auto _ : state) {
        renderer.ForgetLayouts();
        PaintFrame(image, renderer, list, m);
    }
    Counters(state);
}
BENCHMARK(BM_Repaint_Engine_NewDrawing)->Unit(benchmark::kMillisecond);

// The very first repaint of a new renderer: fonts made at the view's sizes
// and glyphs rasterised for the first time, texts laid out.
void BM_Repaint_Engine_Cold(benchmark::State &state) {
    const DisplayList &list = RulerEngine().Display();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const view::SheetMapping m = PageInView();
    for (auto _ : state) {
        view::SheetRenderer renderer;
        PaintFrame(image, renderer, list, m);
    }
    Counters(state);
}
BENCHMARK(BM_Repaint_Engine_Cold)->Unit(benchmark::kMillisecond);

// A zoom step: a new scale every frame, so glyph runs are rescaled each time.
void BM_Repaint_Engine_Zooming(benchmark::State &state) {
    const DisplayList &list = RulerEngine().Display();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    view::SheetRenderer renderer;
    view::SheetMapping m = PageInView();
    int frame = 0;
    for (auto _ : state) {
        m.pxPerMm = PageInView().pxPerMm * (1.0 + 0.001 * (++frame % 50));
        PaintFrame(image, renderer, list, m);
    }
    Counters(state);
}
BENCHMARK(BM_Repaint_Engine_Zooming)->Unit(benchmark::kMillisecond);

// The engine's window as a whole: toolbar and canvas, cache dropped, so
// every frame renders the sheet again.
void BM_Repaint_Window(benchmark::State &state) {
    Engine &engine = RulerEngine();
    QWidget parent;
    parent.resize(kWidth, kHeight + 40);
    view::SheetView window(engine, &parent);
    window.resize(parent.size());
    parent.show();
    window.Canvas()->ZoomPage();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.Canvas()->DropCache();
        window.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["canvas_w"] = window.Canvas()->width();
    state.counters["canvas_h"] = window.Canvas()->height();
}
BENCHMARK(BM_Repaint_Window)->Unit(benchmark::kMillisecond);

// The same primitives straight with QPainter: one drawLine and one rotated
// drawText each, no interpreter, no display list.
void PaintRaw(QPainter &p, const view::SheetMapping &m, double penWidthPx, double fontPointSize) {
    const Ruler &r = TheRuler();
    p.setPen(QPen(Qt::black, penWidthPx, Qt::SolidLine, Qt::FlatCap));
    for (const Ruler::Line &l : r.lines) p.drawLine(m.ToDevice(l.x1, l.y1), m.ToDevice(l.x2, l.y2));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(fontPointSize);
    p.setFont(font);
    for (const Ruler::Text &t : r.texts) {
        p.save();
        p.translate(m.ToDevice(t.x, t.y));
        p.rotate(-90);
        p.drawText(QRectF(-200, 0, 400, 400), Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(t.text));
        p.restore();
    }
}

void BM_Repaint_RawQPainter(benchmark::State &state) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const view::SheetMapping m = PageInView();
    // 8 pt at this zoom, in the image's own points.
    const double pointSize = 8 * 25.4 / 72 * m.pxPerMm * 72.0 / image.logicalDpiY();
    for (auto _ : state) {
        QPainter p(&image);
        Paper(p, m);
        p.setRenderHint(QPainter::Antialiasing);
        PaintRaw(p, m, std::max(1.0, 0.18 * m.pxPerMm), pointSize);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    Counters(state);
}
BENCHMARK(BM_Repaint_RawQPainter)->Unit(benchmark::kMillisecond);

// PDF output of the sheet, file written and committed.
void BM_Pdf_Engine(benchmark::State &state) {
    const DisplayList &list = RulerEngine().Display();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ruler.pdf"));
    const QPageLayout layout = view::PaperLayout(list.page, zepline::PrinterSetup{});
    for (auto _ : state) {
        view::SheetRenderer renderer;  // a fresh renderer: the first print, which lays out every text
        std::string message;
        if (!view::WritePdf(list, layout, file, renderer, message)) state.SkipWithError(message.c_str());
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(file).size());
    Counters(state);
}
BENCHMARK(BM_Pdf_Engine)->Unit(benchmark::kMillisecond);

// The sheet's lines and texts drawn by a raw painter into the writer.
void WriteRaw(QPdfWriter &writer) {
    writer.setResolution(1200);
    writer.setPageLayout(view::PaperLayout(zepline::Page{}, zepline::PrinterSetup{}));
    QPainter p(&writer);
    view::SheetMapping m;
    m.pxPerMm = 1200 / 25.4;
    m.originY = writer.pageLayout().fullRectPoints().height() * 1200 / 72.0;
    PaintRaw(p, m, 0.18 * m.pxPerMm, 8);
    p.end();
}

void BM_Pdf_RawQPainter(benchmark::State &state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("raw.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(file);
        WriteRaw(writer);
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(file).size());
}
BENCHMARK(BM_Pdf_RawQPainter)->Unit(benchmark::kMillisecond);

// The same two PDFs made in memory only: the drawing and the PDF writer
// alike, without the engine's safe write of the file (written beside it,
// flushed to the disk, renamed over it), which the raw writer does not do.
void BM_Pdf_EngineInMemory(benchmark::State &state) {
    const DisplayList &list = RulerEngine().Display();
    const QPageLayout layout = view::PaperLayout(list.page, zepline::PrinterSetup{});
    QByteArray pdf;
    for (auto _ : state) {
        view::SheetRenderer renderer;  // a fresh renderer: the first print, which lays out every text
        std::string message;
        if (!view::PdfBytes(list, layout, "ruler.pdf", renderer, pdf, message)) state.SkipWithError(message.c_str());
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["bytes"] = static_cast<double>(pdf.size());
    Counters(state);
}
BENCHMARK(BM_Pdf_EngineInMemory)->Unit(benchmark::kMillisecond);

void BM_Pdf_RawQPainterInMemory(benchmark::State &state) {
    QByteArray pdf;
    for (auto _ : state) {
        pdf.clear();
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        WriteRaw(writer);
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["bytes"] = static_cast<double>(pdf.size());
}
BENCHMARK(BM_Pdf_RawQPainterInMemory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    view::EnsureFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
