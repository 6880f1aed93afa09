// Printer calibration: per print queue, two factors that undo the stretch of
// its paper feed, stored in the settings file and handed to the engine with
// the printer. No widgets here; the dialog and the print flow use it.
#pragma once

#include <string>
#include <string_view>

#include <QtGlobal>

#include "settings/Paper.h"

namespace print {

inline constexpr char kCalibrationSection[] = "Calibration";

// The test sheet's two lines, in millimetres of the sheet.
inline constexpr double kAcrossLineMm = 180.0;

// Factors as printed length must be multiplied by: nominal / measured.
// along: the sheet's Y (the ruler's direction); across: the sheet's X.
struct CalibrationFactors {
    double along = 1.0;
    double across = 1.0;
    bool IsIdentity() const { return along == 1.0 && across == 1.0; }
    friend bool operator==(const CalibrationFactors &, const CalibrationFactors &) = default;
};

// A measured length is taken when it lies within 5 % of the nominal one.
inline constexpr double kMaxDeviation = 0.05;
inline constexpr char kTooFarOffText[] = QT_TRANSLATE_NOOP(
    "TfrmCalibratePrinter", "More than 5 % off: check that 'Fit to page' or scaling is off for this printer");

enum class MeasureCheck { Ok, NotALength, TooFarOff };
MeasureCheck CheckMeasured(double nominalMm, double measuredMm);

// nominal / measured; only for a measurement that CheckMeasured took.
double CorrectionFactor(double nominalMm, double measuredMm);

// "1.002406 0.999": each factor with at most six decimals, "." whatever the
// locale, one blank between.
std::string FormatFactors(const CalibrationFactors &factors);
// Reads that form back (any blanks between, nothing else). False for other
// texts and for factors that a measurement within 5 % cannot give.
bool ParseFactors(std::string_view text, CalibrationFactors &factors);

// The settings key of a queue. A calibration belongs to the queue, so an
// instance ("queue/instance") shares its queue's key. Characters that the
// settings file cannot hold in a key (= [ ] ; # % line breaks, control
// characters, blanks at either end) are written as %XX, so every queue name
// gets a key of its own and a name cannot reach into another line or section.
// Letters outside ASCII stay as they are (UTF-8).
std::string CalibrationKey(std::string_view queue);
// The queue of a printer name: "queue/instance" -> "queue".
std::string QueueName(std::string_view printer);

// The queue's stored factors; false (and factors left alone) when it has none
// or the stored text is not one that Save writes.
bool LoadCalibration(const std::string &iniPath, std::string_view queue, CalibrationFactors &factors);
// Both throw platform::IniWriteError when the file cannot be written.
void SaveCalibration(const std::string &iniPath, std::string_view queue, const CalibrationFactors &factors);
void RemoveCalibration(const std::string &iniPath, std::string_view queue);

// The line a corrected sheet carries under its footer:
// "Corrected for printer office-laser: +0.24 % along, -0.10 % across".
// Percentages are (factor - 1) x 100 with two decimals and the display's
// decimal separator. The sheet prints it as written; forWindow: in the
// user's language, for the calibration dialog.
std::string CorrectionLine(std::string_view queue, const CalibrationFactors &factors, bool forWindow = false);

// The command text that writes the correction line on paper, under the
// footer of a ruler sheet laid on paper (the footer's place moves with the
// paper's height); at most 255 characters (a long queue name is shortened).
std::string CorrectionNoteCommand(std::string_view queue, const CalibrationFactors &factors,
                                  settings::PaperSize paper = settings::PaperSize::A4);

}  // namespace print
