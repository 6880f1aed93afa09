// The one application a test binary needs for its widgets, made on first use
// and kept until the process ends.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

namespace testsupport {

inline QApplication &Application(const char *name) {
    static int argc = 1;
    static std::string stored = name;  // Qt keeps the argument vector
    static char *argv[] = {stored.data(), nullptr};
    static QApplication *app = QApplication::instance() ? qobject_cast<QApplication *>(QApplication::instance())
                                                        : new QApplication(argc, argv);
    return *app;
}

// Makes the application before the first test of a binary whose tests all
// need it: add with ::testing::AddGlobalTestEnvironment.
class ApplicationEnvironment : public ::testing::Environment {
public:
    // applicationName: what the program's own start-up would set, where the
    // tests read it back (message titles); empty keeps Qt's default.
    explicit ApplicationEnvironment(const char *name, const char *applicationName = "")
        : name_(name), applicationName_(applicationName) {}
    void SetUp() override {
        Application(name_);
        if (*applicationName_) QCoreApplication::setApplicationName(QString::fromUtf8(applicationName_));
    }

private:
    const char *name_;
    const char *applicationName_;
};

}  // namespace testsupport
