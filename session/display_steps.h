#pragma once
// The main loop's display and plug-in steps: other subsystems' per-tick work, the chat-button
// blink, the props plug-in's queue, the delayed hand result, the treasure-chest pick, emoticon
// expiry and the VIP badges.
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "session/neighbours.h"
#include "session/state.h"

namespace session {

class DisplaySteps {
 public:
  DisplaySteps(State& st, Neighbours n);

  void PerTickWork();     // before the transport steps
  void ChatBlink();       // every 8th tick
  void PropPollSteps();   // queue, hand result, chest countdown; while the plug-in is polled
  void EmoticonAndVip();  // last steps of the tick

 private:
  void DrainPropQueue();
  void HandEndDisplay();
  void ChestCountdown();
  void ShowResult();

  State& st_;
  Neighbours n_;
  std::mt19937 rng_{std::random_device{}()};  // the chest picked when time runs out
};

// Milliseconds until these steps have work in a tick (0: the next one; platform::kNoDeadline:
// none in sight). It reads the states and the table only, so it may be asked while the flow's
// parts are being destroyed.
uint32_t MsUntilDisplayWork(Neighbours& n);

// A chest of a group of five picked at random: a value of [0, 4) rounded half to even, so 0 and 4
// come one time in eight each.
int16_t RandomChestIndex(std::mt19937& rng);

// The numeric value of a plug-in text, rounded half to even; nullopt when it is no number or
// does not fit 16 bits.
std::optional<int16_t> PropTextNumber(const std::string& text);

}  // namespace session
