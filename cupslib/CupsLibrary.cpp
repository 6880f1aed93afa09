/*
 * Fills a table of function pointers from the client library with dlopen and dlsym, all or
 * nothing. LoadFrom does the work for a named file; Load keeps one table and one failure text in
 * static storage.
 */
#include "cupslib/CupsLibrary.h"

#include <dlfcn.h>

namespace cupslib {

const Functions *LoadFrom(const char *file, Functions &into, std::string &why) {
    const std::string prefix = "cannot load the print server's client library (";
    void *library = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char *reason = ::dlerror();
        why = prefix + (reason ? reason : file) + ")";
        return nullptr;
    }
    // Resolved into a local table first, so into stays untouched when a name is missing.
    Functions found;
#define CUPSLIB_RESOLVE(name)                                                     \
    found.name = reinterpret_cast<decltype(found.name)>(::dlsym(library, #name)); \
    if (!found.name) {                                                            \
        why = prefix + file + " has no " #name ")";                               \
        ::dlclose(library);                                                       \
        return nullptr;                                                           \
    }
    CUPSLIB_FUNCTIONS(CUPSLIB_RESOLVE)
#undef CUPSLIB_RESOLVE
    into = found;
    return &into;
}

const Functions *Load(std::string *why) {
    static Functions functions;
    static std::string reason;
    // Initialised once, so a failed load is remembered and not tried again.
    static const Functions *const ready = LoadFrom("libcups.so.2", functions, reason);
    if (!ready && why) *why = reason;
    return ready;
}

}  // namespace cupslib
