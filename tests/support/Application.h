// The one application a test binary needs for its widgets, made on first use
// and kept until the process ends.
#pragma once

#include <QApplication>
#include <string>

namespace testsupport {

inline QApplication &Application(const char *name) {
    static int argc = 1;
    static std::string stored = name;  // Qt keeps the argument vector
    static char *argv[] = {stored.data(), nullptr};
    static QApplication *app =
        QApplication::instance() ? qobject_cast<QApplication *>(QApplication::instance()) : new QApplication(argc, argv);
    return *app;
}

}  // namespace testsupport
