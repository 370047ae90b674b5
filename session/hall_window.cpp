/*
 * Looks the hall up by the session's caption on each call, and treats an empty caption as no
 * reason to act or to end the program.
 */
#include "session/hall_window.h"

namespace session {

HallWindow::HallWindow(State& st, platform::HallLink& link, Hooks& hooks)
    : st_(st), link_(link), hooks_(hooks) {}

void HallWindow::PostHallMessage(int msg) {
  // The result of the post is not used, so a missing hall goes unnoticed here, unlike in the
  // restore and minimise calls.
  if (!st_.hallCaption.empty()) link_.Post(st_.hallCaption, msg);
}

bool HallWindow::HallWindowPresent() {
  return st_.hallCaption.empty() || link_.Find(st_.hallCaption);
}

void HallWindow::RestoreHallWindow() {
  if (!st_.hallCaption.empty() && !link_.Restore(st_.hallCaption)) hooks_.EndProgram();
}

void HallWindow::MinimizeHallWindow() {
  if (!st_.hallCaption.empty() && !link_.Minimize(st_.hallCaption)) hooks_.EndProgram();
}

}  // namespace session
