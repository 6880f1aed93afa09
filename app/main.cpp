// Program start: the application, its windows in order, the event loop.
#include <QApplication>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QHashFunctions>
#include <QIcon>
#include <QLocale>

#include <exception>
#include <stdexcept>

#include "app/FirstRulerCheck.h"
#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "cli/Run.h"
#include "platform/MessageBox.h"
#include "units/NumberFormat.h"

namespace {

// An exception that ends an event handler is shown and the program goes on,
// as the standard exception display does.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &e) {
            platform::ShowStandardError(e);
        } catch (...) {
            platform::ShowStandardError(std::runtime_error("Unknown error"));
        }
        return false;
    }
};

// True when the program could find no session bus: none named and none at
// the usual place of a desktop session.
bool NoSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() || !QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

}  // namespace

int main(int argc, char **argv) {
    // Qt's PDF writer lists a file's fonts in hash order: with the usual
    // random seed the same ruler gives different bytes in every run.
    QHashSeed::setDeterministicGlobalSeed();
    // Decided before any application object exists: the command line makes
    // no widget application and needs no display.
    if (cli::WantsCommandLine(argc, argv)) return cli::Main(argc, argv);
    QElapsedTimer started;
    started.start();
    // With no session bus (a bare X server, a container) the toolkit's start
    // would spawn a bus launcher that fails after a long search; say there is
    // none until the first frame is on screen, then put the environment back
    // for the programs this one opens.
    const bool noBus = NoSessionBus();
    if (noBus) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    auto busBack = [noBus] {
        if (noBus) qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    };
    TApplication application(argc, argv);
    // Lengths shown to the user follow the locale's decimal separator; the
    // numbers in engine commands are written without it.
    units::SetDecimalSeparator(QLocale().decimalPoint().toStdString());
    try {
        QApplication::setApplicationName(QStringLiteral("Tallimark"));
        // Lets the desktop match the window to its installed entry and icon.
        QGuiApplication::setDesktopFileName(QStringLiteral("example.tallimark.Tallimark"));
        InitTallimarkResources();
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/tallimark.svg")));
        TfrmTallimarkMain *main = StartTallimarkWindows(busBack);
        main->show();
        if (app::firstruler::Requested()) app::firstruler::ExitWhenShown(main, started);
        return QApplication::exec();
    } catch (const std::exception &e) {
        platform::ShowStandardError(e);
    } catch (...) {
        platform::ShowStandardError(std::runtime_error("Unknown error"));
    }
    // Only a start-up that failed gets here: the caller must be able to tell.
    return 1;
}
