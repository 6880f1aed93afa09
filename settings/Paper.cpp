/*
 * Settles which of four papers applies, from stored text, a number, a size in millimetres or the
 * locale, and looks up its facts in one constant table. FromStored sends a present value through
 * FromKey and a missing one through LocaleDefault, which hands the locale's size to
 * FromLocaleSize.
 */
#include "settings/Paper.h"

#include <cmath>
#include <cstdint>

#include <langinfo.h>
#include <locale.h>

namespace settings {

namespace {

constexpr PaperFacts kPapers[] = {
    {PaperSize::A4, "A4", 210.0, 297.0, "%NWP%PS4%ORP"},
    {PaperSize::Letter, "Letter", 215.9, 279.4, "%NWP%PSLETTER%ORP"},
    {PaperSize::Legal, "Legal", 215.9, 355.6, "%NWP%PSLEGAL%ORP"},
    {PaperSize::A3, "A3", 297.0, 420.0, "%NWP%PS3%ORP"},
};

// glibc hands the paper's numbers back as an integer in the pointer's place.
int LangInfoNumber(nl_item item, locale_t locale) {
    // The pointer's own bits are the number, so it must never be dereferenced as text.
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(item, locale)));
}

}  // namespace

const PaperFacts &Facts(PaperSize size) {
    for (const PaperFacts &f : kPapers)
        if (f.size == size) return f;
    // A number cast from outside the enum ends here, so A4 must stay the first row.
    return kPapers[0];
}

// Half of A4's height, 148.5, becomes 148.5 * 279.4 / 297 = 139.7 on Letter.
double InProportion(PaperSize paper, double a4Y) {
    constexpr double kA4Height = 297.0;
    return std::round(a4Y * Facts(paper).heightMm / kA4Height * 100.0) / 100.0;
}

PaperSize PaperFrom(int number) {
    return number >= 0 && number < kPaperSizes ? static_cast<PaperSize>(number) : PaperSize::A4;
}

std::optional<PaperSize> FromKey(std::string_view value) {
    for (const PaperFacts &f : kPapers)
        if (value == f.key) return f.size;
    return std::nullopt;
}

PaperSize FromLocaleSize(int widthMm, int heightMm) {
    // Letter's 215.9 x 279.4 rounds to these numbers; turned sideways, 279 x 216 gives A4.
    if (widthMm == 216 && heightMm == 279) return PaperSize::Letter;
    if (widthMm == 216 && heightMm == 356) return PaperSize::Legal;
    return PaperSize::A4;
}

PaperSize LocaleDefault() {
    // A locale object of its own, so the process's locale (numbers are
    // written with "." everywhere) is never touched.
    locale_t locale = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return PaperSize::A4;
    // Both numbers are read before freelocale ends the locale's life.
    const int height = LangInfoNumber(_NL_PAPER_HEIGHT, locale);
    const int width = LangInfoNumber(_NL_PAPER_WIDTH, locale);
    freelocale(locale);
    return FromLocaleSize(width, height);
}

PaperSize FromStored(const std::optional<std::string> &value) {
    if (!value) return LocaleDefault();
    return FromKey(*value).value_or(PaperSize::A4);
}

}  // namespace settings
