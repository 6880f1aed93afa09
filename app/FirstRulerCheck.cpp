#include "app/FirstRulerCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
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
    auto *poll = new QTimer(main);
    auto started = std::make_shared<QElapsedTimer>(since);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, main, [main, poll, started, timeoutMs] {
        if (RulerShown(main)) {
            poll->stop();
            std::printf("Tallimark: first ruler shown %lld ms after start\n",
                        static_cast<long long>(started->elapsed()));
            std::fflush(stdout);
            main->ShutDownEngine();
            QCoreApplication::exit(0);
        } else if (started->elapsed() > timeoutMs) {
            poll->stop();
            std::fprintf(stderr, "Tallimark: no ruler shown within %d ms\n", timeoutMs);
            main->ShutDownEngine();
            QCoreApplication::exit(1);
        }
    });
    poll->start();
}

}  // namespace app::firstruler
