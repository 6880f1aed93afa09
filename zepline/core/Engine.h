// The engine: its state and the command interpreter. Qt-free.
// One Engine per library instance; the C interface (zepline/api/) owns it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <zepline/zepline.h>

#include "zepline/core/DisplayList.h"

namespace zepline {

class EngineHost;
class CommandReader;

// The printer handed over by ZLNSETPRINTER (deep copies).
struct PrinterSetup {
    bool set = false;
    std::string driver, device, port;
    bool hasDevmode = false;
    ZLNDEVMODE devmode{};  // strings inside are always NUL-terminated
};

struct Pen {
    double x = 0, y = 0;  // sheet mm
};

// What a drawing reset puts back: the pen, the scale and the line and text
// styles. The start values are given here and nowhere else.
struct DrawingState {
    Pen pen;
    // SC<a>=<s>;: a sheet mm stand for s drawing units. Kept as the pair so
    // that a move of n units is n * a / s mm with one rounding (exact when
    // the division is, e.g. 100 units at SC1=100).
    double scaleSheet = 1.0;
    double scaleUnits = 1.0;
    double scale = 1.0;             // scaleUnits / scaleSheet
    int thicknessCode = 1;          // %TH1
    double lineThicknessMm = 0.18;  // its width
    LineType lineType = LineType::Solid;
    int colourCode = 1;  // %LC1
    Colour colour;       // its colour, black
    TextStyle textStyle;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // The host is not owned; nullptr (the default) makes %SD/WF no-ops and
    // the print command fail.
    void SetHost(EngineHost *host) { host_ = host; }
    EngineHost *Host() const { return host_; }

    // Runs a command text now (after the buffered queue). Returns false on
    // failure; ErrorMessage() then names what failed and where. Commands
    // before the failing one stay applied; nothing after it runs.
    bool Execute(std::string_view text);
    // Queues a command text for RunQueue (the next Execute or idle time).
    void Queue(std::string_view text);
    // Runs every queued text in order. A failing queued text sets the error
    // message and the next queued text still runs. Returns false if any failed.
    bool RunQueue();
    size_t QueuedCount() const { return queue_.size(); }

    const std::string &ErrorMessage() const { return error_; }
    void SetError(std::string message);

    // "$py", "$px" (pen in sheet mm) or a variable set with name=n;.
    bool GetVariable(std::string_view name, double &value) const;

    void SetMacro(std::string_view name, std::string_view definition);
    bool HasMacro(std::string_view name) const;
    // Runs a macro (e.g. "RBUTTON" on a click). A missing or empty macro does
    // nothing and returns true.
    bool RunMacro(std::string_view name);

    // Deep copy. Refuses (false, with a message) a missing device name, a
    // name over 99 characters or a device mode of a foreign size.
    bool SetPrinter(const char *driver, const char *device, const char *port, const ZLNDEVMODE *devmode);
    const PrinterSetup &Printer() const { return printer_; }

    const DisplayList &Display() const { return display_; }
    const Pen &PenPosition() const { return drawing_.pen; }
    // Drawing units per sheet millimetre (1 = sheet mm).
    double Scale() const { return drawing_.scale; }
    const TextStyle &CurrentTextStyle() const { return drawing_.textStyle; }

    // The drawing cleared and the pen, scale and styles at their start
    // values (%RS+); with clearVariables the variables go too (%RT).
    void ResetDrawing(bool clearVariables);
    // %PUSHD: the drawing and its drawing state kept aside (one level).
    void KeepDrawing();
    // %POPD: brings them back whole, newer than anything shown since; false
    // when nothing is kept.
    bool BringBackDrawing();
    // Everything back to start values (as %RT) and the queue emptied.
    // Macros and printer are kept.
    void Reset();

private:
    // Applies parsed commands to the state below.
    friend class CommandReader;

    EngineHost *host_ = nullptr;
    DisplayList display_;
    DrawingState drawing_;
    std::map<std::string, double, std::less<>> variables_;
    std::map<std::string, std::string, std::less<>> macros_;
    std::deque<std::string> queue_;
    // %PUSHD keeps the drawing and its drawing state here, %POPD brings them back.
    struct KeptDrawing {
        DisplayList display;
        DrawingState drawing;
    };
    std::optional<KeptDrawing> kept_;
    PrinterSetup printer_;
    std::string error_;
    int macroDepth_ = 0;
};

}  // namespace zepline
