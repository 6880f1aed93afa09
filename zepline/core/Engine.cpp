#include "zepline/core/Engine.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "zepline/core/EngineHost.h"
#include "zepline/core/Interpreter.h"

namespace zepline {

#ifdef PATH_MAX
static_assert(ZLN_DM_PATH_SIZE >= PATH_MAX, "a device mode must hold the longest path the system allows");
#endif

Engine::Engine() { Reset(); }
Engine::~Engine() = default;

void Engine::SetError(std::string message) {
    if (message.size() > 511) message.resize(511);
    error_ = std::move(message);
}

bool Engine::Execute(std::string_view text) {
    // Buffered texts always run first, so the order of arrival holds.
    RunQueue();
    return Interpreter(*this).Run(text);
}

void Engine::Queue(std::string_view text) { queue_.emplace_back(text); }

bool Engine::RunQueue() {
    bool ok = true;
    // Pop before running: a text that queues more (a macro) cannot loop here
    // forever on itself, and the order stays the order of arrival.
    while (!queue_.empty()) {
        std::string text = std::move(queue_.front());
        queue_.pop_front();
        if (!Interpreter(*this).Run(text)) ok = false;
    }
    return ok;
}

bool Engine::GetVariable(std::string_view name, double &value) const {
    if (name == "$py") {
        value = drawing_.pen.y;
        return true;
    }
    if (name == "$px") {
        value = drawing_.pen.x;
        return true;
    }
    auto it = variables_.find(name);
    if (it == variables_.end()) return false;
    value = it->second;
    return true;
}

void Engine::SetMacro(std::string_view name, std::string_view definition) {
    macros_[std::string(name)] = std::string(definition);
}

bool Engine::HasMacro(std::string_view name) const { return macros_.find(name) != macros_.end(); }

bool Engine::RunMacro(std::string_view name) {
    auto it = macros_.find(name);
    if (it == macros_.end() || it->second.empty()) return true;
    // A definition may be written in double quotes; they are not part of it.
    // The program's `";"` is then a lone empty command: the click does nothing.
    std::string text = it->second;  // a copy: the macro may redefine itself
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return Execute(text);
}

namespace {
bool CopyName(const char *from, std::string &to) {
    if (!from) {
        to.clear();
        return true;
    }
    size_t n = strnlen(from, 100);
    if (n > 99) return false;
    to.assign(from, n);
    return true;
}
}  // namespace

bool Engine::SetPrinter(const char *driver, const char *device, const char *port, const ZLNDEVMODE *devmode) {
    PrinterSetup p;
    if (!device || !*device) {
        SetError("No printer name");
        return false;
    }
    if (!CopyName(driver, p.driver) || !CopyName(device, p.device) || !CopyName(port, p.port)) {
        SetError("Printer name longer than 99 characters");
        return false;
    }
    if (devmode) {
        if (devmode->size != sizeof(ZLNDEVMODE)) {
            SetError("Device mode of unknown size");
            return false;
        }
        std::memcpy(&p.devmode, devmode, sizeof(ZLNDEVMODE));
        p.devmode.paperName[ZLN_DM_NAME_SIZE - 1] = '\0';
        p.devmode.outputFile[ZLN_DM_PATH_SIZE - 1] = '\0';
        p.devmode.paperNote[ZLN_DM_NOTE_SIZE - 1] = '\0';
        // A wild factor would print a page that only looks like a true-size one.
        for (double factor : {p.devmode.correctAlong, p.devmode.correctAcross}) {
            if (factor != 0 && !(factor >= 0.9 && factor <= 1.1)) {
                SetError("Print correction must be 0.9 to 1.1");
                return false;
            }
        }
        p.hasDevmode = true;
    }
    p.set = true;
    printer_ = std::move(p);
    return true;
}

void Engine::ResetDrawing(bool clearVariables) {
    display_.NewSheet();
    drawing_ = DrawingState{};
    if (clearVariables) variables_.clear();
}

void Engine::Reset() {
    ResetDrawing(/*clearVariables=*/true);
    queue_.clear();
}

void Engine::KeepDrawing() { kept_ = KeptDrawing{display_, drawing_}; }

bool Engine::BringBackDrawing() {
    if (!kept_) return false;
    // Newer than anything shown since, so every cached picture is redrawn.
    const uint64_t revision = std::max(display_.revision, kept_->display.revision) + 1;
    display_ = std::move(kept_->display);
    display_.revision = revision;
    drawing_ = kept_->drawing;
    kept_.reset();
    return true;
}

}  // namespace zepline
