// The application's idle hook: called once each time the event queue runs
// empty, just before the program waits for the next event.
#pragma once

#include <functional>

namespace platform {

// Replaces the hook; an empty function removes it. Needs a running Qt
// application (its event dispatcher) to be called.
void SetIdleHook(std::function<void()> hook);

}  // namespace platform
