// The program's one connection to the drawing engine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include <zepline/zepline.h>

#include "engine/CommandSink.h"
#include "engine/RefusedCommand.h"

namespace HOLV {

class ZLN : public engine::CommandSink {
public:
    // The connection's own exception type; no routine raises one.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    ZLN(ZLNHWND parent, int option, const char *logFileName);
    ~ZLN() override;
    ZLN(const ZLN &) = delete;
    ZLN &operator=(const ZLN &) = delete;

    // The reset sequence: the variables and the drawing state cleared, the
    // settings of a fresh sheet queued, then run.
    void Reset();
    // Reporting execution: a refused command is shown in the engine error dialog.
    int ExecImmediate(const char *command);
    // Probing execution: the engine's result, nothing shown.
    int ExecProbe(const char *command);
    int ExecBuffered(const char *command);

    // The command sink's verbs: reporting and probing execution, and the
    // engine's number variables.
    int Run(const char *command) override { return ExecImmediate(command); }
    int Probe(const char *command) override { return ExecProbe(command); }
    bool ReadNumber(const char *variable, double &value) override;

    // Who hears of a command ExecImmediate's engine refused instead of the
    // user in the engine error box (the command line, which has no one to
    // show a box to). Empty: the box, until the user chooses Ignore.
    std::function<void(const engine::RefusedCommand &)> OnRefused;

    ZLNHWND ChildWindow = 0;
    std::FILE *LogFile = nullptr;
    std::string LogFileName;  // a copy: the caller's text may not outlive us
    uint32_t MajorVersion = 0;
    uint32_t MinorVersion = 0;
    uint32_t BuildNumber = 0;
    uint32_t RevisionNumber = 0;
    int32_t IgnoreErrors = 0;
};

}  // namespace HOLV

extern HOLV::ZLN *g_zln;
