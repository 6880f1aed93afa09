/*
 * Splits the engine's error text into reason and column, and joins them again for display. A text
 * without a proper column ending stays whole as the reason, with column 0.
 */
#include "engine/RefusedCommand.h"

#include <charconv>

namespace engine {

std::string RefusedCommand::EngineText() const {
    return column > 0 ? reason + " at column " + std::to_string(column) : reason;
}

std::string RefusedCommand::ShownCommand() const {
    return command.size() >= kShownBytes ? command.substr(0, kShownBytes) + "..." : command;
}

RefusedCommand ReadRefusal(const std::string &command, const std::string &engineText) {
    RefusedCommand refused{command, engineText, 0};
    static const std::string kAt = " at column ";
    // The last match counts: "bad name at column 12" gives "bad name" and 12.
    const std::size_t at = engineText.rfind(kAt);
    if (at == std::string::npos) return refused;
    const std::string digits = engineText.substr(at + kAt.size());
    int column = 0;
    // "12x" fails on its leftover character, "012" because 12 is written back differently.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), column);
    // Only the engine's own form, so that EngineText gives its words back unchanged.
    if (error != std::errc() || end != digits.data() + digits.size() || column <= 0 || std::to_string(column) != digits)
        return refused;
    refused.reason = engineText.substr(0, at);
    refused.column = column;
    return refused;
}

}  // namespace engine
