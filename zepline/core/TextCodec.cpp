/*
 * Turns 8-bit text into UTF-8 with uniform line ends. NormaliseText first calls
 * Latin1OrUtf8ToUtf8, which copies the input if IsValidUtf8 accepts all of it and otherwise
 * re-encodes it byte by byte through AppendUtf8. The choice covers the whole text, so a single bad
 * byte makes even its well-formed sequences read as cp1252.
 */
#include "zepline/core/TextCodec.h"

#include <cstdint>

namespace zepline {

namespace {

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len;
        uint32_t cp;
        // C0 and C1 could only start overlong forms, so the check after the loop needs no two-byte
        // case.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end fails here, which also keeps s[i + k] in range.
        if (i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // E2 82 AC gives 0x02, then 0x82, then 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// cp1252 0x80..0x9F; 0 where the code page has no character (kept as U+FFFD).
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Three bytes are the most it writes, so cp must not exceed 0xFFFF; callers pass at most 0xFFFD.
void AppendUtf8(std::string &out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string Latin1OrUtf8ToUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && c < 0xA0) {
            const uint16_t cp = kCp1252High[c - 0x80];
            AppendUtf8(out, cp ? cp : 0xFFFD);
        } else {
            // From 0xA0 up the byte equals its code point: E9 becomes C3 A9.
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string NormaliseText(std::string_view text) {
    std::string converted = Latin1OrUtf8ToUtf8(text);
    if (converted.find('\r') == std::string::npos) return converted;
    std::string out;
    out.reserve(converted.size());
    for (size_t i = 0; i < converted.size(); ++i) {
        if (converted[i] == '\r') {
            out += '\n';
            // Skips the LF of a pair, so "a\r\n\rb" becomes "a\n\nb".
            if (i + 1 < converted.size() && converted[i + 1] == '\n') ++i;
        } else {
            out += converted[i];
        }
    }
    return out;
}

}  // namespace zepline
