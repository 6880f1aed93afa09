// Printing the ruler: the scaling reminder, the printer choice handed to the
// engine, then the engine's print command. Works on the settings object and
// the engine connection; the main window's print members only call these.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/SheetMarks.h"
#include "platform/PrintServer.h"
#include "print/PrintableArea.h"
#include "settings/Paper.h"

class TPrinterSetupDialog;

namespace print {

// How handing a print target to the engine went.
struct HandOver {
    enum Result { Done, NameTooLong, Unknown } result = Done;
    std::string what;                                                 // NameTooLong: "printer name", "file name", ...
    std::string name;                                                 // the name that does not fit
    std::size_t limit = 0;                                            // bytes it may have
    std::string reason;                                               // Unknown: the print system's words, may be empty
    platform::ServerTrouble trouble = platform::ServerTrouble::None;  // Unknown: what went wrong
    // Done on a queue that holds its jobs for now: "office is stopped: paper
    // jam; the job waits in its queue". Empty otherwise.
    std::string notice;
    // Done on a queue: the paper the job goes out on, and whether it is the
    // sheet's in place of the queue's own (whose margins may not fit it).
    std::optional<PaperOnPrinter> queuePaper;
    bool paperReplaced = false;
    double correctAlong = 1.0, correctAcross = 1.0;  // the queue's calibration, applied to the page
};

// Whether a queue's stored calibration goes to the engine with it: Apply
// for rulers, Leave for the calibration's own test sheet (and when the
// command line asks for none).
enum class Calibration { Apply, Leave };

// A printer queue with its own stored defaults (paper, orientation, copies)
// as the engine's print target, with its calibration when it has one;
// copies above 0 replace the stored number. The job asks for the sheet's
// paper (sheetPaper, else the paper setting) where the queue's differs.
HandOver HandQueueToEngine(const std::string &queue, Calibration calibration = Calibration::Apply, int copies = 0,
                           std::optional<settings::PaperSize> sheetPaper = std::nullopt);
// The question to ask before printing the sheet shown (its marks as its
// drawer keeps them) on the queue handed over: what its unprintable edges
// would cut. Empty when nothing is cut, too little is known, or the target
// is a file.
std::string QueueClippingQuestion(const HandOver &handed, const engine::SheetMarks &shown);

// A file as the engine's print target, written as format (ZLN_OUTPUT_PDF or
// ZLN_OUTPUT_SVG) at true size on the sheet's own page; path is absolute.
HandOver HandFileToEngine(const std::string &path, int format);

// The "Print Ruler" button: the reminder if it is on, the printer dialog,
// and the print command for the sheet the engine shows, whose marks are
// shown; failures are shown. Returns the file the sheet was written into
// (absolute), empty when it went to a printer or nothing was printed.
std::string PrintRuler(TPrinterSetupDialog &dialog, const engine::SheetMarks &shown);

// Runs the printer dialog and hands the chosen printer to the engine.
// 0 when the engine has it; 1 when cancelled or refused; 2 when the print
// system could make no printer object.
// queue, when given, gets the chosen queue ("queue" of "queue/instance";
// empty for a PDF file). sheetPaper as for HandQueueToEngine.
int SetUpPrinter(TPrinterSetupDialog &dialog, Calibration calibration = Calibration::Apply,
                 std::string *queue = nullptr, std::optional<settings::PaperSize> sheetPaper = std::nullopt);

// The printer calibration's test sheet through the ruler's print path (the
// reminder, the printer dialog), printed uncorrected on the paper setting's
// paper: it measures what the queue does by itself. The ruler on screen stays. True when printed, with
// queue naming the printer (empty for a PDF file); a failed print has been
// reported.
bool PrintTestSheet(TPrinterSetupDialog &dialog, std::string &queue);

// The printer dialog alone (calibrating or removing a calibration without a
// print): true with the chosen queue (empty for a PDF file), false when cancelled.
bool ChoosePrinter(TPrinterSetupDialog &dialog, std::string &queue);

}  // namespace print
