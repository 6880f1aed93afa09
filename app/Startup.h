// Program start shared by the program, its tests and its benchmark.
#pragma once

#include <functional>

class TfrmTallimarkMain;
class TfrmScaleRuleEntry;
class TAboutBox;
class TfrmManual;
class TfrmOptions;

// The program's composition: the settings object (g_config) first, then the
// main window, which connects the engine (g_zln) on its drawing panel and
// starts it, then the forms, each handed what it uses. The form globals
// (frmScaleRuleEntry, AboutBox, frmManual, frmOptions) point at what is made.

// The settings and the main window with its engine connection, no other
// window (tests of the main window alone).
TfrmTallimarkMain *CreateMainWindow();

// Creates every window once, the main window first, then the ruler entry
// dialog, the About box, the Manual and the Options dialog; returns the main
// window (not yet shown).
TfrmTallimarkMain *CreateTallimarkWindows();

// The program's own start: the main window and the ruler entry dialog (which
// draws the first ruler) now, the entry dialog's controls, the About box, the
// Manual and the Options dialog, in that order, once the main window's first
// frame is on screen.
// Returns the main window (not yet shown). afterFirstFrame, if given, runs
// then too, before the remaining windows are made.
TfrmTallimarkMain *StartTallimarkWindows(std::function<void()> afterFirstFrame = {});

// Creates the windows StartTallimarkWindows left for later, if it has not
// yet: whatever opens one of them calls this first.
void CreateRemainingWindows();

// The windows the last start made, for the main window that opens them; the
// About box, the Manual and Options are made first if the start left them
// for later. Null when none was made (a main window made alone) or it is gone.
TfrmScaleRuleEntry *StartedEntryDialog();
TAboutBox *StartedAboutBox();
TfrmManual *StartedManual();
TfrmOptions *StartedOptions();
