// The program's settings object: three stored options and the print command.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "settings/Paper.h"

namespace platform {
class IniFile;
}

namespace settings {

// The options as the settings file stores them: one section, each key, and
// the text that a missing key reads as.
inline constexpr char kSection[] = "Options";

enum class Option { PrinterWarning, LargeText, ImperialRulerOutput, Paper };

struct OptionKey {
    Option option;
    const char *key;
    const char *defaultText;
};

inline constexpr OptionKey kOptionKeys[] = {
    {Option::PrinterWarning, "PrinterWarning", "1"},
    {Option::LargeText, "LargeText", "1"},
    {Option::ImperialRulerOutput, "ImperialRulerOutput", "1"},
    // A line never holds a line feed: this tells a missing key, which takes
    // the paper of the user's locale, from any text written.
    {Option::Paper, "Paper", "\n"},
};

constexpr const OptionKey &KeyOf(Option option) { return kOptionKeys[static_cast<int>(option)]; }
static_assert(KeyOf(Option::Paper).option == Option::Paper, "table in enum order");

// Writes one key of the section; the Options dialog's tests put a failing one in.
using KeyWriter = std::function<void(platform::IniFile &file, const std::string &key, const std::string &value)>;

}  // namespace settings

class TConfig {
public:
    TConfig();
    ~TConfig();
    TConfig(const TConfig &) = delete;
    TConfig &operator=(const TConfig &) = delete;

    // Saves one option at once into the settings file (booleans as 0 and 1),
    // changing only its key, then reads every option back, so this object
    // holds what the file holds: the saved option, and the others as another
    // instance may have saved them meanwhile. A refused write throws
    // platform::IniWriteError after the same reading back.
    void Save(settings::Option option, int32_t value, const settings::KeyWriter &write = {});

    std::string IniFileName;
    char PrintCommand[24] = {};
    bool PrinterWarning = true;
    bool LargeText = true;
    int32_t ImperialRulerOutput = 1;
    // The paper new rulers are laid on (Save takes it as its PaperSize number).
    settings::PaperSize Paper = settings::PaperSize::A4;

private:
    void Load(const platform::IniFile &ini);
};

extern TConfig *g_config;
