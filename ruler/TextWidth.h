// How long a text comes out when the engine writes it in Arial, worked out
// from the font's advances alone: the sheet needs it to fit a long comment,
// and must give every caller (window, command line, tests) the same commands
// with no font files or window at hand.
#pragma once

#include <string_view>

namespace ruler {

// Width in ems of the widest line of text written in Arial: UTF-8, or each
// byte one character when the text is not UTF-8, as the engine takes it (its
// bytes 0x80 to 0x9F, which the engine reads as Windows-1252 signs, count as
// characters the font lacks). Lines end at a line feed, a carriage return or both. A character the
// font lacks, which the engine writes in another font, counts as one em when
// it is a full-width East Asian character and as 1.25 em otherwise: never
// less than it takes.
double ArialWidthEm(std::string_view text);

}  // namespace ruler
