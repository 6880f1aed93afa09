#include "units/ParseLength.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "units/ReadNumber.h"

namespace {

// Only this many characters of a typed text are read.
constexpr std::size_t kMaxText = 255;

// Working copy of a text: at most kMaxText characters, never the caller's buffer.
struct Text {
    char chars[kMaxText + 1] = {};
    std::size_t size = 0;

    explicit Text(const char *source) {
        if (!source) return;
        while (size < kMaxText && source[size] != '\0') {
            chars[size] = source[size];
            ++size;
        }
        chars[size] = '\0';
    }
    std::string_view View() const { return {chars, size}; }
    void Cut(std::size_t at) {
        if (at < size) {
            size = at;
            chars[size] = '\0';
        }
    }
};

// Collects the numbers read for one length; a number too large for a double
// makes the whole text unreadable.
struct Reader {
    bool tooLarge = false;

    double Number(const char *begin, const char *end) {
        const units::NumberReading r = units::ReadNumber(begin, end);
        if (r.tooLarge) tooLarge = true;
        return r.value;
    }
    double Number(std::string_view text) { return Number(text.data(), text.data() + text.size()); }

    double InchNumber(std::string_view text);
};

double Reader::InchNumber(std::string_view text) {
    if (text.size() > kMaxText) text = text.substr(0, kMaxText);

    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    const std::string_view rest = text.substr(i);

    double value = 0.0;
    if (rest.find('/') == std::string_view::npos) {
        value = std::fabs(Number(rest));
    } else {
        const std::size_t gap = rest.find_first_of(" -");
        double whole = 0.0;
        std::string_view fractionText = rest;
        if (gap != std::string_view::npos) {
            whole = std::fabs(Number(rest.substr(0, gap)));
            fractionText = rest.substr(gap + 1);
        }
        double fraction = 0.0;
        const double numerator = Number(fractionText);
        const std::size_t slash = fractionText.find('/');
        if (slash != std::string_view::npos) {
            const double denominator = Number(fractionText.substr(slash + 1));
            // Tiny or zero parts are typing slips, not fractions; this also keeps out division by zero.
            if (numerator > 0.1 && denominator > 0.1) fraction = numerator / denominator;
        }
        value = whole + fraction;
    }
    return negative ? -value : value;
}

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Cuts text before the last occurrence of the marker; true when it was found.
// A text holding both forms is cut before whichever of their last occurrences
// stands first, so neither form is left for the markers that follow.
bool CutAtMarker(Text &text, std::string_view lower, std::string_view upper) {
    const std::string_view view = text.View();
    const std::size_t a = view.rfind(lower);
    const std::size_t b = view.rfind(upper);
    const std::size_t at = a < b ? a : b;  // npos is the largest value
    if (at == std::string_view::npos) return false;
    text.Cut(at);
    return true;
}

double ImperialLength(Reader &reader, std::string_view text, double m) {
    std::size_t start = 0;
    while (start < text.size() && IsWhite(text[start])) ++start;
    const std::string_view body = text.substr(start);

    const std::size_t footMark = body.find('\'');
    if (footMark != std::string_view::npos) {
        const std::string_view feetPart = body.substr(0, footMark);
        std::size_t inchStart = footMark + 1;
        while (inchStart < body.size() && (body[inchStart] == ' ' || body[inchStart] == '-')) ++inchStart;
        const double inches = reader.InchNumber(body.substr(inchStart));
        const double feet = reader.Number(feetPart) * 12.0 * m;
        if (LengthEquals(feet, 0.0)) {
            const double length = inches * m;
            return (!feetPart.empty() && feetPart.front() == '-') ? -length : length;
        }
        return feet + LengthSign(feet) * inches * m;
    }
    if (body.find('"') != std::string_view::npos) return reader.InchNumber(body) * m;
    return reader.Number(body) * 12.0 * m;
}

}  // namespace

double ParseInchNumber(const char *text) {
    if (!text) return 0.0;
    const Text copy(text);
    Reader reader;
    const double value = reader.InchNumber(copy.View());
    if (reader.tooLarge || !std::isfinite(value)) return 0.0;
    return value;
}

double ParseLengthText(const LengthUnit &unit, const char *text, bool snap) {
    Text copy(text);
    if (copy.size == 0) return 0.0;

    LengthUnit detected;
    detected.SetCode(unit.Code);

    if (CutAtMarker(copy, "mm", "MM")) detected.SetCode(kUnitMm);
    if (CutAtMarker(copy, "cm", "CM")) detected.SetCode(kUnitCm);
    if (CutAtMarker(copy, "m", "M")) detected.SetCode(kUnitMetre);
    if (copy.View().find_first_of("'\"") != std::string_view::npos) detected.SetCode(kUnitImperial);

    if (detected.Code != unit.Code) snap = false;

    Reader reader;
    double length = 0.0;
    switch (detected.Code) {
    case kUnitMetre: length = reader.Number(copy.View()) * 1000.0; break;
    case kUnitCm: length = reader.Number(copy.View()) * 10.0; break;
    case kUnitImperial:
    case kUnitFeet: length = ImperialLength(reader, copy.View(), detected.MmPerUnit); break;
    default: length = reader.Number(copy.View()) * detected.MmPerUnit; break;
    }

    if (snap) length = unit.Snap(length);

    // A number beyond the range of a double (or a product that overflows) is
    // not a length anyone means; keep infinity out of the scale computation.
    if (reader.tooLarge || !std::isfinite(length)) return 0.0;
    return length;
}

double ParseLength(const LengthUnit &unit, const char16_t *text, bool snap) {
    if (!text) return 0.0;
    // Narrow by the low byte of each code unit; a zero low byte adds nothing.
    // Only the first 255 narrow characters are read, so stop collecting there.
    char narrow[kMaxText + 1] = {};
    std::size_t size = 0;
    for (const char16_t *p = text; *p != u'\0' && size < kMaxText; ++p) {
        const char c = static_cast<char>(static_cast<unsigned char>(*p & 0xFFu));
        if (c != '\0') narrow[size++] = c;
    }
    narrow[size] = '\0';
    return ParseLengthText(unit, narrow, snap);
}

double ParseTypedLength(const std::u16string &text) {
    LengthUnit unit{};
    unit.SetName("MM");
    return ParseLength(unit, text.c_str(), false);
}
