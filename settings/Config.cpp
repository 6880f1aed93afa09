#include "settings/Config.h"

#include <cstring>

#include <zepline/zepline.h>

#include "platform/AppPath.h"
#include "platform/IniFile.h"
#include "settings/CaptionWording.h"

TConfig *g_config = nullptr;

namespace {

std::string Read(const platform::IniFile &ini, const settings::OptionKey &key) {
    return ini.ReadString(key.section, key.key, key.defaultText);
}

}  // namespace

namespace settings {

int32_t ReadOption(const OptionKey &key, const std::string &text) {
    switch (key.type) {
    case OptionType::Switch: return text == "1" ? 1 : 0;
    case OptionType::Number:
        // Only the written forms are known; anything else is the default.
        for (int32_t i = 0; i < key.choices; ++i)
            if (text == std::to_string(i)) return i;
        return ReadOption(key, key.defaultText);
    case OptionType::Paper:
        return static_cast<int32_t>(
            FromStored(text == key.defaultText ? std::nullopt : std::optional<std::string>(text)));
    }
    return 0;
}

int32_t InRange(const OptionKey &key, int32_t value) {
    switch (key.type) {
    case OptionType::Switch: return value != 0 ? 1 : 0;
    case OptionType::Number: return value >= 0 && value < key.choices ? value : ReadOption(key, key.defaultText);
    case OptionType::Paper: return static_cast<int32_t>(PaperFrom(value));
    }
    return 0;
}

std::string OptionText(const OptionKey &key, int32_t value) {
    value = InRange(key, value);
    switch (key.type) {
    case OptionType::Switch: return value ? "1" : "0";
    case OptionType::Number: return std::to_string(value);
    case OptionType::Paper: return Facts(PaperFrom(value)).key;
    }
    return {};
}

int ItemOf(const OptionKey &key, int32_t value) {
    switch (key.type) {
    case OptionType::Switch: return value ? 0 : 1;
    // A number no item shows selects the first item.
    case OptionType::Number: return value >= 0 && value < key.choices ? value : 0;
    case OptionType::Paper: return static_cast<int>(PaperFrom(value));
    }
    return 0;
}

std::optional<int32_t> ValueOfItem(const OptionKey &key, int item) {
    switch (key.type) {
    // No selection counts as item 0, the option switched on.
    case OptionType::Switch: return item != 1 ? 1 : 0;
    // No selection stores the default rather than a number nothing knows.
    case OptionType::Number: return InRange(key, item);
    // No selection keeps the paper held.
    case OptionType::Paper:
        if (item < 0 || item >= key.choices) return std::nullopt;
        return item;
    }
    return std::nullopt;
}

}  // namespace settings

TConfig::TConfig() {
    const platform::IniFile ini = platform::SettingsFile();
    if (IniFileName.empty()) IniFileName = ini.FileName();
    Load(ini);

    static_assert(sizeof(ZLN_PRINT_COMMAND) <= sizeof(PrintCommand), "print command must fit its field");
    std::strncpy(PrintCommand, ZLN_PRINT_COMMAND, sizeof(PrintCommand) - 1);
    PrintCommand[sizeof(PrintCommand) - 1] = '\0';
}

void TConfig::Load(const platform::IniFile &ini) {
    for (const settings::OptionKey &key : settings::kOptionKeys) SetValue(key.option, ReadOption(key, Read(ini, key)));
}

// The settings' public fields stay plain data members; this is the one place that
// knows which field holds which option.
int32_t TConfig::Value(settings::Option option) const {
    switch (option) {
    case settings::Option::PrinterWarning: return PrinterWarning ? 1 : 0;
    case settings::Option::LargeText: return LargeText ? 1 : 0;
    case settings::Option::ImperialRulerOutput: return ImperialRulerOutput;
    case settings::Option::Paper: return static_cast<int32_t>(Paper);
    }
    return 0;
}

void TConfig::SetValue(settings::Option option, int32_t value) {
    value = settings::InRange(settings::KeyOf(option), value);
    switch (option) {
    case settings::Option::PrinterWarning: PrinterWarning = value != 0; break;
    case settings::Option::LargeText: LargeText = value != 0; break;
    case settings::Option::ImperialRulerOutput: ImperialRulerOutput = value; break;
    case settings::Option::Paper: Paper = settings::PaperFrom(value); break;
    }
}

TConfig::~TConfig() {
    if (g_config == this) g_config = nullptr;
}

void TConfig::Save(settings::Option option, int32_t value, const settings::KeyWriter &write) {
    platform::IniFile ini = platform::SettingsFile();
    const settings::OptionKey &option_key = settings::KeyOf(option);
    const std::string key = option_key.key;
    const std::string text = settings::OptionText(option_key, value);
    // Whether it was written or not, every option then reads as the file
    // holds it, including what another instance saved meanwhile.
    try {
        if (write)
            write(ini, key, text);
        else
            ini.WriteString(option_key.section, key, text);
    } catch (...) {
        Load(ini);
        throw;
    }
    Load(ini);
}
