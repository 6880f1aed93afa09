// Program start shared by the program, its tests and its benchmark.
#pragma once

class TfrmTallimarkMain;

// Creates every window once, the main window first, then the ruler entry
// dialog, the About box, the Manual and the Options dialog; returns the main
// window (not yet shown).
TfrmTallimarkMain *CreateTallimarkWindows();
