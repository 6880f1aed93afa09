// Drives the settings file's text work with arbitrary file bytes.
//
// Input layout: byte 0 picks the section and key names; the rest is the
// file's bytes up to the first 0x01 byte and, after it, a value to write.
// Whatever the file holds, a value written reads back as written (one line,
// blanks at its ends and matching quotes dropped as every reader drops them),
// a key removed reads as missing, and a byte-order mark stays in front.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/IniFile.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// What a reader makes of a value written: one line, trimmed, unquoted.
std::string AsRead(const std::string &value) {
    std::string v;
    for (char c : value)
        if (c != '\r' && c != '\n') v += c;
    std::string_view t(v);
    while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
    if (t.size() >= 2 && t.front() == t.back() && (t.front() == '"' || t.front() == '\''))
        t = t.substr(1, t.size() - 2);
    return std::string(t);
}

const char *const kSections[] = {"Options", "Calibration", "OPTIONS", "Opt ions", "B\xC3\xBCro"};
const char *const kKeys[] = {"LargeText", "Paper", "office-laser", "B\xC3\xBCro Drucker 2", "a%3Db"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    const std::string section = kSections[data[0] % 5];
    const std::string key = kKeys[(data[0] / 5) % 5];
    const std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t cut = rest.find('\x01');
    const std::string content = rest.substr(0, cut);
    const std::string value = cut == std::string::npos ? "1" : rest.substr(cut + 1);
    const bool bom = content.compare(0, 3, "\xEF\xBB\xBF") == 0;

    (void)platform::ini::FindValue(content, section, key, "<missing>");

    const std::string written = platform::ini::WithValue(content, section, key, value);
    Check(platform::ini::FindValue(written, section, key, "<missing>") == AsRead(value));
    Check(!bom || written.compare(0, 3, "\xEF\xBB\xBF") == 0);

    const std::string removed = platform::ini::WithoutKey(written, section, key);
    Check(platform::ini::FindValue(removed, section, key, "<missing>") == "<missing>");
    Check(!bom || removed.compare(0, 3, "\xEF\xBB\xBF") == 0);
    // Removing what is not there changes nothing.
    Check(platform::ini::WithoutKey(removed, section, key) == removed);
    return 0;
}
