// The mouse-wheel message to a window named by its native id.
#pragma once

#include <QPoint>
#include <QWidget>

namespace platform {

// Sends the widget whose window id is window a wheel turn of delta (eighths of
// a degree, 120 a notch, vertical) at globalPos (screen coordinates), with no
// keyboard modifiers and no mouse buttons, and returns once it is handled.
// False when no widget of this program has that id.
bool SendWheelMessage(WId window, int delta, QPoint globalPos);

}  // namespace platform
