// One engine started through the C interface for each output test, with a
// temporary folder for the files it writes.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <string>

#include <zepline/zepline.h>

namespace output_test {

inline std::string LastError() {
    char buffer[512] = {};
    ZLNGETERRORMESSAGE(buffer, 511);
    return buffer;
}

class EngineOutput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ZLNRUNCHILD(0, 0);
        ASSERT_NE(ZLNINITIALISE(), 0);
    }
    void TearDown() override { ZLNTERMINATE(); }

    void Run(const std::string &commands) {
        ASSERT_NE(ZLNEXECIMMEDIATE(commands.c_str()), 0) << commands << ": " << LastError();
    }
    std::string Path(const std::string &name) { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

    QTemporaryDir dir_;
};

}  // namespace output_test
