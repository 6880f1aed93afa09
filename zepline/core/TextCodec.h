// Texts arrive as 8-bit strings: UTF-8 when they are valid UTF-8, otherwise
// the Windows Western code page (cp1252), as the program's texts were.
#pragma once

#include <string>
#include <string_view>

namespace zepline {

std::string Latin1OrUtf8ToUtf8(std::string_view text);
// As above, and line ends (CR LF, CR) become one line feed.
std::string NormaliseText(std::string_view text);

}  // namespace zepline
