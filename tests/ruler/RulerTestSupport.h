// Shared set-up of the ruler tests: one application, the settings object, the
// engine connection with a log (to tell reporting from probing execution) and
// the entry dialog, never shown unless a test shows it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QGroupBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Zln.h"
#include "platform/MessageBox.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"
#include "tests/support/Application.h"
#include "tests/support/Files.h"
#include "ui_ScaleRuleEntry.h"

#include <unistd.h>

namespace rulertest {

inline QApplication &App() { return testsupport::Application("ruler_tests"); }

// What a sent command text looked like from the ruler's side.
struct Sent {
    char kind;  // 'R' reporting, 'P' probing
    std::string text;
    bool operator==(const Sent &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Sent &s) { return out << s.kind << ' ' << s.text; }

using testsupport::ReadFile;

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

// The ruler tests that read the engine connection's log: the application, the
// settings, the connection and the entry dialog are made once a process, the
// log named by the process so that runs in other build folders do not mix in,
// and removed at exit. Each test reads the log from where it began.
class LoggedRulerTest : public ::testing::Test {
protected:
    static void SetUpShared(const std::string &logStem) {
        App();
        if (!g_config) g_config = new TConfig();
        if (!g_zln) {
            logPath = std::filesystem::temp_directory_path() / (logStem + std::to_string(::getpid()) + ".log");
            std::filesystem::remove(logPath);
            g_zln = new HOLV::ZLN(0, 0, logPath.c_str());
            std::atexit([] { std::filesystem::remove(logPath); });
        }
        if (!dialog) dialog = new TfrmScaleRuleEntry(g_zln, g_config);
    }

    static const std::filesystem::path &LogPath() { return logPath; }

    void StartLog() { logStart = std::filesystem::exists(logPath) ? std::filesystem::file_size(logPath) : 0; }

    // The log as written since the test began.
    std::string LogSinceStart() const {
        const std::string log = ReadFile(logPath);
        return log.substr(std::min<std::size_t>(logStart, log.size()));
    }

    static inline std::filesystem::path logPath;
    static inline TfrmScaleRuleEntry *dialog = nullptr;
    std::uintmax_t logStart = 0;
};

}  // namespace rulertest
