// What a command sender needs of the engine: two ways to send a command and
// one way to read a number back. The connection object implements it for the
// real engine; tests implement it with a recorder, so the ruler sheet can be
// driven without a window or an engine library.
#pragma once

namespace engine {

class CommandSink {
public:
    virtual ~CommandSink() = default;

    // Reporting: a command the engine refuses is reported to the user. The
    // engine's result (non-zero for success) is returned all the same.
    virtual int Run(const char *command) = 0;
    // Probing: the engine's result comes back and nothing is shown.
    virtual int Probe(const char *command) = 0;
    // One of the engine's number variables ("$py": the pen's sheet Y); false
    // and value untouched when the engine cannot say.
    virtual bool ReadNumber(const char *variable, double &value) = 0;
};

}  // namespace engine
