// The print server's client library, opened at the first request to the
// print server instead of at start: a run that never prints or lists printers
// maps neither it nor what it brings (Kerberos, TLS, service discovery).
// Callers use the same functions through the table: cups->cupsGetNamedDest(...).
#pragma once

#include <cups/cups.h>
#include <cups/pwg.h>

#include <string>

namespace cupslib {

// Every function of the library the program and the engine call.
#define CUPSLIB_FUNCTIONS(X)   \
    X(cupsAddOption)           \
    X(cupsCancelJob2)          \
    X(cupsCopyDestInfo)        \
    X(cupsCreateJob)           \
    X(cupsDoRequest)           \
    X(cupsFindDestDefault)     \
    X(cupsFindDestReady)       \
    X(cupsFinishDocument)      \
    X(cupsFreeDestInfo)        \
    X(cupsFreeDests)           \
    X(cupsFreeOptions)         \
    X(cupsGetDestMediaByName)  \
    X(cupsGetDestMediaDefault) \
    X(cupsGetDests2)           \
    X(cupsGetNamedDest)        \
    X(cupsGetOption)           \
    X(cupsLastError)           \
    X(cupsLastErrorString)     \
    X(cupsServer)              \
    X(cupsStartDocument)       \
    X(cupsWriteRequestData)    \
    X(httpAddrFreeList)        \
    X(httpAddrGetList)         \
    X(httpAddrLength)          \
    X(httpAssembleURIf)        \
    X(ippAddString)            \
    X(ippDelete)               \
    X(ippErrorString)          \
    X(ippFindAttribute)        \
    X(ippGetCount)             \
    X(ippGetString)            \
    X(ippNewRequest)           \
    X(ippPort)                 \
    X(pwgFormatSizeName)       \
    X(pwgMediaForLegacy)       \
    X(pwgMediaForPPD)          \
    X(pwgMediaForPWG)          \
    X(pwgMediaForSize)

struct Functions {
#define CUPSLIB_MEMBER(name) decltype(&::name) name = nullptr;
    CUPSLIB_FUNCTIONS(CUPSLIB_MEMBER)
#undef CUPSLIB_MEMBER
};

// The library's functions, opened once for the whole run (safe from any
// thread); null when it cannot be opened, and then *why says so:
// "cannot load the print server's client library (libcups.so.2: cannot open
// shared object file: No such file or directory)".
const Functions *Load(std::string *why = nullptr);

// The same from the named file, opened afresh each call (for the tests of a
// missing or foreign library); the library stays open for the whole run.
const Functions *LoadFrom(const char *file, Functions &into, std::string &why);

}  // namespace cupslib
