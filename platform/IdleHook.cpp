/*
 * Keeps one process-wide hook and runs it from the Qt event dispatcher's aboutToBlock signal,
 * which SetIdleHook connects to Fire.
 */
#include "platform/IdleHook.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace platform {

namespace {

struct Idle {
    std::function<void()> hook;
    QMetaObject::Connection connection;
    bool running = false;
};

Idle &State() {
    static Idle idle;
    return idle;
}

void Fire() {
    Idle &s = State();
    // A hook that runs a nested event loop must not call itself again.
    if (s.running || !s.hook) return;
    s.running = true;
    // Runs a copy, because the hook may call SetIdleHook, and that would replace the stored
    // function while it is still executing.
    std::function<void()> hook = s.hook;
    hook();
    s.running = false;
}

}  // namespace

void SetIdleHook(std::function<void()> hook) {
    Idle &s = State();
    s.hook = std::move(hook);
    if (s.connection) QObject::disconnect(s.connection);
    s.connection = {};
    if (!s.hook) return;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(
        QCoreApplication::instance() ? QCoreApplication::instance()->thread() : QThread::currentThread());
    // The hook stays stored but nothing fires it until a later SetIdleHook call finds a
    // dispatcher.
    if (!dispatcher) return;
    s.connection =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, &Fire, Qt::DirectConnection);
}

}  // namespace platform
