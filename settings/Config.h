// The program's settings object: three stored options and the print command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "settings/CaptionWording.h"
#include "settings/Paper.h"

namespace platform {
class IniFile;
}

namespace settings {

// The stored options, each declared once in kOptionKeys: where it lives in
// the settings file, how its text reads and is written, which values it may
// take and which radio group of the Options dialog shows it. Reading, range
// checks, saving and the dialog's binding all come from that table.
inline constexpr char kSection[] = "Options";

enum class Option { PrinterWarning, LargeText, ImperialRulerOutput, Paper };

// How an option's text reads. Every option holds a number from 0 to
// choices - 1 (TConfig::Value), and its dialog group has that many items.
enum class OptionType {
    Switch,  // exactly "1" is on (1), any other text off (0); written "1" or "0"; item 0 is on
    Number,  // exactly "0" .. "choices-1" is that number, any other text the default's; item = number
    Paper,   // a paper's name ("A4", "Letter", ...), a missing key the locale's paper; item = PaperSize
};

struct OptionKey {
    Option option;
    const char *section;
    const char *key;
    OptionType type;
    const char *defaultText;  // what a missing key reads as
    int32_t choices;          // allowed values: 0 .. choices - 1
    const char *control;      // the Options dialog's radio group; its items are <control>_0, _1, ...
};

inline constexpr OptionKey kOptionKeys[] = {
    {Option::PrinterWarning, kSection, "PrinterWarning", OptionType::Switch, "1", 2, "RgpPrinterWarning"},
    {Option::LargeText, kSection, "LargeText", OptionType::Switch, "1", 2, "RgpLargeText"},
    {Option::ImperialRulerOutput, kSection, "ImperialRulerOutput", OptionType::Number, "1", kCaptionWordings,
     "RgpImperialOutput"},
    // A line never holds a line feed: this tells a missing key, which takes
    // the paper of the user's locale, from any text written.
    {Option::Paper, kSection, "Paper", OptionType::Paper, "\n", kPaperSizes, "RgpPaper"},
};
inline constexpr std::size_t kOptionCount = std::size(kOptionKeys);

constexpr const OptionKey &KeyOf(Option option) { return kOptionKeys[static_cast<int>(option)]; }
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kOptionCount; ++i)
        if (static_cast<std::size_t>(kOptionKeys[i].option) != i) return false;
    return true;
}
static_assert(InEnumOrder(), "table in enum order");

// The option's number as its text reads (a missing key reads as defaultText).
int32_t ReadOption(const OptionKey &key, const std::string &text);
// The number in range: an unknown one is the default's (a paper's, A4).
int32_t InRange(const OptionKey &key, int32_t value);
// The text written for a number, after InRange.
std::string OptionText(const OptionKey &key, int32_t value);

// The dialog's item for a number, and the number an item stands for; no
// item selected (-1) is std::nullopt where it keeps what is held (the
// paper), else the option switched on, or the default.
int ItemOf(const OptionKey &key, int32_t value);
std::optional<int32_t> ValueOfItem(const OptionKey &key, int item);

// Writes one key of the section; the Options dialog's tests put a failing one in.
using KeyWriter = std::function<void(platform::IniFile &file, const std::string &key, const std::string &value)>;

}  // namespace settings

// Reads the options once when made. The program's start makes the one
// settings object and points g_config at it; making one points nothing at it.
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

    // An option's field as its number (settings::OptionKey), and set from one.
    int32_t Value(settings::Option option) const;
    void SetValue(settings::Option option, int32_t value);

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
