#pragma once
// The button row AnNiu(0..8) as the session and the chat show it: the start or continue
// picture of button 2, the lit chat button 1, and the clicks of buttons 0 and 1 (send, chat
// log), which the chat wires.
#include <functional>

#include "table/main_form.h"

namespace table {

class MainButtons {
 public:
  explicit MainButtons(MainForm& form) : f_(form) {}

  // Button 2 shows start when start, else continue.
  void ShowStartPicture(bool start);
  void LightChatButton(bool lit);
  void OnChatClicks(std::function<void()> send, std::function<void()> chatLog);

 private:
  void Load(int entry, int index);

  MainForm& f_;
};

}  // namespace table
