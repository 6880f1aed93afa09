#include <dlfcn.h>

#include "drawing/Module.h"
#include "settings/Config.h"

namespace drawing::module {

namespace {

constexpr const char *kFileName = "libtallimark_drawing.so";

struct Loaded {
    const Api *api = nullptr;
    std::string error;
};

Loaded Open() {
    // dlopen called from the program searches the program's own run path:
    // its folder (the build tree) and lib/tallimark beside it (installed).
    void *handle = dlopen(kFileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = dlerror();
        return {nullptr, std::string("cannot load the drawing module (") + (why ? why : kFileName) + ")"};
    }
    using Entry = const Api *(*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "tallimark_drawing_module"));
    const Api *api = entry ? entry() : nullptr;
    if (!api || !api->attach || !api->makePanel || !api->open || !api->title || !api->view || !api->measure ||
        !api->rulerEntry) {
        dlclose(handle);
        return {nullptr, std::string("cannot load the drawing module (") + kFileName + " has no drawing entry)"};
    }
    return {api, {}};
}

}  // namespace

const Api *Load(std::string &error) {
    static const Loaded loaded = Open();
    if (!loaded.api) {
        error = loaded.error;
        return nullptr;
    }
    loaded.api->attach(g_config, [](const platform::MessageRequest &r) { return platform::ShowMessage(r); });
    return loaded.api;
}

}  // namespace drawing::module
