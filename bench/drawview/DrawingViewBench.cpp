// The drawing view's speed and memory on large PDF pages, offscreen:
//   QT_QPA_PLATFORM=offscreen bench_drawview
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "drawview/DrawingDocument.h"
#include "drawview/DrawingView.h"
#include "drawview/TileCache.h"
#include "tests/drawview/DrawingFiles.h"

namespace {

using drawview::DrawingDocument;
using drawview::DrawingView;

// A dense plan: a grid of lines every 5 pt and a few hundred texts.
std::string DensePage(int width, int height) {
    std::string c = "0 G 0.3 w ";
    for (int x = 0; x < width; x += 5)
        c += std::to_string(x) + " 0 m " + std::to_string(x) + " " + std::to_string(height) + " l ";
    for (int y = 0; y < height; y += 5)
        c += "0 " + std::to_string(y) + " m " + std::to_string(width) + " " + std::to_string(y) + " l ";
    c += "S ";
    for (int y = 40; y < height; y += 120)
        for (int x = 40; x < width; x += 200)
            c += "BT /F1 9 Tf " + std::to_string(x) + " " + std::to_string(y) + " Td (Room 12.34 m2) Tj ET ";
    return c;
}

QString WritePdf(const QTemporaryDir &dir, const char *name, int width, int height, int pages) {
    std::vector<drawtest::PdfPage> list(static_cast<std::size_t>(pages), {width, height, 0, DensePage(width, height)});
    const QString path = dir.filePath(QString::fromLatin1(name));
    testsupport::WriteFile(path.toStdString(), drawtest::MinimalPdf(list));
    return path;
}

void Settle(DrawingView &view) {
    QElapsedTimer waited;
    waited.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        view.viewport()->repaint();
    } while (view.MissingVisibleTiles() > 0 && waited.elapsed() < 30000);
}

long StatusKb(const char *field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == field) {
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// The view shown at size with the file's first page; false when it cannot be opened.
bool Show(DrawingView &view, const QString &path, QSize size) {
    drawview::OpenStatus status = drawview::OpenStatus::Ok;
    std::shared_ptr<DrawingDocument> doc = DrawingDocument::Open({path, {}, 0}, status);
    view.resize(size);
    view.show();
    view.SetDocument(doc, 0);
    return doc != nullptr;
}

// Open to the first page shown whole, every visible tile drawn.
void BM_OpenA1To20PagesFirstShown(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = WritePdf(dir, "a1.pdf", 1684, 2384, 20);
    for (auto _ : state) {
        DrawingView view;
        if (!Show(view, path, QSize(1280, 800))) state.SkipWithError("not opened");
        Settle(view);
    }
}
BENCHMARK(BM_OpenA1To20PagesFirstShown)->Unit(benchmark::kMillisecond)->Iterations(5);

// One repaint of the window after a 20-pixel pan, the tiles already made.
void BM_RepaintWhilePanning(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = WritePdf(dir, "a0.pdf", 2384, 3370, 1);
    DrawingView view;
    if (!Show(view, path, QSize(1920, 1080))) state.SkipWithError("not opened");
    view.SetZoom(static_cast<double>(state.range(0)) / 100.0);
    QScrollBar *h = view.horizontalScrollBar();
    const int start = h->value();
    for (int step = 0; step <= 10; ++step) {  // tiles of the whole way made first
        h->setValue(start + step * 20);
        Settle(view);
    }
    int step = 0;
    for (auto _ : state) {
        h->setValue(start + (step++ % 10) * 20);
        view.viewport()->repaint();
    }
}
BENCHMARK(BM_RepaintWhilePanning)->Arg(25)->Arg(100)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);

// The loupe's own picture, made on the tile thread: the dense A0 page under
// the pointer drawn at four times the zoom, 160 x 160 pixels (a device pixel
// ratio of 1), at the middle of the page.
void BM_LoupePicture(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = WritePdf(dir, "a0.pdf", 2384, 3370, 1);
    drawview::OpenStatus status = drawview::OpenStatus::Ok;
    const std::shared_ptr<DrawingDocument> doc = DrawingDocument::Open({path, {}, 0}, status);
    if (!doc) {
        state.SkipWithError("not opened");
        return;
    }
    const double scale = static_cast<double>(state.range(0)) / 100.0 * DrawingView::kPixelsPerPointAt100 * 4;
    const QSize scaledPage(int(std::ceil(2384 * scale)), int(std::ceil(3370 * scale)));
    const QRect clip(QPoint(scaledPage.width() / 2, scaledPage.height() / 2), QSize(160, 160));
    for (auto _ : state) benchmark::DoNotOptimize(doc->Render(0, scaledPage, clip));
}
BENCHMARK(BM_LoupePicture)->Arg(25)->Arg(100)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);

// The process's memory after panning an A0 page at the highest zoom.
void BM_MemoryAtHighestZoomA0(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = WritePdf(dir, "a0.pdf", 2384, 3370, 1);
    for (auto _ : state) {
        DrawingView view;
        if (!Show(view, path, QSize(1920, 1080))) state.SkipWithError("not opened");
        view.SetZoom(DrawingView::kMaxZoom);
        for (int step = 0; step < 60; ++step) {
            view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + 900);
            view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 500);
            Settle(view);
        }
        state.counters["rss_MB"] = double(StatusKb("VmRSS:")) / 1024;
        state.counters["peak_rss_MB"] = double(StatusKb("VmHWM:")) / 1024;
        state.counters["tiles_MB"] = double(view.Tiles()->BytesHeld()) / (1024 * 1024);
    }
}
BENCHMARK(BM_MemoryAtHighestZoomA0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
