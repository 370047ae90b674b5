#pragma once
// What the hand asks of the subsystems above the table: social's chat windows, the props
// plug-in's windows, and the bet and the after-hand figures (economy). The callers test the
// plug-in's state first.
#include <cstdint>

namespace hand {

class ChatWindows {
 public:
  virtual ~ChatWindows() = default;
  virtual void HideChatWindows() = 0;  // the chat log and the phrases
};

class PropWindows {
 public:
  virtual ~PropWindows() = default;
  virtual void HideJadeTask() = 0;  // the panel hidden, the tasks forgotten
  virtual void ExitGameDll(int16_t kind) = 0;
  virtual void PropLabelToFront() = 0;  // the chest countdown above the hand's cards and results
};

// What readying the player for the next hand asks of the economy.
class Bets {
 public:
  virtual ~Bets() = default;
  // The saved bet put in the bet box and sent (force: even when unchanged).
  virtual void ApplyChip(bool force) = 0;
  // The after-hand figures jump to their end, and the ready record follows them.
  virtual void SkipJadeAnim() = 0;
};

}  // namespace hand
