// Drives the length parser and formatter with arbitrary input.
//
// Input layout: byte 0 picks the unit code, byte 1 the snap flag and the
// formatter's buffer size, bytes 2..5 the precision, bytes 6..13 a raw double
// for the formatter (NaN, infinities and huge values included); the rest is
// the typed text, read narrow and as 16-bit code units.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "units/FormatLength.h"
#include "units/ParseLength.h"

namespace {

const uint32_t kCodes[] = {16, 17, 18, 19, 32, 33, 20, 48, 0, 34};
const int kPrecisions[] = {16, 32, 64, -1, 0, 1, 2, 3};

void Check(bool ok) {
    if (!ok) std::abort();
}

void FormatInto(const LengthUnit &unit, double mm, std::size_t size, int precision) {
    // Exactly size bytes on the heap, so any write past them is caught.
    std::unique_ptr<char[]> out(size ? new char[size] : nullptr);
    if (size) std::memset(out.get(), 'x', size);
    char *result = FormatLength(unit, mm, out.get(), size, precision);
    Check(result == out.get());
    if (size) Check(std::memchr(out.get(), '\0', size) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 14) return 0;

    LengthUnit unit{};
    unit.SetCode(kCodes[data[0] % (sizeof kCodes / sizeof kCodes[0])]);
    const bool snap = (data[1] & 1) != 0;
    const std::size_t bufferSize = (data[1] >> 1) % 80;  // 0..79, the callers' 64 included
    uint32_t rawPrecision = 0;
    std::memcpy(&rawPrecision, data + 2, sizeof rawPrecision);
    const int precision = (rawPrecision & 0x80000000u)
                              ? kPrecisions[rawPrecision % (sizeof kPrecisions / sizeof kPrecisions[0])]
                              : static_cast<int>(rawPrecision & 0xFFFFu) - 0x8000;
    double raw = 0.0;
    std::memcpy(&raw, data + 6, sizeof raw);

    const std::string text(reinterpret_cast<const char *>(data + 14), size - 14);
    const std::string narrow(text.c_str());  // up to the first zero byte

    // The parser never lets infinity or NaN out.
    const double mm = ParseLengthText(unit, narrow.c_str(), snap);
    Check(std::isfinite(mm));
    const double inches = ParseInchNumber(narrow.c_str());
    Check(std::isfinite(inches));

    std::u16string wide;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(text[i]) |
                                             (static_cast<unsigned char>(text[i + 1]) << 8)));
    const std::u16string wideText(wide.c_str());
    const double wideMm = ParseLength(unit, wideText.c_str(), snap);
    Check(std::isfinite(wideMm));

    // A wide text of ASCII characters reads like its narrow form, unless it
    // holds the marks typed for a prime (a grave accent, two apostrophes).
    std::u16string widened(narrow.begin(), narrow.end());
    for (char16_t &c : widened) c = static_cast<unsigned char>(c);
    const bool ascii = std::all_of(narrow.begin(), narrow.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii && narrow.find('`') == std::string::npos && narrow.find("''") == std::string::npos)
        Check(ParseLength(unit, widened.c_str(), snap) == mm);

    // The whole reading agrees with the dialog's, and names nothing when whole.
    const TypedLengthReading reading = ReadTypedLength(wide);
    Check(std::isfinite(reading.mm) && reading.mm == ParseTypedLength(wide));
    if (reading.whole) Check(reading.unread.empty());

    FormatInto(unit, raw, bufferSize, precision);
    FormatInto(unit, mm, bufferSize, precision);
    FormatInto(unit, -raw, 64, precision);
    for (uint32_t code : {18u, 32u, 33u}) {
        LengthUnit other{};
        other.SetCode(code);
        FormatInto(other, raw, bufferSize, precision);
    }
    return 0;
}
