/*
 * Turns finished measurements into text rows of kind, value and page, as CSV or as tab-separated
 * text. Both forms go through Rows, which passes each cell through the caller's field function but
 * writes separators and line ends as they are. That function is therefore what keeps a cell's own
 * text from breaking its row.
 */
#include "drawing/MeasureList.h"

namespace drawing {

namespace {

const char *KindName(MeasureKind kind) { return kind == MeasureKind::Area ? "Area" : "Length"; }

template <class Field>
std::string Rows(const std::vector<Measurement> &list, settings::CaptionWording wording, char separator,
                 const char *lineEnd, Field field) {
    std::string out;
    for (const Measurement &m : list) {
        out += field(KindName(m.kind));
        out += separator;
        out += field(FormatMeasured(m.measured, m.kind, wording));
        out += separator;
        out += field(std::to_string(m.page));
        out += lineEnd;
    }
    return out;
}

}  // namespace

std::string CsvField(const std::string &field) {
    std::string text = field;
    // A spreadsheet runs a cell that starts like a formula; an apostrophe keeps it text.
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) text.insert(0, "'");
    // An added apostrophe makes text differ from field, so a guarded cell is quoted even without a
    // comma: -5 becomes "'-5".
    if (text.find_first_of(",\"\r\n") == std::string::npos && text == field) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string MeasurementsCsv(const std::vector<Measurement> &list, settings::CaptionWording wording) {
    return "kind,value,page\r\n" + Rows(list, wording, ',', "\r\n", CsvField);
}

std::string MeasurementsTabText(const std::vector<Measurement> &list, settings::CaptionWording wording) {
    return Rows(list, wording, '\t', "\n", [](std::string field) {
        for (char &c : field)
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        return field;
    });
}

}  // namespace drawing
