/*
 * Turns text into a printable form for a terminal, and errno values into words. Printable walks
 * the bytes once, judging ASCII by itself and handing higher bytes to Utf8Length; what that
 * rejects or marks as a control goes through Escape.
 */
#include "cli/Text.h"

#include <cstdio>
#include <cstring>

namespace cli {

namespace {

void Escape(std::string &out, unsigned char byte) {
    char hex[8];
    // The unsigned type keeps this to two digits; a negative char would widen to eight.
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
}

// Length of the valid UTF-8 sequence at text[i] (0 when there is none),
// and whether it is a C1 control character.
std::size_t Utf8Length(std::string_view text, std::size_t i, bool &control) {
    control = false;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t c = 0;
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to 0, as do stray
    // continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    // Must precede the loop, which would otherwise read past a truncated sequence.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // E2 82 AC gives 0x2, 0x82, then 0x20AC.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    control = c >= 0x80 && c <= 0x9F;
    return length;
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F)
                Escape(out, b);
            else
                out += static_cast<char>(b);
            ++i;
            continue;
        }
        bool control = false;
        const std::size_t length = Utf8Length(text, i, control);
        if (length == 0 || control) {
            // An invalid lead costs one byte, so E2 41 becomes \xE2 and then A; a control such as
            // C2 9B is escaped whole.
            const std::size_t n = length == 0 ? 1 : length;
            for (std::size_t k = 0; k < n; ++k) Escape(out, static_cast<unsigned char>(text[i + k]));
            i += n;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

// Returning a string copies the text before a later strerror call can overwrite it.
std::string SystemReason(int error) { return std::strerror(error); }

}  // namespace cli
