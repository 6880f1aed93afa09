// The yardstick for the command line: a GUI application object that does
// nothing (run on the offscreen platform, as the command line needs none).
#include <QGuiApplication>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    return 0;
}
