// Program start shared by the program, its tests and its benchmark.
#pragma once

#include <functional>

class TfrmTallimarkMain;

// Creates every window once, the main window first, then the ruler entry
// dialog, the About box, the Manual and the Options dialog; returns the main
// window (not yet shown).
TfrmTallimarkMain *CreateTallimarkWindows();

// The program's own start: the main window and the ruler entry dialog (which
// draws the first ruler) now, the About box, the Manual and the Options
// dialog, in that order, once the main window's first frame is on screen.
// Returns the main window (not yet shown). afterFirstFrame, if given, runs
// then too, before the remaining windows are made.
TfrmTallimarkMain *StartTallimarkWindows(std::function<void()> afterFirstFrame = {});

// Creates the windows StartTallimarkWindows left for later, if it has not
// yet: whatever opens one of them calls this first.
void CreateRemainingWindows();
