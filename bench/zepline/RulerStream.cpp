/*
 * Builds the command stream of a metric ruler by letting the real sheet code draw into a recorder
 * instead of a window. The recorder runs each command on its own engine, so the pen readings that
 * the sheet gets back are real ones, and it files the commands into the caller's stream as it
 * goes.
 */
#include "RulerStream.h"

#include "engine/CommandSink.h"
#include "ruler/RulerSheet.h"
#include "zepline/core/Engine.h"

namespace zbench {

namespace {

// Runs the sheet's own graduations on the engine's core and keeps what they
// send, cut into steps at each read of the pen.
class StepRecorder final : public engine::CommandSink {
public:
    explicit StepRecorder(RulerStream &out) : out_(out) {}

    int Run(const char *command) override { return Send(command); }
    int Probe(const char *command) override { return Send(command); }
    bool ReadNumber(const char *variable, double &value) override {
        // A read closes the current step, so commands sent after the last read do not enter the
        // stream.
        out_.steps.push_back(std::move(step_));
        step_ = {};
        return engine_.GetVariable(variable, value);
    }
    void Setup(const std::string &command) {
        out_.setup.push_back(command);
        engine_.Execute(command);
    }

private:
    int Send(const char *command) {
        step_.commands.emplace_back(command);
        return engine_.Execute(command) ? 1 : 0;
    }

    // Held by reference: the stream must outlive the recorder.
    RulerStream &out_;
    RulerStep step_;
    zepline::Engine engine_;
};

}  // namespace

size_t RulerStream::CommandCount() const {
    size_t n = setup.size();
    for (const RulerStep &s : steps) n += s.commands.size();
    return n;
}

RulerStream MakeMetricRuler(double s) {
    RulerStream r;
    StepRecorder recorder(r);
    for (const char *c : {"%NWP%PS4%ORP", "SC1;", "LC20;20;M"}) recorder.Setup(c);
    ruler::RulerSheet sheet(recorder);
    sheet.DrawDecimalGraduations(s, ruler::kMetricRuler);
    return r;
}

}  // namespace zbench
