// Program start: the application, its windows in order, the event loop.
#include <QApplication>
#include <QElapsedTimer>
#include <QHashFunctions>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "app/FirstRulerCheck.h"
#include "app/ProgramStyle.h"
#include "app/RulerPicture.h"
#include "app/Startup.h"
#include "app/TallimarkMain.h"
#include "app/Translations.h"
#include "cli/Run.h"
#include "platform/FontStart.h"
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
            platform::ShowStandardError(
                std::runtime_error(QCoreApplication::translate("main", "Unknown error").toStdString()));
        }
        return false;
    }
};

bool Set(const char *name) {
    const char *value = std::getenv(name);
    return value && *value;
}

// Whether the platform the window would open on needs a display that is not
// there. The toolkit would end the program with an abort (and a core file);
// one line saying so is what a user can act on.
// Whether the user's runtime folder (XDG_RUNTIME_DIR) holds the named entry,
// where a desktop session keeps its display and bus sockets.
bool InRuntimeFolder(const char *name) {
    return Set("XDG_RUNTIME_DIR") && std::filesystem::exists(std::string(std::getenv("XDG_RUNTIME_DIR")) + "/" + name);
}

bool NoDisplayForTheWindow(int argc, char **argv) {
    std::string platforms;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-display") return false;  // the user names one: the toolkit judges it
        if (arg == "-platform" && i + 1 < argc) platforms = argv[i + 1];
    }
    if (platforms.empty() && Set("QT_QPA_PLATFORM")) platforms = std::getenv("QT_QPA_PLATFORM");
    if (platforms.empty()) platforms = "xcb;wayland";  // the toolkit's choice on a desktop
    const bool wayland = Set("WAYLAND_DISPLAY") || InRuntimeFolder("wayland-0");
    const bool x11 = Set("DISPLAY");
    // A list ("wayland;xcb") is tried in order: one that can open is enough.
    for (std::size_t start = 0; start <= platforms.size();) {
        std::size_t end = platforms.find(';', start);
        if (end == std::string::npos) end = platforms.size();
        const std::string_view name = std::string_view(platforms).substr(start, end - start);
        const std::string_view plugin = name.substr(0, name.find(':'));
        if (plugin.starts_with("xcb")) {
            if (x11) return false;
        } else if (plugin.starts_with("wayland")) {
            if (wayland) return false;
        } else if (!plugin.empty()) {
            return false;  // offscreen, minimal, a framebuffer ...: no display needed
        }
        start = end + 1;
    }
    return true;
}

// True when the program could find no session bus: none named and none at
// the usual place of a desktop session.
bool NoSessionBus() { return !Set("DBUS_SESSION_BUS_ADDRESS") && !InRuntimeFolder("bus"); }

}  // namespace

int main(int argc, char **argv) {
    // Qt's PDF writer lists a file's fonts in hash order: with the usual
    // random seed the same ruler gives different bytes in every run.
    QHashSeed::setDeterministicGlobalSeed();
    // Decided before any application object exists: the command line makes
    // no widget application and needs no display.
    // One argument that is no option and names an existing file is a
    // drawing to open in the window; anything else is the command line's.
    std::error_code noFile;
    const bool drawingGiven = argc == 2 && argv[1][0] != '-' && std::filesystem::is_regular_file(argv[1], noFile);
    if (!drawingGiven && cli::WantsCommandLine(argc, argv)) return cli::Main(argc, argv);
    if (NoDisplayForTheWindow(argc, argv)) {
        std::fputs("tallimark: no display to open the window on; to make rulers without one see tallimark --help\n",
                   stderr);
        return 1;
    }
    QElapsedTimer started;
    started.start();
    platform::BeginReadingFonts();  // while the toolkit connects to the display
    // With no session bus (a bare X server, a container) the toolkit's start
    // would spawn a bus launcher that fails after a long search; say there is
    // none until the first frame is on screen, then put the environment back
    // for the programs this one opens.
    const bool noBus = NoSessionBus();
    if (noBus) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    auto busBack = [noBus] {
        if (noBus) qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    };
    // The engine's view is a native window, and with it each of its
    // ancestors; their siblings need not be: every native window costs the
    // first frame round trips to the display server.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    TApplication application(argc, argv);
    app::UseProgramStyle();  // before the first widget
    // Before the first window: the forms translate their texts as they are made.
    app::InstallTranslators(application);
    // Lengths shown to the user follow the locale's decimal separator; the
    // numbers in engine commands are written without it.
    units::SetDecimalSeparator(QLocale().decimalPoint().toStdString());
    try {
        QApplication::setApplicationName(QStringLiteral("Tallimark"));
        // Lets the desktop match the window to its installed entry and icon.
        QGuiApplication::setDesktopFileName(QStringLiteral("example.tallimark.Tallimark"));
        InitTallimarkResources();
        QApplication::setWindowIcon(app::ProgramIcon());
        platform::AwaitFonts();
        TfrmTallimarkMain *main = StartTallimarkWindows(busBack);
        main->show();
        if (drawingGiven) main->OpenDrawing(QString::fromLocal8Bit(argv[1]));
        if (app::firstruler::Requested()) app::firstruler::ExitWhenShown(main, started);
        return QApplication::exec();
    } catch (const std::exception &e) {
        platform::ShowStandardError(e);
    } catch (...) {
        platform::ShowStandardError(
            std::runtime_error(QCoreApplication::translate("main", "Unknown error").toStdString()));
    }
    // Only a start-up that failed gets here: the caller must be able to tell.
    return 1;
}
