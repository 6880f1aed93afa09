#include "app/FirstRulerCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <QPointer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/TallimarkMain.h"
#include "engine/Zln.h"

namespace app::firstruler {
namespace {

// The first ruler leaves some two thousand dark pixels on the sheet at the
// window's designed size; an empty sheet leaves none.
constexpr qsizetype kRulerInk = 200;

// Dark pixels on the white sheet of the view. The sheet is found as the box of
// long white runs, so the toolbar's icons, the grey desk around the sheet and
// the sheet's shadow never count as ink.
qsizetype InkOnSheet(const QImage &grabbed) {
    const QImage image = grabbed.convertToFormat(QImage::Format_RGB32);
    constexpr int kRun = 40;
    QRect sheet;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = qGray(line[x]) >= 250 ? run + 1 : 0;
            if (run >= kRun) sheet |= QRect(x - kRun + 1, y, kRun, 1);
        }
    }
    sheet.adjust(2, 2, -2, -2);
    qsizetype dark = 0;
    for (int y = sheet.top(); y <= sheet.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = sheet.left(); x <= sheet.right(); ++x)
            if (qGray(line[x]) < 128) ++dark;
    }
    return dark;
}

// Calls back, from the event loop, after each paint of the engine's view.
class PaintWatch : public QObject {
public:
    PaintWatch(QObject *parent, std::function<void()> then) : QObject(parent), then_(std::move(then)) {}

    // The view exists once the engine has started: watch it when it does.
    void Watch() {
        if (view_ || !g_zln || g_zln->ChildWindow == 0) return;
        view_ = QWidget::find(static_cast<WId>(g_zln->ChildWindow));
        if (view_) view_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, this, then_);
        return false;
    }

private:
    std::function<void()> then_;
    QPointer<QWidget> view_;
};

}  // namespace

bool Requested() {
    const QByteArray value = qgetenv(kVariable);
    return !value.isEmpty() && value != "0";
}

bool RulerShown(TfrmTallimarkMain *main) {
    if (!main || !main->isVisible() || !main->windowHandle() || !main->windowHandle()->isExposed()) return false;
    if (!g_zln || g_zln->ChildWindow == 0) return false;
    QWidget *view = QWidget::find(static_cast<WId>(g_zln->ChildWindow));
    if (!view || !view->isVisible() || view->width() < 50 || view->height() < 50) return false;
    return InkOnSheet(view->grab().toImage()) >= kRulerInk;
}

void ExitWhenShown(TfrmTallimarkMain *main, const QElapsedTimer &since, int timeoutMs) {
    auto started = std::make_shared<QElapsedTimer>(since);
    auto *poll = new QTimer(main);
    auto check = [main, poll, started, timeoutMs] {
        if (!poll->isActive()) return;  // already decided
        // Taken before the look at the view: grabbing and counting its ink
        // costs a repaint of its own, which is the check's, not the start's.
        const auto epoch = std::chrono::system_clock::now().time_since_epoch();
        const qint64 elapsed = started->elapsed();
        if (RulerShown(main)) {
            poll->stop();
            // The wall clock too, so that a script can time the whole
            // process start from before it spawned the program.
            std::printf("Tallimark: first ruler shown %lld ms after start (at %lld ns since the epoch)\n",
                        static_cast<long long>(elapsed),
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(epoch).count()));
            std::fflush(stdout);
            main->ShutDownEngine();
            QCoreApplication::exit(0);
        } else if (started->elapsed() > timeoutMs) {
            poll->stop();
            std::fprintf(stderr, "Tallimark: no ruler shown within %d ms\n", timeoutMs);
            main->ShutDownEngine();
            QCoreApplication::exit(1);
        }
    };
    // Looked at after each paint of the engine's view (its first frame ends
    // the check at once), and on a timer for a view that never paints.
    auto *painted = new PaintWatch(main, check);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, main, [painted, check] {
        painted->Watch();
        check();
    });
    painted->Watch();
    poll->start();
}

}  // namespace app::firstruler
