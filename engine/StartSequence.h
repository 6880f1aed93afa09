// The engine's start, named once. The main window sends it when it has made
// the connection; the command line, the benchmarks and the tests that need
// the engine as the window leaves it send the same.
#pragma once

#include <array>

namespace HOLV {
class ZLN;
}

namespace engine {

// The first command: the view shows the drawn entities.
inline constexpr const char *kStartCommand = "%SIEON";

// The reset sequence, queued (buffered) in this order: the variables cleared,
// the drawing state reset, then kResetSequence; kResetRun follow at once and
// run the queue.
inline constexpr const char *kClearVariables = "%RT";
inline constexpr const char *kResetState = "%RS+";
inline constexpr std::array<const char *, 13> kResetSequence = {
    "%PS1",  "%ORP", "sc1=100;", "%DSCLCL", "%GROF", "%SIGON%SICON", "%TH1%LC1%TE1",
    "%TM1;", "%LAR", "%LAE0;",   "AR",      "%UMM",  "%CHP"};
inline constexpr std::array<const char *, 3> kResetRun = {"WF", "%ECOF", "%CMS"};

// After the reset: the window's page, A4 portrait.
inline constexpr const char *kStartPage = "%PS4%ORP";

// The mouse buttons the window silences: each macro becomes an empty command.
inline constexpr std::array<const char *, 4> kSilencedButtons = {"RBUTTON", "MBUTTON", "SHIFTRBUTTON", "SHIFTMBUTTON"};
inline constexpr const char *kSilentMacro = "\";\"";

// The start command, the reset sequence and the start page through the
// connection, as the window sends them (the buttons are the window's own).
void StartEngine(HOLV::ZLN &zln);

}  // namespace engine
