// A recording stand-in for the engine library: the same ten C functions,
// linked instead of the real library. Tests read what was sent and script
// failures and the pen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <zepline/zepline.h>

namespace fakezln {

struct Call {
    std::string func;      // "RUNCHILD", "INITIALISE", "IMMEDIATE", "BUFFERED", "GETERROR",
                           // "GETFLOAT", "SETMACRODEF", "SETPRINTER", "IDLE", "TERMINATE"
    std::string a;         // command, variable or macro name, driver name
    std::string b;         // macro definition, device name
    std::string c;         // port name
    ZLNDEVMODE devmode{};  // copy of the device mode given to SETPRINTER (zeroed if none)
    bool hasDevmode = false;
};

// Forget every call and scripted behaviour; pen back to (0, 0), scale 1.
void Reset();
const std::vector<Call> &Calls();
// The commands sent with ZLNEXECIMMEDIATE, in order.
std::vector<std::string> Immediate();
std::vector<std::string> Buffered();
int Count(const std::string &func);

// A command for which this returns true fails (ZLNEXECIMMEDIATE returns 0).
// index counts ZLNEXECIMMEDIATE calls from 0.
void FailWhen(std::function<bool(const std::string &command, int index)> predicate);
void SetErrorMessage(const std::string &message);
// Replaces the simulated pen Y that "$py" reports.
void OverridePenY(std::function<double()> penY);

// Simulated pen (sheet millimetres) and scale, tracked from the simple
// commands "SC1=<s>;", "SC1;", "LC<x>;<y>;M|D", "X<n>M|D", "Y<n>M|D".
double PenX();
double PenY();

// Window handle ZLNRUNCHILD returns (default 0x1234).
void SetChildWindow(ZLNHWND handle);

}  // namespace fakezln
