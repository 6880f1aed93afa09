// The paper a ruler sheet is laid on: A4, Letter, Legal or A3. Stored under
// "Options" / "Paper"; without the key the locale's paper (LC_PAPER) decides.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace settings {

// In the order of the Options dialog's choices.
enum class PaperSize { A4 = 0, Letter = 1, Legal = 2, A3 = 3 };
inline constexpr int kPaperSizes = static_cast<int>(PaperSize::A3) + 1;

struct PaperFacts {
    PaperSize size;
    const char *key;           // the settings file's value, also the choice's caption
    double widthMm, heightMm;  // portrait
    const char *pageSetUp;     // the engine's commands for a new portrait page of this paper
};

const PaperFacts &Facts(PaperSize size);

// A sheet Y laid out for A4's height (the mid-page captions, the footer)
// moved to the same place on paper, in proportion to its height, to the
// hundredth of a millimetre; A4 keeps a4Y.
double InProportion(PaperSize paper, double a4Y);

// A PaperSize's number (the Options dialog's item index) as the paper; any
// other number is A4.
PaperSize PaperFrom(int number);

// Exactly "A4", "Letter", "Legal" or "A3"; anything else is no paper.
std::optional<PaperSize> FromKey(std::string_view value);

// Letter for 216 x 279 mm, Legal for 216 x 356 mm, A4 for every other size
// (glibc gives the locale's paper in whole millimetres).
PaperSize FromLocaleSize(int widthMm, int heightMm);

// The paper of the user's locale (LC_ALL, LC_PAPER, LANG as the C library
// reads them), whatever the process's own locale is; A4 when the locale is
// unknown or has no paper.
PaperSize LocaleDefault();

// The stored value as read: a missing key gives the locale's paper, an
// unknown value A4.
PaperSize FromStored(const std::optional<std::string> &value);

}  // namespace settings
