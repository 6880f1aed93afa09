/*
 * Runs Reset between two immediate commands, the start page coming last.
 */
#include "engine/StartSequence.h"

#include "engine/Zln.h"

namespace engine {

void StartEngine(HOLV::ZLN &zln) {
    zln.ExecImmediate(kStartCommand);
    zln.Reset();
    zln.ExecImmediate(kStartPage);
}

}  // namespace engine
