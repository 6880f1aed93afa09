/*
 * Turns the scales of one page into a single key and value of an ini section, and back again.
 * Loading, saving and forgetting build the key with the same function, so they meet on the same
 * entry. The value is cut at its bars, then into words; the readers for numbers, unit words and
 * scales give nullopt for text they do not take, and the whole value is then refused. Encoder and
 * parser must change together, or entries already written no longer read.
 */
#include "drawing/StoredScales.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/IniFile.h"

namespace drawing {

namespace {

bool Plain(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '.' || c == '_' || c == '-' ||
           c == '~' || c == '+' || c == ',' || c == '(' || c == ')' || c == '@' || c == '!';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Without a precision, to_chars gives the shortest text that reads back as the same double, and it
// takes no notice of the locale: 0.1 is stored as "0.1", with a point. The longest such text is
// about 24 characters, well within the buffer.
std::string Number(double v) {
    char buffer[64];
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, done.ptr);
}

const char *KindWord(UnitKind kind) {
    switch (kind) {
    case UnitKind::FeetInches: return "ft-in";
    case UnitKind::DecimalFeet: return "decimal-ft";
    default: return "metric";
    }
}

std::optional<UnitKind> KindOf(const std::string &word) {
    if (word == "metric") return UnitKind::Metric;
    if (word == "ft-in") return UnitKind::FeetInches;
    if (word == "decimal-ft") return UnitKind::DecimalFeet;
    return std::nullopt;
}

std::optional<double> ReadDouble(const std::string &word) {
    double v = 0;
    const auto done = std::from_chars(word.data(), word.data() + word.size(), v);
    // The end pointer must reach the end of the word, so "12mm" is refused rather than read as 12.
    // from_chars also takes "inf" and "nan", which the last test keeps out.
    if (done.ec != std::errc() || done.ptr != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<DrawingScale> ReadScale(const std::string &ratioWord, const std::string &kindWord) {
    const auto ratio = ReadDouble(ratioWord);
    const auto kind = KindOf(kindWord);
    if (!ratio || !kind || !(*ratio > 0)) return std::nullopt;
    return DrawingScale{*ratio, *kind};
}

std::vector<std::string> Words(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

std::string StoredScaleKey(const std::string &path, int page) {
    static const char kHex[] = "0123456789abcdef";
    std::string key;
    for (unsigned char c : path) {
        if (Plain(c)) {
            key += static_cast<char>(c);
        } else {
            // 'P' is byte 0x50 and comes out as "%50", so "/Plans/a.pdf" on page 2 gives the key
            // "/%50lans/a.pdf|p2".
            key += '%';
            key += kHex[c >> 4];
            key += kHex[c & 15];
        }
    }
    return key + "|p" + std::to_string(page);
}

std::optional<std::pair<std::string, int>> PathOfStoredScaleKey(const std::string &key) {
    // A bar in the path is written as "%7c", so the last "|p" is the separator. The size test
    // refuses a key that ends there with no page digits.
    const auto bar = key.rfind("|p");
    if (bar == std::string::npos || bar + 2 >= key.size()) return std::nullopt;
    int page = 0;
    const char *end = key.data() + key.size();
    const auto done = std::from_chars(key.data() + bar + 2, end, page);
    if (done.ec != std::errc() || done.ptr != end || page < 1) return std::nullopt;
    std::string path;
    for (std::size_t i = 0; i < bar; ++i) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        if (c == '%') {
            // Both hex digits must stand before the bar: with the bar at 5, a '%' at 3 would need
            // position 5 and is refused.
            if (i + 2 >= bar) return std::nullopt;
            const int hi = HexValue(key[i + 1]), lo = HexValue(key[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            path += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (Plain(c) || (c >= 'A' && c <= 'Z')) {
            // A key comes back from the file in any case it was written in;
            // capitals of the path itself are always escaped.
            path += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else {
            return std::nullopt;
        }
    }
    return std::pair{path, page};
}

std::string StoredScaleValue(const PageScales &scales) {
    std::string value = scales.page ? Number(scales.page->ratio) + " " + KindWord(scales.page->kind) : "-";
    for (const ScaleArea &a : scales.areas) {
        value += " | " + Number(a.rect.left) + " " + Number(a.rect.bottom) + " " + Number(a.rect.right) + " " +
                 Number(a.rect.top) + " " + Number(a.scale.ratio) + " " + KindWord(a.scale.kind);
    }
    return value;
}

std::optional<PageScales> PageScalesFromStored(const std::string &value) {
    PageScales scales;
    std::size_t from = 0;
    bool first = true;
    while (true) {
        const auto bar = value.find('|', from);
        const std::vector<std::string> w =
            Words(value.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (first) {
            // A lone "-" leaves scales.page unset and is still a good value, since areas may
            // follow it.
            if (w.size() == 1 && w[0] == "-") {
            } else if (w.size() == 2) {
                scales.page = ReadScale(w[0], w[1]);
                if (!scales.page) return std::nullopt;
            } else {
                return std::nullopt;
            }
            first = false;
        } else {
            if (w.size() != 6) return std::nullopt;
            const auto l = ReadDouble(w[0]), b = ReadDouble(w[1]), r = ReadDouble(w[2]), t = ReadDouble(w[3]);
            const auto scale = ReadScale(w[4], w[5]);
            // Equal edges pass, so a rectangle without width or height is kept; swapped edges
            // refuse the whole value.
            if (!l || !b || !r || !t || !scale || !(*l <= *r) || !(*b <= *t)) return std::nullopt;
            scales.areas.push_back({{*l, *b, *r, *t}, *scale, {}});
        }
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return scales;
}

std::optional<PageScales> LoadPageScales(const std::string &iniPath, const std::string &drawingPath, int page) {
    const platform::IniFile ini(iniPath);
    const std::string value = ini.ReadString(kDrawingsSection, StoredScaleKey(drawingPath, page), "");
    if (value.empty()) return std::nullopt;
    // Text that does not parse gives nullopt too, so the caller treats a damaged entry like a page
    // with nothing stored.
    return PageScalesFromStored(value);
}

void SavePageScales(const std::string &iniPath, const std::string &drawingPath, int page, const PageScales &scales) {
    platform::IniFile ini(iniPath);
    ini.WriteString(kDrawingsSection, StoredScaleKey(drawingPath, page), StoredScaleValue(scales));
}

void ForgetPageScales(const std::string &iniPath, const std::string &drawingPath, int page) {
    platform::IniFile ini(iniPath);
    ini.DeleteKey(kDrawingsSection, StoredScaleKey(drawingPath, page));
}

}  // namespace drawing
