/*
 * Turns measured line lengths into correction factors, keeps them per print queue as text in the
 * settings file, and words the line that a corrected sheet carries. Saving, loading and removing
 * meet through CalibrationKey, so all three must derive the key the same way. What FormatFactors
 * writes, ParseFactors reads back, and it refuses factors outside the range that CheckMeasured
 * lets through. No state is kept between calls: each one opens the settings file by its path.
 */
#include "print/Calibration.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/CommandTextSafe.h"
#include "platform/IniFile.h"
#include "print/Translate.h"
#include "units/NumberFormat.h"

namespace print {

namespace {

// Six decimals keep a factor within 5e-7 of what was measured: 0.15 micrometres
// over a 297 mm sheet, far below what a steel rule shows.
constexpr int kFactorDecimals = 6;
// Rounding to six decimals may move a factor at the 5 % edge just past it.
constexpr double kStoredSlack = 1e-6;

// "1.002400" -> "1.0024", "1.000000" -> "1".
std::string FactorText(double factor) { return units::FixedTrimmed(factor, kFactorDecimals); }

// 1 / factor is measured / nominal again, so this tests the same ratio as CheckMeasured. At the
// edge, 171 mm for 180 mm is stored as 1.052632, whose inverse is off by 0.0500004: past 0.05, but
// within the slack.
bool FactorPlausible(double factor) {
    // from_chars also reads "inf" and "nan", so the stored text can yield them. Zero has to go
    // before the division below.
    if (!std::isfinite(factor) || factor <= 0) return false;
    return std::fabs(1.0 / factor - 1.0) <= kMaxDeviation + kStoredSlack;
}

bool ReadFactor(std::string_view &text, double &value) {
    const char *end = text.data() + text.size();
    // from_chars knows no sign but '-', and no locale: exactly the stored form.
    const auto read = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // On failure text is not advanced. A number out of double's range is reported in ec too.
    if (read.ec != std::errc() || read.ptr == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(read.ptr - text.data()));
    return true;
}

std::size_t SkipBlanks(std::string_view &text) {
    std::size_t n = 0;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
        ++n;
    }
    return n;
}

std::string Percent(double factor) {
    std::string digits = units::Fixed(std::fabs(factor - 1.0) * 100.0, 2);
    // The sign follows the rounded digits, so 0.99999 gives "+0.00", not "-0.00". The comparison
    // needs the '.' and so comes before the separator is replaced.
    const bool negative = factor < 1.0 && digits != "0.00";
    const std::size_t point = digits.find('.');
    if (point != std::string::npos) digits.replace(point, 1, units::DecimalSeparator());
    return (negative ? "-" : "+") + digits;
}

// Without a slash find gives npos, and substr then keeps the whole name. The result points into
// the caller's characters and must not outlive them.
std::string_view QueueOf(std::string_view device) { return device.substr(0, device.find('/')); }

}  // namespace

MeasureCheck CheckMeasured(double nominalMm, double measuredMm) {
    // Written as !(x > 0) so that NaN fails as well.
    if (!std::isfinite(measuredMm) || !(measuredMm > 0) || !(nominalMm > 0)) return MeasureCheck::NotALength;
    // For the 180 mm line, 171 to 189 mm pass.
    if (std::fabs(measuredMm - nominalMm) > kMaxDeviation * nominalMm) return MeasureCheck::TooFarOff;
    return MeasureCheck::Ok;
}

// A feed that stretches gives a factor below 1: 181 mm measured for 180 mm is about 0.994475.
// Nothing guards the division here.
double CorrectionFactor(double nominalMm, double measuredMm) { return nominalMm / measuredMm; }

std::string FormatFactors(const CalibrationFactors &factors) {
    return FactorText(factors.along) + " " + FactorText(factors.across);
}

bool ParseFactors(std::string_view text, CalibrationFactors &factors) {
    CalibrationFactors read;
    SkipBlanks(text);
    if (!ReadFactor(text, read.along)) return false;
    // A blank is required, or "1.0020.999" would pass as 1.0020 and .999.
    if (SkipBlanks(text) == 0) return false;
    if (!ReadFactor(text, read.across)) return false;
    SkipBlanks(text);
    if (!text.empty()) return false;
    if (!FactorPlausible(read.along) || !FactorPlausible(read.across)) return false;
    // Assigned only after every check, so a refused text leaves the caller's factors as they were.
    factors = read;
    return true;
}

std::string QueueName(std::string_view printer) { return std::string(QueueOf(printer)); }

std::string CalibrationKey(std::string_view queue) {
    queue = QueueOf(queue);
    std::string key;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // As a signed char, a UTF-8 byte above 0x7f would be negative and count as a control
        // character below.
        const unsigned char c = static_cast<unsigned char>(queue[i]);
        const bool edge = i == 0 || i + 1 == queue.size();
        const bool blank = c == ' ' || c == '\t';
        // '%' is escaped too, which keeps keys distinct: "a=b" becomes "a%3Db", while a queue
        // really named "a%3Db" becomes "a%253Db". A blank inside the name stays, one at an end
        // becomes %20; a tab is below 0x20 and is escaped anywhere.
        const bool unsafe = c < 0x20 || c == 0x7f || c == '=' || c == '[' || c == ']' || c == ';' || c == '#' ||
                            c == '%' || (blank && edge);
        if (unsafe) {
            // Room for '%', two hex digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            key += hex;
        } else {
            key += static_cast<char>(c);
        }
    }
    return key;
}

bool LoadCalibration(const std::string &iniPath, std::string_view queue, CalibrationFactors &factors) {
    const std::string key = CalibrationKey(queue);
    if (!platform::IniFile::IsStorableKey(key)) return false;  // an empty name has no calibration
    const std::string text = platform::IniFile(iniPath).ReadString(kCalibrationSection, key, "");
    return !text.empty() && ParseFactors(text, factors);
}

void SaveCalibration(const std::string &iniPath, std::string_view queue, const CalibrationFactors &factors) {
    platform::IniFile(iniPath).WriteString(kCalibrationSection, CalibrationKey(queue), FormatFactors(factors));
}

void RemoveCalibration(const std::string &iniPath, std::string_view queue) {
    const std::string key = CalibrationKey(queue);
    if (!platform::IniFile::IsStorableKey(key)) return;
    platform::IniFile(iniPath).DeleteKey(kCalibrationSection, key);
}

std::string CorrectionLine(std::string_view queue, const CalibrationFactors &factors, bool forWindow) {
    static const char *const kLine = QT_TRANSLATE_NOOP("print", "Corrected for printer %1: %2 % along, %3 % across");
    const std::initializer_list<std::string> parts = {std::string(queue), Percent(factors.along),
                                                      Percent(factors.across)};
    return forWindow ? Tr(kLine, parts) : Fill(QString::fromLatin1(kLine), parts);
}

std::string CorrectionNoteCommand(std::string_view queue, const CalibrationFactors &factors,
                                  settings::PaperSize paper) {
    // Just under the footer's copyright line (A4's at 160;150), in its style
    // without italics.
    const std::string kStart = "LC166;" + units::Fixed(settings::InProportion(paper, 150.0), units::kShortestDecimals) +
                               ";MTF`Arial`CTPA90;SS8;`";
    // The text may use what the start leaves of this, less one byte for the closing backquote.
    static constexpr std::size_t kMaxCommand = 255;
    // The queue's name goes into a text of the command language.
    return kStart + engine::TextForCommand(CorrectionLine(queue, factors), kMaxCommand - kStart.size() - 1) + "`";
}

}  // namespace print
