#include <dlfcn.h>

#include "drawing/Module.h"
#include "platform/AppPath.h"
#include "settings/Config.h"

namespace drawing::module {

namespace {

constexpr const char *kFileName = "libtallimark_drawing.so";

struct Loaded {
    const Api *api = nullptr;
    std::string error;
};

Loaded Open() {
    // By the program's own folder, as its run path says (the build tree keeps
    // the module beside it, an install in lib/tallimark): a dlopen by bare name
    // would search the run path of whoever calls it, which a sanitizer's
    // interceptor changes.
    const std::string folder = platform::ExecutableDir();
    void *handle = nullptr;
    std::string why;
    for (const std::string &path : {folder + kFileName, folder + "../lib/tallimark/" + kFileName}) {
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle) break;
        const char *said = dlerror();
        // The first reason is the one to tell, unless only the build tree's name is missing.
        if (why.empty() || why.find("No such file") != std::string::npos) why = said ? said : path;
    }
    if (!handle) return {nullptr, "cannot load the drawing module (" + why + ")"};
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
