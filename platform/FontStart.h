// The system's font configuration read ahead. Reading it (some fifty files)
// is the largest part of the first text's cost; begun on a thread of its own
// before the toolkit starts, it overlaps that start, and the first text waits
// for it instead of reading it a second time.
#pragma once

namespace platform {

// Starts the reading once; later calls do nothing.
void BeginReadingFonts();

// Waits until the reading begun is done; at once when none was begun.
// Call before the first font is asked for.
void AwaitFonts();

}  // namespace platform
