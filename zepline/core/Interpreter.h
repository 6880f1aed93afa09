// Reads command texts and applies them to an Engine.
#pragma once

#include <string_view>

namespace zepline {

class Engine;

class Interpreter {
public:
    explicit Interpreter(Engine &engine) : e_(engine) {}
    // Runs every command of text in order; stops at the first failure.
    bool Run(std::string_view text);

private:
    Engine &e_;
};

}  // namespace zepline
