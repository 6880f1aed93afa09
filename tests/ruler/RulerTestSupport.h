// Shared set-up of the ruler tests: one application, the settings object, the
// engine connection with a log (to tell reporting from probing execution) and
// the entry dialog, never shown unless a test shows it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QGroupBox>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Zln.h"
#include "platform/MessageBox.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"
#include "ui_ScaleRuleEntry.h"

namespace rulertest {

inline QApplication &App() {
    static int argc = 1;
    static char name[] = "ruler_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// What a sent command text looked like from the ruler's side.
struct Sent {
    char kind;  // 'R' reporting, 'P' probing
    std::string text;
    bool operator==(const Sent &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Sent &s) { return out << s.kind << ' ' << s.text; }

inline std::string ReadFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Pairs the commands the engine received, in order, with their lines in the
// connection's log: "(cmd)" for probing, "cmd" for reporting execution. Lines
// that are neither (banners, error reports) are stepped over.
inline std::vector<Sent> Classify(const std::string &log, const std::vector<std::string> &commands) {
    std::vector<Sent> out;
    out.reserve(commands.size());
    std::size_t cursor = 0;
    for (const std::string &c : commands) {
        char kind = '?';
        std::size_t at = cursor;
        while (at < log.size()) {
            if (log.compare(at, c.size() + 1, c + "\n") == 0) {
                kind = 'R';
                cursor = at + c.size() + 1;
                break;
            }
            if (log.compare(at, c.size() + 3, "(" + c + ")\n") == 0) {
                kind = 'P';
                cursor = at + c.size() + 3;
                break;
            }
            const std::size_t next = log.find('\n', at);
            if (next == std::string::npos) break;
            at = next + 1;
        }
        out.push_back({kind, c});
    }
    return out;
}

}  // namespace rulertest
