// Printing the ruler: the scaling reminder, the printer choice handed to the
// engine, then the engine's print command. Works on the settings object and
// the engine connection; the main window's print members only call these.
#pragma once

class TPrinterSetupDialog;

namespace print {

// The "Print Ruler" button: the reminder if it is on, the printer dialog,
// and the print command; failures are shown, nothing is returned.
void PrintRuler(TPrinterSetupDialog &dialog);

// Runs the printer dialog and hands the chosen printer to the engine.
// 0 when the engine has it; 1 when cancelled or refused; 2 when the print
// system could make no printer object.
int SetUpPrinter(TPrinterSetupDialog &dialog);

}  // namespace print
