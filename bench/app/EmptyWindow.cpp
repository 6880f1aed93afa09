// The yardstick for the program's start: an empty main window of the same
// size, built by the same build, that ends after its first frame and prints
// the wall clock then, as the program does with its first ruler.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

class Exposed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed()) {
            window->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                const auto epoch = std::chrono::system_clock::now().time_since_epoch();
                std::printf(
                    "empty window shown (at %lld ns since the epoch)\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(epoch).count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Tools"));
    window.setCentralWidget(new QLabel(QStringLiteral("Empty")));
    window.resize(834, 560);
    (void)window.winId();  // the native window, so its first expose can be watched
    window.windowHandle()->installEventFilter(new Exposed(&window));
    window.show();
    return QApplication::exec();
}
