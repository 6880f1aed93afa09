// A command sink for tests that drive code without the engine connection:
// every command is recorded with how it was sent ('R' run, 'P' probe) and
// handed to the recording engine, whose simulated pen answers "$py".
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <zepline/zepline.h>

#include "engine/CommandSink.h"

namespace fakezln {

struct SentCommand {
    char kind;  // 'R' run (reporting), 'P' probe
    std::string text;
    bool operator==(const SentCommand &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const SentCommand &s) { return out << s.kind << ' ' << s.text; }

class RecordingSink : public engine::CommandSink {
public:
    int Run(const char *command) override {
        sent.push_back({'R', command});
        return ZLNEXECIMMEDIATE(command);
    }
    int Probe(const char *command) override {
        sent.push_back({'P', command});
        return ZLNEXECIMMEDIATE(command);
    }
    bool ReadNumber(const char *variable, double &value) override { return ZLNGETMACROFLOAT(variable, &value) != 0; }

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const SentCommand &s : sent) out.push_back(s.text);
        return out;
    }

    std::vector<SentCommand> sent;
};

}  // namespace fakezln
