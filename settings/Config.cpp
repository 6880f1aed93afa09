#include "settings/Config.h"

#include <cstring>

#include <zepline/zepline.h>

#include "platform/AppPath.h"
#include "platform/IniFile.h"

TConfig *g_config = nullptr;

TConfig::TConfig() {
    // There is one settings object: a new one replaces the current one.
    if (g_config && g_config != this) delete g_config;
    g_config = this;

    if (IniFileName.empty()) IniFileName = platform::SettingsFilePath();
    platform::IniFile ini(IniFileName);

    PrinterWarning = ini.ReadString("Options", "PrinterWarning", "1") == "1";
    LargeText = ini.ReadString("Options", "LargeText", "1") == "1";

    const std::string imperial = ini.ReadString("Options", "ImperialRulerOutput", "1");
    ImperialRulerOutput = 1;
    static const char *const kForms[] = {"0", "1", "2", "3"};
    for (int32_t i = 0; i < 4; ++i) {
        if (imperial == kForms[i]) {
            ImperialRulerOutput = i;
            break;
        }
    }

    static_assert(sizeof(ZLN_PRINT_COMMAND) <= sizeof(PrintCommand), "print command must fit its field");
    std::strncpy(PrintCommand, ZLN_PRINT_COMMAND, sizeof(PrintCommand) - 1);
    PrintCommand[sizeof(PrintCommand) - 1] = '\0';
}

TConfig::~TConfig() {
    if (g_config == this) g_config = nullptr;
}
