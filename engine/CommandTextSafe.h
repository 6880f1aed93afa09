// Users' words (a comment, a printer name) going into a text of the engine's
// command language, whose texts are quoted with backticks and limited in
// length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Cuts text to at most maxBytes, backing off over continuation bytes so that
// no UTF-8 character is split.
inline void CutAtCharacter(std::string &text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return;
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
}

// The one way user text (a comment, a printer name) goes into a text of the
// command language: without what would end the text (a backtick) or start a
// line of its own or end the command (control characters, NUL among them),
// and at most maxBytes, never cut inside a UTF-8 character.
inline std::string TextForCommand(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(text.size() < maxBytes ? text.size() : maxBytes);
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '`' || u < 0x20 || u == 0x7f) continue;
        out += c;
    }
    CutAtCharacter(out, maxBytes);
    return out;
}

}  // namespace engine
