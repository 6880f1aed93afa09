// The ten exported C functions. They own the one engine of the process and
// its host (view window and output), guard every pointer the caller passes,
// and never let an exception cross into the caller.
#include <zepline/zepline.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "zepline/core/Engine.h"
#include "zepline/core/EngineHost.h"

namespace {

struct Instance {
    std::unique_ptr<zepline::Engine> engine;
    std::unique_ptr<zepline::EngineHost> host;
};

// Never destroyed at exit: when the program ends without ZLNTERMINATE, its
// Qt application is gone before static destructors run, and the view's
// objects must not be torn down after it.
Instance &Global() {
    static Instance *instance = new Instance;
    return *instance;
}

// Calls before ZLNRUNCHILD (or after ZLNTERMINATE) still get an engine, one
// without a window.
zepline::Engine &TheEngine() {
    Instance &i = Global();
    if (!i.engine) i.engine = std::make_unique<zepline::Engine>();
    return *i.engine;
}

template <typename F>
int Guarded(F &&f) noexcept {
    try {
        return f();
    } catch (...) {
        return 0;
    }
}

}  // namespace

extern "C" {

ZEPLINE_API ZLNHWND ZLNRUNCHILD(ZLNHWND parent, int /*option*/) {
    try {
        Instance &i = Global();
        zepline::Engine &engine = TheEngine();
        engine.SetHost(nullptr);
        i.host.reset();
        i.host = zepline::CreateViewHost(parent, engine);
        engine.SetHost(i.host.get());
        return i.host ? i.host->WindowId() : 0;
    } catch (...) {
        return 0;
    }
}

ZEPLINE_API int ZLNINITIALISE(void) {
    return Guarded([] {
        TheEngine();
        return 1;
    });
}

ZEPLINE_API int ZLNEXECIMMEDIATE(const char *command) {
    return Guarded([command] {
        zepline::Engine &engine = TheEngine();
        if (!command) {
            engine.RunQueue();
            engine.SetError("No command text");
            return 0;
        }
        return engine.Execute(command) ? 1 : 0;
    });
}

ZEPLINE_API int ZLNEXECBUFFERED(const char *command) {
    return Guarded([command] {
        if (!command) return 0;
        TheEngine().Queue(command);
        return 1;
    });
}

ZEPLINE_API int ZLNGETERRORMESSAGE(char *buffer, int capacity) {
    return Guarded([buffer, capacity] {
        if (!buffer || capacity < 0) return 0;
        const std::string &message = TheEngine().ErrorMessage();
        size_t n = std::min<size_t>({message.size(), static_cast<size_t>(capacity), 511});
        std::memcpy(buffer, message.data(), n);
        buffer[n] = '\0';
        return 1;
    });
}

ZEPLINE_API int ZLNGETMACROFLOAT(const char *name, double *value) {
    return Guarded([name, value] {
        if (!name || !value) return 0;
        double v = 0;
        if (!TheEngine().GetVariable(name, v)) return 0;
        *value = v;
        return 1;
    });
}

ZEPLINE_API int ZLNSETMACRODEF(const char *name, const char *definition) {
    return Guarded([name, definition] {
        if (!name || !*name) return 0;
        TheEngine().SetMacro(name, definition ? definition : "");
        return 1;
    });
}

ZEPLINE_API int ZLNSETPRINTER(const char *driver, const char *device, const char *port, const ZLNDEVMODE *devmode) {
    return Guarded([=] { return TheEngine().SetPrinter(driver, device, port, devmode) ? 1 : 0; });
}

ZEPLINE_API int ZLNIDLEACTION(uint32_t /*unused*/) {
    return Guarded([] {
        Instance &i = Global();
        zepline::Engine &engine = TheEngine();
        engine.RunQueue();
        if (i.host) i.host->Idle();
        return 1;
    });
}

ZEPLINE_API int ZLNTERMINATE(void) {
    return Guarded([] {
        Instance &i = Global();
        if (i.host) i.host->Shutdown();
        if (i.engine) i.engine->SetHost(nullptr);
        i.host.reset();
        i.engine.reset();
        return 1;
    });
}

}  // extern "C"
