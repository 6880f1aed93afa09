// The windowless mode: rulers from the command line, into PDF or SVG files
// or onto a printer, through the same ruler sheet, connection object and
// engine as the window, with no window and no display.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;  // refused or failed: scale too large, output not writable, printer refused
inline constexpr int kUsage = 2;   // the command line itself is wrong

// Any argument at all selects the command line; none opens the window.
bool WantsCommandLine(int argc, char **argv);

// The program's entry for the command line: makes the application object it
// needs (none for help, version and printer lists; an offscreen GUI one for
// fonts and output, chosen here before anything else runs), then Run, and
// ends the process with Run's status; in the sanitizers' builds it returns
// the status instead, after the usual taking apart.
int Main(int argc, char **argv);

// Reads the arguments (without the program name) and does what they ask.
// Expects a Qt GUI application when a ruler is to be made. out gets the
// help, version, printer list and what was made; err gets every error, one
// line each.
int Run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

}  // namespace cli
