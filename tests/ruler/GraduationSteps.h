// A ruler's command texts cut into its graduation steps.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rulertest {

// The commands of each graduation step before its scale command, from the
// texts of a whole sheet (page set-up first).
inline std::vector<std::vector<std::string>> GraduationSteps(const std::vector<std::string> &texts) {
    std::vector<std::vector<std::string>> out;
    std::vector<std::string> body;
    std::size_t i = 3;  // after the page set-up, "SC1;" and the start point
    while (i < texts.size() && texts[i] != "Y3M") {
        if (texts[i].rfind("SC1=", 0) == 0) {
            out.push_back(body);
            body.clear();
            i += 3;  // the move and "SC1;"
            continue;
        }
        body.push_back(texts[i]);
        ++i;
    }
    return out;
}

}  // namespace rulertest
