// Drives the drawing room's text work with arbitrary bytes.
//
// The bytes are, at once: a drawing's path (its [Drawings] key must be a key
// the settings file can hold, finding its value again and giving the path
// back), a stored value (read wholly or not at all; what is read is written
// back to the same scales), a key as the file may hold it, a CSV field (its
// quoting undone gives the field back) and a typed scale.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "drawing/MeasureList.h"
#include "drawing/StoredScales.h"
#include "platform/IniFile.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// A CSV field as a reader takes it back.
std::string Unquoted(const std::string &field) {
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') return field;
    std::string out;
    for (std::size_t i = 1; i + 1 < field.size(); ++i) {
        out += field[i];
        if (field[i] == '"') {
            Check(field[i + 1] == '"');  // every quote inside is doubled
            ++i;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);

    const int page = size == 0 ? 1 : 1 + data[0] % 50;
    const std::string key = drawing::StoredScaleKey(text, page);
    Check(platform::IniFile::IsStorableKey(key));
    const auto back = drawing::PathOfStoredScaleKey(key);
    Check(back && back->first == text && back->second == page);
    const std::string file =
        platform::ini::WithValue("[Options]\nPaper=A4\n", drawing::kDrawingsSection, key, "100 metric");
    Check(platform::ini::FindValue(file, drawing::kDrawingsSection, key, "") == "100 metric");

    if (const auto scales = drawing::PageScalesFromStored(text)) {
        const auto again = drawing::PageScalesFromStored(drawing::StoredScaleValue(*scales));
        Check(again && *again == *scales);
    }
    (void)drawing::PathOfStoredScaleKey(text);

    const std::string field = drawing::CsvField(text);
    std::string expected = text;
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@'))
        expected.insert(0, "'");
    Check(Unquoted(field) == expected);
    Check(field.find_first_of(",\r\n") == std::string::npos || field.front() == '"');

    std::u16string wide;
    for (std::size_t i = 0; i + 1 < size; i += 2) wide += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    const drawing::ScaleResult typed = drawing::ParseTypedScale(wide);
    if (typed.ok) Check(typed.scale.ratio > 0);
    return 0;
}
