#include "platform/WheelMessage.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <algorithm>

namespace platform {

bool SendWheelMessage(WId window, int delta, QPoint globalPos) {
    if (window == 0) return false;
    QWidget *target = QWidget::find(window);
    if (!target) return false;
    // The message carries the distance as a 16-bit value: clamp, never wrap.
    delta = std::clamp(delta, -32768, 32767);
    const QPointF global(globalPos);
    QWheelEvent event(target->mapFromGlobal(global), global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
    return true;
}

}  // namespace platform
