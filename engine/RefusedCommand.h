// A command the engine refused, as the connection reports it: the engine
// error box and the command line each word it their own way from these
// parts, so neither depends on the other's text.
#pragma once

#include <string>

namespace engine {

struct RefusedCommand {
    std::string command;  // as sent
    std::string reason;   // the engine's words, without where it stopped
    int column = 0;       // where in command the engine stopped, from 1; 0 when it did not say

    // The engine's own message: the reason and where it stopped.
    std::string EngineText() const;
    // The command as a message shows it: long ones are cut to their first
    // 240 bytes and "...", so the message stays readable.
    std::string ShownCommand() const;

    static constexpr std::size_t kShownBytes = 240;
};

// The parts of the engine's message about command (its reason, then
// " at column N" when it says where it stopped).
RefusedCommand ReadRefusal(const std::string &command, const std::string &engineText);

}  // namespace engine
