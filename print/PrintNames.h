// Names handed to the engine live in fixed buffers; a name either fits whole
// or is refused, never cut into the name of something else.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace print {

inline constexpr std::size_t kNameBufferSize = 100;  // at most 99 bytes and the terminating zero

// Copies text whole with its terminating zero into buffer; on false (too long,
// or an embedded zero that would end it early) the buffer is left all zero.
template <std::size_t N>
bool CopyName(const std::string &text, char (&buffer)[N]) {
    std::memset(buffer, 0, N);
    if (text.size() >= N || text.find('\0') != std::string::npos) return false;
    std::memcpy(buffer, text.data(), text.size());
    return true;
}

}  // namespace print
