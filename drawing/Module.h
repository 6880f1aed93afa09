// The drawing module: the drawing tab and the command line's work on
// drawings, built as a library of its own (it brings libqpdf and QtPdf, and
// through them the network, TLS and Kerberos libraries) that the program opens
// at the first drawing. Start-up, rulers and files never map it. The window
// and the command line include only this header.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

class QWidget;
class TConfig;

namespace drawing::module {

enum class Status { Done, Failed, Usage };

// Points in millimetres from the page's bottom-left corner, x then y.
struct OnPage {
    std::string file;  // the name's bytes as given
    int page = 1;
    std::vector<double> xy;
};

struct MeasureQuery {
    OnPage along;
    std::optional<std::string> scale;      // typed: "1:100", "1/4\"=1'"
    std::vector<double> between;           // two points the dimension spans
    std::optional<std::string> dimension;  // for between
    int imperialItem = 0;                  // 0 feet and inches, 1 decimal feet
    int wording = 0;                       // the imperial caption's stored value
};

// What the tab asks of the window that holds it.
struct PanelHooks {
    std::function<void(const QString &title)> titleChanged;
    std::function<void(const QString &text)> statusMessage;
    std::function<void(const QString &dimension, const QString &actual, const QString &comment, int imperialItem)>
        rulerRequested;
};

struct Api {
    // The module's own copies of the settings and the message boxes answer
    // to the program's: its settings object and its message boxes (and so the
    // tests' message hook). The program calls it before the rest.
    void (*attach)(TConfig *config, platform::MessageHook message);
    QWidget *(*makePanel)(QWidget *parent, const PanelHooks &hooks);
    bool (*open)(QWidget *panel, const QString &path);
    QString (*title)(QWidget *panel);
    QWidget *(*view)(QWidget *panel);
    // The length along query.along, one line in the scale's units.
    Status (*measure)(const MeasureQuery &query, std::string &line, std::string &error);
    // The entry dialog's actual length and comment for a dimension spanning
    // two points; fit: the paper ("A3") the drawing is printed fit to, if any.
    Status (*rulerEntry)(const OnPage &between, const std::u16string &dimension, const std::optional<std::string> &fit,
                         std::u16string &actual, std::u16string &comment, std::string &error);
};

// Opens the module once (beside the program, or in its private lib folder)
// and attaches it to the program's settings object and message boxes. None,
// with "cannot load the drawing module (...)" in error, when it cannot.
const Api *Load(std::string &error);

}  // namespace drawing::module

// The module's one exported name.
extern "C" const drawing::module::Api *tallimark_drawing_module();
