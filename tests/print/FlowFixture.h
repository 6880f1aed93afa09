// A test of the print flow over the recording engine: for each test a fresh
// settings file and scratch folder, the flow objects, and scripted message
// boxes and printer dialog.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FakeZepline.h"
#include "PrintTestSupport.h"
#include "platform/AppPath.h"

namespace printtest {

class FlowFixture : public ::testing::Test {
protected:
    // scratchName names the scratch folder; with logEngine the connection
    // keeps a log there, to tell reporting from probing execution.
    explicit FlowFixture(std::string scratchName, bool logEngine = false)
        : scratchName_(std::move(scratchName)), logEngine_(logEngine) {}

    void SetUp() override {
        ini_ = platform::SettingsFilePath();
        std::filesystem::remove_all(ini_);
        scratch_ = std::filesystem::temp_directory_path() / (scratchName_ + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch_);
        fakezln::Reset();
        flow_ = std::make_unique<FlowObjects>(logEngine_ ? (scratch_ / "engine.log").string() : "");
        fakezln::Reset();  // what making the connection sent is not the test's
        boxes_.Install();
        dialog_.Install();
    }

    void TearDown() override {
        flow_.reset();
        std::filesystem::remove_all(ini_);
        std::filesystem::remove_all(scratch_);
    }

    std::filesystem::path ini_;
    std::filesystem::path scratch_;
    std::unique_ptr<FlowObjects> flow_;
    Boxes boxes_;
    PrinterDialog dialog_;

private:
    std::string scratchName_;
    bool logEngine_;
};

}  // namespace printtest
