// An unattended start check for installs and packages: with the environment
// variable TALLIMARK_EXIT_AFTER_FIRST_RULER set (to anything but empty or 0),
// the program ends by itself once its main window shows the first ruler,
// printing a line that begins "Tallimark: first ruler shown" and exiting with 0, or with 1 and a
// reason on standard error when the ruler has not appeared within the limit.
#pragma once

class QElapsedTimer;
class TfrmTallimarkMain;

namespace app::firstruler {

inline constexpr char kVariable[] = "TALLIMARK_EXIT_AFTER_FIRST_RULER";

bool Requested();

// True when the main window is on screen and the engine's view in its drawing
// panel shows a drawing (dark lines on the sheet), not only an empty page.
bool RulerShown(TfrmTallimarkMain *main);

// Watches the shown main window from the event loop; ends the event loop with
// 0 once the ruler is shown, or with 1 when timeoutMs have gone since the
// clock `since` was started (the program's start) without it.
void ExitWhenShown(TfrmTallimarkMain *main, const QElapsedTimer &since, int timeoutMs = 60000);

}  // namespace app::firstruler
