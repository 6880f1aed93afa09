// What the interpreter needs from the window/output side, which only the Qt
// part of the library can do. The core (Qt-free) calls these; the view part
// (zepline/view/) implements them.
//
// Life cycle: ZLNRUNCHILD creates the Engine, then the host with
// CreateViewHost(parent, engine) and registers it with Engine::SetHost.
// With parent 0 the host has no window (WindowId() == 0) but must still
// print and write PDF files; Redraw/Zoom are then no-ops. If no Qt
// application object exists yet when output is needed, the host makes do
// (e.g. creates a QGuiApplication of its own, or renders without widgets).
#pragma once

#include <memory>
#include <string>

#include <zepline/zepline.h>

namespace zepline {

class Engine;

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // The native window id of the engine's view widget; 0 without a window.
    virtual ZLNHWND WindowId() const = 0;

    // %SD: repaint the view now from engine.Display().
    virtual void Redraw() = 0;
    // WF: zoom the view to show the whole sheet.
    virtual void ZoomPage() = 0;
    // Zoom to the drawing's extents (toolbar; also the command "WE").
    virtual void ZoomExtents() = 0;

    // The print command: render engine.Display() on engine.Printer() at 1:1
    // (a CUPS queue by device name, or a PDF file when
    // devmode.outputFile is non-empty). Returns true when the job was handed
    // to the printer or the file was written; on failure fills message
    // (short, one line, e.g. "Cannot open printer \"lp0\"").
    virtual bool Print(std::string &message) = 0;

    // Called from ZLNIDLEACTION after the buffered queue has run.
    virtual void Idle() {}
    // Called from ZLNTERMINATE before the engine goes away.
    virtual void Shutdown() {}
};

// Defined by the view part (zepline/view/). parent is a Qt WId or 0.
// The engine outlives the host.
std::unique_ptr<EngineHost> CreateViewHost(ZLNHWND parent, Engine &engine);

}  // namespace zepline
