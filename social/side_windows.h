#pragma once
// The windows of other subsystems that the table's handlers hide and show: the chat's, the
// settings window, the score board and the history.
#include "hand/score_windows.h"
#include "social/chat.h"
#include "social/settings_window.h"
#include "table/table_services.h"

namespace social {

class SideWindows : public table::SideWindows {
 public:
  SideWindows(Chat& chat, SettingsWindow& settings, hand::ScoreWindows& scoreWindows)
      : chat_(chat), settings_(settings), scoreWindows_(scoreWindows) {}
  // nullptr for the dialect chooser, which the client does not build.
  platform::Form* Window(table::SideWindow which, bool load) override;
  void ShowChatLog() override { chat_.Talk.Show(); }
  void LoadHandRecord(int16_t handNo) override { scoreWindows_.LoadHandRecord(handNo); }

 private:
  Chat& chat_;
  SettingsWindow& settings_;
  hand::ScoreWindows& scoreWindows_;
};

}  // namespace social
