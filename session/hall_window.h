#pragma once
// The hall window as the client reaches it: found by its caption, restored, minimised and
// posted to. Every call is a fresh lookup.
#include "platform/hall.h"
#include "session/links.h"
#include "session/state.h"

namespace session {

class HallWindow : public HallPort {
 public:
  // The caption is the session's hallCaption.
  HallWindow(State& st, platform::HallLink& link, Hooks& hooks);

  // Nothing is posted while the caption is empty or when no hall answers.
  void PostHallMessage(int msg) override;
  // True also while the caption is empty, so that nothing ends for want of a caption.
  bool HallWindowPresent() override;
  // Both end the program when the hall is gone; nothing while the caption is empty.
  void RestoreHallWindow() override;
  void MinimizeHallWindow();

 private:
  State& st_;
  platform::HallLink& link_;
  Hooks& hooks_;
};

}  // namespace session
