/*
 * Keeps the options of the settings file as typed fields and writes them back one at a time.
 * Construction and Save both end in Load, which alone turns the stored texts into the option
 * fields, so these follow the file and not the value a caller asked to save. g_config points to
 * the one current object, and the destructor clears it only while it still points to the object
 * being destroyed.
 */
#include "settings/Config.h"

#include <cstring>

#include <zepline/zepline.h>

#include "platform/AppPath.h"
#include "platform/IniFile.h"
#include "settings/CaptionWording.h"

TConfig *g_config = nullptr;

namespace {

std::string Read(const platform::IniFile &ini, settings::Option option) {
    const settings::OptionKey &key = settings::KeyOf(option);
    return ini.ReadString(settings::kSection, key.key, key.defaultText);
}

}  // namespace

TConfig::TConfig() {
    // There is one settings object: a new one replaces the current one.
    if (g_config && g_config != this) delete g_config;
    g_config = this;

    const platform::IniFile ini = platform::SettingsFile();
    if (IniFileName.empty()) IniFileName = ini.FileName();
    Load(ini);

    // sizeof counts the closing zero of the text, so a command of up to 23 characters fits the 24
    // bytes.
    static_assert(sizeof(ZLN_PRINT_COMMAND) <= sizeof(PrintCommand), "print command must fit its field");
    std::strncpy(PrintCommand, ZLN_PRINT_COMMAND, sizeof(PrintCommand) - 1);
    PrintCommand[sizeof(PrintCommand) - 1] = '\0';
}

void TConfig::Load(const platform::IniFile &ini) {
    PrinterWarning = Read(ini, settings::Option::PrinterWarning) == "1";
    LargeText = Read(ini, settings::Option::LargeText) == "1";

    // Only the four written forms are known; anything else is the default.
    const std::string imperial = Read(ini, settings::Option::ImperialRulerOutput);
    // Set first, so that a text matching none of the forms, such as "7" or "01", leaves the
    // default standing.
    ImperialRulerOutput = static_cast<int32_t>(settings::kDefaultCaptionWording);
    for (int32_t i = 0; i < 4; ++i) {
        if (imperial == std::to_string(i)) {
            ImperialRulerOutput = i;
            break;
        }
    }

    const std::string paper = Read(ini, settings::Option::Paper);
    // Equality with the line feed default means the key is missing, and the locale decides; an
    // unknown text such as "B5" goes on as a value and becomes A4.
    Paper = settings::FromStored(paper == settings::KeyOf(settings::Option::Paper).defaultText
                                     ? std::nullopt
                                     : std::optional<std::string>(paper));
}

TConfig::~TConfig() {
    if (g_config == this) g_config = nullptr;
}

void TConfig::Save(settings::Option option, int32_t value, const settings::KeyWriter &write) {
    platform::IniFile ini = platform::SettingsFile();
    const std::string key = settings::KeyOf(option).key;
    std::string text;
    switch (option) {
    case settings::Option::PrinterWarning:
    case settings::Option::LargeText: text = value ? "1" : "0"; break;
    case settings::Option::ImperialRulerOutput: text = std::to_string(value); break;
    // A number outside the enum is stored as "A4", because PaperFrom maps it there.
    case settings::Option::Paper: text = settings::Facts(settings::PaperFrom(value)).key; break;
    }
    // Whether it was written or not, every option then reads as the file
    // holds it, including what another instance saved meanwhile.
    try {
        if (write)
            write(ini, key, text);
        else
            ini.WriteString(settings::kSection, key, text);
    } catch (...) {
        Load(ini);
        throw;
    }
    Load(ini);
}
