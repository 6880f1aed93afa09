/*
 * Implements the engine's C functions as a recorder: each call appends an entry to a shared list,
 * which tests read back through the fakezln functions. Immediate commands also pass a failure
 * predicate the test can set and, if they succeed, move a simulated pen whose position $px and $py
 * report. Everything lives in one static State that outlasts a test, so a test has to start with
 * Reset.
 */
#include "FakeZepline.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct State {
    std::vector<fakezln::Call> calls;
    std::function<bool(const std::string &, int)> fail;
    std::function<double()> penOverride;
    std::string error = "Unknown command";
    int immediateCount = 0;
    double scale = 1.0;
    double x = 0.0;
    double y = 0.0;
    ZLNHWND child = 0x1234;
};

State &S() {
    static State s;
    return s;
}

// Reads a number the way the engine does ("." always), advancing pos.
bool ReadNumber(const std::string &t, size_t &pos, double &out) {
    size_t start = pos;
    if (pos < t.size() && (t[pos] == '-' || t[pos] == '+')) ++pos;
    bool digits = false;
    while (pos < t.size() && (std::isdigit(static_cast<unsigned char>(t[pos])) || t[pos] == '.')) {
        digits = digits || t[pos] != '.';
        ++pos;
    }
    // A sign or dots without a digit is no number, so pos goes back to where it was. "1.2.3" is
    // consumed whole, but strtod stops at the second dot and gives 1.2.
    if (!digits) {
        pos = start;
        return false;
    }
    out = std::strtod(t.substr(start, pos - start).c_str(), nullptr);
    return true;
}

// Follows the pen through the command forms the ruler sends; other commands
// leave it alone.
void Track(const std::string &t) {
    // Works through joined commands and stops at the first form it doesn't know, keeping what was
    // applied before: at scale 1, "X5MQQ" moves x by 5 and ignores the rest.
    State &s = S();
    size_t pos = 0;
    while (pos < t.size()) {
        double v = 0, w = 0;
        if (t.compare(pos, 4, "SC1=") == 0) {
            pos += 4;
            if (ReadNumber(t, pos, v) && pos < t.size() && t[pos] == ';') {
                s.scale = v;
                ++pos;
            } else {
                return;
            }
        } else if (t.compare(pos, 4, "SC1;") == 0) {
            s.scale = 1.0;
            pos += 4;
        } else if (t.compare(pos, 2, "LC") == 0) {
            pos += 2;
            if (!ReadNumber(t, pos, v) || pos >= t.size() || t[pos] != ';') return;
            ++pos;
            if (!ReadNumber(t, pos, w) || pos >= t.size() || t[pos] != ';') return;
            ++pos;
            if (pos >= t.size() || (t[pos] != 'M' && t[pos] != 'D')) return;
            ++pos;
            // LC sets the position, while X and Y below add to it. Both divide by the scale: after
            // "SC1=2;", "LC100;50;M" puts the pen at (50, 25).
            s.x = v / s.scale;
            s.y = w / s.scale;
        } else if (t[pos] == 'X' || t[pos] == 'Y') {
            char axis = t[pos++];
            if (!ReadNumber(t, pos, v) || pos >= t.size() || (t[pos] != 'M' && t[pos] != 'D')) return;
            ++pos;
            (axis == 'X' ? s.x : s.y) += v / s.scale;
        } else {
            return;
        }
    }
}

}  // namespace

namespace fakezln {

// Assigns to the same object, so a reference obtained from Calls() stays bound and then shows an
// empty list.
void Reset() { S() = State{}; }
const std::vector<Call> &Calls() { return S().calls; }

std::vector<std::string> Immediate() {
    std::vector<std::string> out;
    for (const Call &c : S().calls)
        if (c.func == "IMMEDIATE") out.push_back(c.a);
    return out;
}

std::vector<std::string> Buffered() {
    std::vector<std::string> out;
    for (const Call &c : S().calls)
        if (c.func == "BUFFERED") out.push_back(c.a);
    return out;
}

int Count(const std::string &func) {
    int n = 0;
    for (const Call &c : S().calls) n += c.func == func;
    return n;
}

void FailWhen(std::function<bool(const std::string &, int)> predicate) { S().fail = std::move(predicate); }
void SetErrorMessage(const std::string &message) { S().error = message; }
void OverridePenY(std::function<double()> penY) { S().penOverride = std::move(penY); }
double PenX() { return S().x; }
// The override replaces the reported value; Track goes on updating y underneath.
double PenY() { return S().penOverride ? S().penOverride() : S().y; }
void SetChildWindow(ZLNHWND handle) { S().child = handle; }

}  // namespace fakezln

namespace {
void Record(const char *func, const char *a = nullptr, const char *b = nullptr, const char *c = nullptr) {
    fakezln::Call call;
    call.func = func;
    if (a) call.a = a;
    if (b) call.b = b;
    if (c) call.c = c;
    S().calls.push_back(std::move(call));
}
}  // namespace

extern "C" {

ZLNHWND ZLNRUNCHILD(ZLNHWND, int) {
    Record("RUNCHILD");
    return S().child;
}

int ZLNINITIALISE(void) {
    Record("INITIALISE");
    return 1;
}

int ZLNEXECIMMEDIATE(const char *command) {
    Record("IMMEDIATE", command ? command : "");
    // Recording and counting come before the predicate, so a command that fails or throws still
    // leaves its entry and uses up an index. It never reaches Track, so the pen stays put.
    int index = S().immediateCount++;
    std::string text = command ? command : "";
    if (S().fail && S().fail(text, index)) return 0;
    Track(text);
    return 1;
}

int ZLNEXECBUFFERED(const char *command) {
    Record("BUFFERED", command ? command : "");
    return 1;
}

int ZLNGETERRORMESSAGE(char *buffer, int capacity) {
    Record("GETERROR");
    if (!buffer || capacity <= 0) return 0;
    // strncpy adds no terminator when the error has capacity or more characters, hence the write
    // that follows. With a capacity of 511, a 2000-character error gives 511 characters and the
    // NUL at index 511.
    std::strncpy(buffer, S().error.c_str(), static_cast<size_t>(capacity));
    buffer[capacity] = '\0';  // the interface promises capacity characters plus NUL
    return 1;
}

int ZLNGETMACROFLOAT(const char *name, double *value) {
    Record("GETFLOAT", name);
    if (!name || !value) return 0;
    if (std::strcmp(name, "$py") == 0) {
        *value = fakezln::PenY();
        return 1;
    }
    if (std::strcmp(name, "$px") == 0) {
        *value = fakezln::PenX();
        return 1;
    }
    return 0;
}

int ZLNSETMACRODEF(const char *name, const char *definition) {
    Record("SETMACRODEF", name, definition);
    return 1;
}

int ZLNSETPRINTER(const char *driver, const char *device, const char *port, const ZLNDEVMODE *devmode) {
    Record("SETPRINTER", driver, device, port);
    if (devmode) {
        // Completes the entry Record has just appended, so nothing else may be recorded in
        // between.
        S().calls.back().devmode = *devmode;
        S().calls.back().hasDevmode = true;
    }
    return 1;
}

int ZLNIDLEACTION(uint32_t) {
    Record("IDLE");
    return 1;
}

int ZLNTERMINATE(void) {
    Record("TERMINATE");
    return 1;
}

}  // extern "C"
