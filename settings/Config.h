// The program's settings object: three stored options and the print command.
#pragma once

#include <cstdint>
#include <string>

class TConfig {
public:
    TConfig();
    ~TConfig();
    TConfig(const TConfig &) = delete;
    TConfig &operator=(const TConfig &) = delete;

    std::string IniFileName;
    char PrintCommand[24] = {};
    bool PrinterWarning = true;
    bool LargeText = true;
    int32_t ImperialRulerOutput = 1;
};

extern TConfig *g_config;
