// Leaving the program: Exit terminates the engine once and ends with code 0;
// closing the window shuts the engine down too.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/AppPath.h"

namespace {

// A code of -1 means that the helper gave no exit code: it was not started or was ended by a
// signal.
struct Result {
    int code = -1;
    std::string out;
};

Result RunHelper(const std::string &mode, const char *helper = "app_exit_helper") {
    // The error stream is dropped, so out holds only the report that the tests compare.
    std::string command = platform::ExecutableDir() + helper + " " + mode + " 2>/dev/null";
    Result r;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) r.out += buffer;
    int status = ::pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(Exit, TerminatesOnceAndEndsWithZero) {
    // The helper returns 3 if its event loop ends in this mode, so 0 shows that Exit itself ended
    // the process.
    Result r = RunHelper("exit");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "TERMINATE=1 IDLE_AFTER=0\n");
}

TEST(Exit, ClosingTheWindowShutsTheEngineDown) {
    Result r = RunHelper("close");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "TERMINATE=1 IDLE_AFTER=0\n");
}

TEST(Exit, OnTheRealEngineEndsWithZero) {
    // Only the codes are compared, as this helper prints no report.
    EXPECT_EQ(RunHelper("exit", "app_exit_helper_real").code, 0);
    EXPECT_EQ(RunHelper("close", "app_exit_helper_real").code, 0);
}

}  // namespace
