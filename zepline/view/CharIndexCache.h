// FreeType's character-to-glyph lookup answered from a table for the faces
// asked about every code (see CharIndexCache.cpp). The functions it stands in
// for are FreeType's own (FT_Get_Char_Index, FT_Done_Face, ...); these are the
// switches and counts the tests read.
#pragma once

#include <cstddef>

namespace zepline::view {

// On (the default): a face and charmap asked often are answered from a table.
// Off: every answer comes from FreeType itself, and the tables held are dropped.
void UseCharIndexTables(bool on);

struct CharIndexTableCounts {
    std::size_t built = 0;  // tables filled since the process started
    std::size_t held = 0;   // tables kept now
};
CharIndexTableCounts CharIndexTables();

}  // namespace zepline::view
