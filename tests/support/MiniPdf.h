// Small PDF files made by the tests themselves, byte for byte: pages with a
// given box, turn and user unit, any further page entries (viewports), and
// what is drawn on them.
// The cross-reference table is right, so readers need no repair.
#pragma once

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace minipdf {

struct Page {
    std::string mediaBox = "0 0 595.2756 841.8898";  // A4 in points
    int rotate = 0;
    std::string extra;  // more page entries, e.g. "/UserUnit 2 /VP [...]"
    // The page's drawing operators, or none; /F1 is Helvetica for its texts.
    std::string content;
};

inline std::string Pdf(const std::vector<Page> &pages) {
    std::vector<std::string> objects;
    std::string kids;
    for (std::size_t i = 0; i < pages.size(); ++i) kids += std::to_string(3 + i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    // Content streams follow the pages, in the pages' order.
    std::vector<std::string> streams;
    for (const Page &p : pages) {
        std::string contents;
        if (!p.content.empty()) {
            streams.push_back("<< /Length " + std::to_string(p.content.size()) + " >>\nstream\n" + p.content +
                              "\nendstream");
            contents = " /Contents " + std::to_string(2 + pages.size() + streams.size()) +
                       " 0 R /Resources << /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>";
        }
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [" + p.mediaBox + "] /Rotate " +
                          std::to_string(p.rotate) + contents + " " + p.extra + " >>");
    }
    objects.insert(objects.end(), streams.begin(), streams.end());
    std::string out = "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char line[32];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
}

inline bool Write(const std::string &path, const std::string &bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    return static_cast<bool>(file);
}

// A viewport over bbox ("x0 y0 x1 y1" in user space) whose /Measure says a
// user space unit is factor units (/U unit); subUnit adds a second /X format.
inline std::string Viewport(const std::string &bbox, const std::string &unit, double factor,
                            const std::string &subUnit = {}, const std::string &name = "Plan") {
    // Written with a point whatever the locale; the shortest text that reads back.
    char c[64];
    const auto end = std::to_chars(c, c + sizeof c, factor, std::chars_format::fixed).ptr;
    std::string x = "<< /Type /NumberFormat /U (" + unit + ") /C " + std::string(c, end) + " >>";
    if (!subUnit.empty()) x += " << /Type /NumberFormat /U (" + subUnit + ") /C 12 >>";
    return "<< /Type /Viewport /Name (" + name + ") /BBox [" + bbox +
           "] /Measure << /Type /Measure /Subtype /RL /R (scale) /X [" + x + "] >> >>";
}

}  // namespace minipdf
