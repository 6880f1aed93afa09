// The wheel message reaches a window by its id with no key state; the idle
// hook runs when the queue runs empty and not again until something happens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include "platform/IdleHook.h"
#include "platform/WheelMessage.h"

namespace {

class WheelRecorder : public QWidget {
public:
    int count = 0;
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButtons buttons;
    QPointF global;

protected:
    void wheelEvent(QWheelEvent *e) override {
        ++count;
        angle = e->angleDelta();
        modifiers = e->modifiers();
        buttons = e->buttons();
        global = e->globalPosition();
        e->accept();
    }
};

struct WheelCase {
    int delta;
    int expected;
};

class Wheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(Wheel, ArrivesWithoutKeyState) {
    QWidget top;
    auto *target = new WheelRecorder;
    target->setParent(&top);
    top.resize(200, 200);
    target->setGeometry(10, 10, 100, 100);
    ASSERT_TRUE(platform::SendWheelMessage(target->winId(), GetParam().delta, QPoint(50, 60)));
    EXPECT_EQ(target->count, 1);
    EXPECT_EQ(target->angle, QPoint(0, GetParam().expected));
    EXPECT_EQ(target->modifiers, Qt::NoModifier);
    EXPECT_EQ(target->buttons, Qt::NoButton);
    EXPECT_EQ(target->global, QPointF(50, 60));
}

INSTANTIATE_TEST_SUITE_P(Table, Wheel,
                         ::testing::Values(WheelCase{120, 120}, WheelCase{-240, -240}, WheelCase{0, 0},
                                           WheelCase{100000, 32767}, WheelCase{-100000, -32768}));

TEST(WheelUnknown, NoWindowNoMessage) {
    EXPECT_FALSE(platform::SendWheelMessage(0, 120, QPoint()));
    EXPECT_FALSE(platform::SendWheelMessage(static_cast<WId>(0x7fff1234), 120, QPoint()));
}

TEST(Idle, CalledWhenTheQueueEmptiesThenWaits) {
    int calls = 0;
    platform::SetIdleHook([&] { ++calls; });
    // Let the loop run dry once, then wait 200 ms with nothing to do: a hook
    // that polled would be called many times meanwhile.
    QTimer::singleShot(0, [] {});
    QTimer::singleShot(200, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    platform::SetIdleHook({});
    EXPECT_GE(calls, 1);
    EXPECT_LE(calls, 10);
}

TEST(Idle, RemovedHookIsNotCalled) {
    int calls = 0;
    platform::SetIdleHook([&] { ++calls; });
    platform::SetIdleHook({});
    QTimer::singleShot(20, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    EXPECT_EQ(calls, 0);
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
