/*
 * Measures text by adding up character advances from a built-in table. The text is decoded as
 * UTF-8 first, or taken byte by byte if that fails; each character is then looked up, with a fixed
 * estimate for those the table lacks, and the longest line wins.
 */
#include "ruler/TextWidth.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace ruler {

namespace {

// One run covers count consecutive characters that share an advance. The lookup needs the runs
// sorted by first and not overlapping.
struct AdvanceRun {
    char32_t first;
    std::uint16_t count;
    std::uint16_t advance;  // 1/2048 em
};

constexpr AdvanceRun kAdvances[] = {
#include "ruler/ArialAdvances.inc"
};

constexpr double kUnitsPerEm = 2048.0;

bool FullWidth(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

double AdvanceEm(char32_t c) {
    // Finds the first run that starts after c, so only the run before it can hold c. A run of 10
    // from 0x30 holds 0x39 (9 < 10) but not 0x3A.
    const auto after = std::upper_bound(std::begin(kAdvances), std::end(kAdvances), c,
                                        [](char32_t value, const AdvanceRun &run) { return value < run.first; });
    if (after != std::begin(kAdvances)) {
        const AdvanceRun &run = *std::prev(after);
        if (c - run.first < run.count) return run.advance / kUnitsPerEm;
    }
    return FullWidth(c) ? 1.0 : 1.25;
}

// The characters of a UTF-8 text; none when it is not UTF-8 throughout.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int more = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            more = 1, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3, c = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        // Refuses a character cut off at the end: a three-byte lead with two bytes left gives 2 <=
        // 2.
        if (text.size() - i <= static_cast<std::size_t>(more)) return std::nullopt;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms fail here: C0 80 decodes to 0, below the least of 0x80.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += static_cast<std::size_t>(more) + 1;
    }
    return out;
}

}  // namespace

double ArialWidthEm(std::string_view text) {
    std::optional<std::vector<char32_t>> characters = DecodeUtf8(text);
    if (!characters) {
        // One bad byte makes the whole text count as single bytes.
        characters.emplace();
        for (char byte : text) characters->push_back(static_cast<unsigned char>(byte));
    }
    double widest = 0.0;
    double line = 0.0;
    for (char32_t c : *characters) {
        if (c == '\n' || c == '\r') {
            line = 0.0;
            continue;
        }
        line += AdvanceEm(c);  // control characters are not in the font: a tab may still take room
        widest = std::max(widest, line);
    }
    return widest;
}

}  // namespace ruler
