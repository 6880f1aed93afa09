#include "units/ParseLength.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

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

constexpr std::size_t kNowhere = std::string_view::npos;

// What a wide character reads as; nothing when it has no reading. ASCII stays
// as typed, apart from the grave accent that stands for a prime.
std::optional<std::string_view> MappedCharacter(char16_t c) {
    static const std::array<char, 128> kAscii = [] {
        std::array<char, 128> ascii{};
        for (std::size_t i = 0; i < ascii.size(); ++i) ascii[i] = static_cast<char>(i);
        ascii['`'] = '\'';
        return ascii;
    }();
    if (c < kAscii.size()) return std::string_view(&kAscii[c], 1);
    static const struct {
        char16_t from;
        std::string_view to;
    } kMarks[] = {
        // Primes, and the quotes and accents typed or pasted for them: the foot mark.
        {u'\u2032', "'"},
        {u'\u2019', "'"},
        {u'\u2018', "'"},
        {u'\u02B9', "'"},
        {u'\u00B4', "'"},
        {u'\u02CA', "'"},
        {u'\u02CB', "'"},
        {u'\u02BC', "'"},
        // Double primes and double quotes: the inch mark.
        {u'\u2033', "\""},
        {u'\u201D', "\""},
        {u'\u201C', "\""},
        {u'\u02BA', "\""},
        {u'\u02DD', "\""},
        // No-break, thin and other fixed-width spaces.
        {u'\u00A0', " "},
        {u'\u2000', " "},
        {u'\u2001', " "},
        {u'\u2002', " "},
        {u'\u2003', " "},
        {u'\u2004', " "},
        {u'\u2005', " "},
        {u'\u2006', " "},
        {u'\u2007', " "},
        {u'\u2008', " "},
        {u'\u2009', " "},
        {u'\u200A', " "},
        {u'\u202F', " "},
        {u'\u205F', " "},
        // Hyphens, dashes and the minus sign, as in 19'–6".
        {u'\u2010', "-"},
        {u'\u2011', "-"},
        {u'\u2012', "-"},
        {u'\u2013', "-"},
        {u'\u2212', "-"},
        // The fraction and division slashes.
        {u'\u2044', "/"},
        {u'\u2215', "/"},
        // Vulgar fractions: 1½ is 1 1/2.
        {u'\u00BC', " 1/4"},
        {u'\u00BD', " 1/2"},
        {u'\u00BE', " 3/4"},
        {u'\u2150', " 1/7"},
        {u'\u2151', " 1/9"},
        {u'\u2152', " 1/10"},
        {u'\u2153', " 1/3"},
        {u'\u2154', " 2/3"},
        {u'\u2155', " 1/5"},
        {u'\u2156', " 2/5"},
        {u'\u2157', " 3/5"},
        {u'\u2158', " 4/5"},
        {u'\u2159', " 1/6"},
        {u'\u215A', " 5/6"},
        {u'\u215B', " 1/8"},
        {u'\u215C', " 3/8"},
        {u'\u215D', " 5/8"},
        {u'\u215E', " 7/8"},
        {u'\u215F', " 1/"},
        {u'\u2189', " 0/3"},
    };
    for (const auto &mark : kMarks) {
        if (mark.from == c) return mark.to;
    }
    return std::nullopt;
}

// A wide text mapped to the narrow characters the reader knows.
struct MappedText {
    std::string chars;
    std::vector<std::size_t> from;        // for each of chars, the index of the wide character it came from
    std::size_t unreadableAt = kNowhere;  // index of the first wide character that has no reading
};

// Stands for a character that has no reading; no length continues with it.
constexpr char kUnreadable = '\x7F';

// Maps text until limit characters are collected.
MappedText MapTyped(std::u16string_view text, std::size_t limit) {
    MappedText out;
    for (std::size_t i = 0; i < text.size() && out.chars.size() < limit; ++i) {
        const std::optional<std::string_view> mapped = MappedCharacter(text[i]);
        if (!mapped) {
            if (out.unreadableAt == kNowhere) out.unreadableAt = i;
            out.chars.push_back(kUnreadable);
            out.from.push_back(i);
            continue;
        }
        // Two foot marks side by side are an inch mark (6'' for 6").
        if (*mapped == "'" && !out.chars.empty() && out.chars.back() == '\'' && out.from.back() + 1 == i) {
            out.chars.back() = '"';
            continue;
        }
        for (const char c : *mapped) {
            out.chars.push_back(c);
            out.from.push_back(i);
        }
    }
    if (out.chars.size() > limit) {
        out.chars.resize(limit);
        out.from.resize(limit);
    }
    return out;
}

// Reads a mapped text by the same grammar as ParseLengthText, but only when
// every character belongs to the length: a number and its unit mark, blanks
// around them. Tells where the first character not used stands.
class WholeReader {
public:
    // kNowhere when the text is wholly a length reading as mm; else the index
    // of the first character the reader does not use.
    static std::size_t StopOf(std::string_view text, double mm) {
        // Where a text stops being read is told by the form its first mark
        // says: feet and inches, inches, or metric when it holds no mark.
        const std::size_t mark = text.find_first_of("'\"");
        const Form meant = mark == std::string_view::npos ? Form::Metric
                           : text[mark] == '\''           ? Form::Feet
                                                          : Form::Inches;
        std::size_t stop = 0;
        for (Form form : {Form::Metric, Form::Feet, Form::Inches}) {
            WholeReader reader(text);
            double value = 0.0;
            if (reader.Read(form, value)) {
                // A reading the parser does not share (an overflow, a quirk of
                // its cuts) is no reading.
                if (value == mm && std::isfinite(value)) return kNowhere;
                return reader.TrimmedStart();
            }
            if (form == meant) stop = reader.stop_;
        }
        return stop;
    }

private:
    enum class Form { Metric, Feet, Inches };

    explicit WholeReader(std::string_view text) : text_(text) {}

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t stop_ = 0;

    bool AtEnd() const { return at_ >= text_.size(); }
    char Next() const { return AtEnd() ? '\0' : text_[at_]; }
    bool Fail(std::size_t where) {
        stop_ = where;
        return false;
    }
    void SkipWhite() {
        while (!AtEnd() && IsWhite(text_[at_])) ++at_;
    }
    std::size_t TrimmedStart() const {
        std::size_t i = 0;
        while (i < text_.size() && IsWhite(text_[i])) ++i;
        return i;
    }
    bool End() {
        SkipWhite();
        return AtEnd() || Fail(at_);
    }

    // A number with its sign; a number beyond a double is not read.
    bool Number(double &value, bool sign) {
        SkipWhite();
        const std::size_t start = at_;
        if (!sign && (Next() == '+' || Next() == '-')) return Fail(start);
        const units::NumberReading r = units::ReadNumber(text_.data() + at_, text_.data() + text_.size());
        if (r.length == 0 || r.tooLarge) return Fail(start);
        value = r.value;
        at_ += r.length;
        return true;
    }

    bool Marker(double &factor) {
        static const struct {
            std::string_view mark;
            double factor;
        } kMarkers[] = {{"mm", 1.0}, {"MM", 1.0}, {"cm", 10.0}, {"CM", 10.0}, {"m", 1000.0}, {"M", 1000.0}};
        for (const auto &m : kMarkers) {
            if (text_.substr(at_, m.mark.size()) == m.mark) {
                at_ += m.mark.size();
                factor = m.factor;
                return true;
            }
        }
        return false;
    }

    bool DigitNext() const { return (Next() >= '0' && Next() <= '9') || Next() == '.'; }

    // Inches as ParseInchNumber takes them: 6, 1.5, 3/4, 1 1/2, 1-1/2, -3/4.
    bool Inches(double &inches) {
        SkipWhite();
        bool negative = false;
        if (Next() == '-') {
            negative = true;
            ++at_;
        }
        const std::size_t start = at_;
        double first = 0.0;
        if (!Number(first, false)) return false;
        double value = std::fabs(first);
        if (Next() == '/') {
            // No whole part: what was read is the numerator.
            if (!Fraction(first, value, start)) return false;
        } else if (Next() == ' ' || Next() == '-') {
            const std::size_t gap = at_;
            ++at_;
            SkipWhite();
            const std::size_t fractionStart = at_;
            double numerator = 0.0;
            double fraction = 0.0;
            if (DigitNext() && Number(numerator, false) && Next() == '/') {
                if (!Fraction(numerator, fraction, fractionStart)) return false;
                value += fraction;
            } else {
                at_ = gap;  // no fraction follows; the blank is the reader's to judge
            }
        }
        inches = negative ? -value : value;
        return true;
    }

    // At a slash after a numerator: the denominator; parts of 0.1 or less are no fraction.
    bool Fraction(double numerator, double &fraction, std::size_t start) {
        ++at_;
        double denominator = 0.0;
        if (!Number(denominator, false)) return Fail(start);
        if (!(numerator > 0.1 && denominator > 0.1)) return Fail(start);
        fraction = numerator / denominator;
        return true;
    }

    bool Read(Form form, double &value) {
        constexpr double m = 25.4;
        switch (form) {
        case Form::Metric: {
            double number = 0.0;
            if (!Number(number, true)) return false;
            SkipWhite();
            double factor = 1.0;
            Marker(factor);
            if (!End()) return false;
            value = number * factor;
            return true;
        }
        case Form::Feet: {
            SkipWhite();
            const bool negative = Next() == '-';
            double feetNumber = 0.0;
            if (!Number(feetNumber, true)) return false;
            SkipWhite();
            if (Next() != '\'') return Fail(at_);
            ++at_;
            while (Next() == ' ' || Next() == '-') ++at_;
            double inches = 0.0;
            if (!AtEnd()) {
                if (!Inches(inches)) return false;
                SkipWhite();
                if (Next() == '"') ++at_;
                if (!End()) return false;
            }
            const double feet = feetNumber * 12.0 * m;
            if (LengthEquals(feet, 0.0)) {
                value = negative ? -(inches * m) : inches * m;
            } else {
                value = feet + LengthSign(feet) * inches * m;
            }
            return true;
        }
        case Form::Inches: {
            double inches = 0.0;
            if (!Inches(inches)) return false;
            SkipWhite();
            if (Next() != '"') return Fail(at_);
            ++at_;
            if (!End()) return false;
            value = inches * m;
            return true;
        }
        }
        return false;
    }
};

std::u16string_view Trimmed(std::u16string_view text) {
    auto blank = [](char16_t c) {
        const std::optional<std::string_view> mapped = MappedCharacter(c);
        return mapped && mapped->size() == 1 && IsWhite(mapped->front());
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// UTF-8 of a wide text; a lone surrogate becomes U+FFFD.
std::string Utf8Of(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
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
    std::size_t size = 0;
    while (text[size] != u'\0') ++size;
    // Only the first 255 mapped characters are read, so stop mapping there.
    const MappedText mapped = MapTyped(std::u16string_view(text, size), kMaxText);
    if (mapped.unreadableAt != kNowhere) return 0.0;
    return ParseLengthText(unit, mapped.chars.c_str(), snap);
}

double ParseTypedLength(const std::u16string &text) {
    LengthUnit unit{};
    unit.SetName("MM");
    return ParseLength(unit, text.c_str(), false);
}

TypedLengthReading ReadTypedLength(const std::u16string &text) {
    TypedLengthReading reading;
    reading.mm = ParseTypedLength(text);

    const MappedText mapped = MapTyped(text, kNowhere);
    reading.imperial = mapped.chars.find_first_of("'\"") != std::string::npos;
    // What lies beyond the characters the parser looks at is never used.
    const std::string_view looked = std::string_view(mapped.chars).substr(0, kMaxText);
    std::size_t stop = WholeReader::StopOf(looked, reading.mm);
    if (stop == kNowhere && looked.size() < mapped.chars.size()) stop = looked.size();

    std::size_t from = kNowhere;
    if (stop != kNowhere) from = stop < mapped.from.size() ? mapped.from[stop] : text.size();
    if (mapped.unreadableAt < from) from = mapped.unreadableAt;
    if (from == kNowhere) {
        reading.whole = true;
        return reading;
    }
    reading.unread = Utf8Of(Trimmed(std::u16string_view(text).substr(from)));
    return reading;
}
