// The command stream that the program sends for one whole metric ruler:
// sheet set-up, then one step per graduation (tick or major graduation with
// its number, the scale command, the move, back to sheet scale), each step
// followed by a read of "$py".
#pragma once

#include <string>
#include <vector>

namespace zbench {

struct RulerStep {
    std::vector<std::string> commands;  // sent with ZLNEXECIMMEDIATE, in order
};

struct RulerStream {
    std::vector<std::string> setup;
    std::vector<RulerStep> steps;
    size_t CommandCount() const;
};

// The stream for engine scale s (metric, "Offset every second Number") as
// the ruler sheet itself sends it, recorded from a run on the engine's core.
RulerStream MakeMetricRuler(double s);

}  // namespace zbench
