#pragma once
// The main loop's display and plug-in steps: other subsystems' per-tick work, the chat-button
// blink, the props plug-in's queue, the delayed hand result, the treasure-chest pick, emoticon
// expiry and the VIP badges.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "session/links.h"
#include "session/neighbours.h"
#include "session/state.h"

namespace session {

struct DisplayState {
  std::array<int16_t, 4> vipTicks{};
  std::array<int16_t, 4> vipFrame{};
  PropScoreInfo score;                       // the plug-in's score information
  std::mt19937 rng{std::random_device{}()};  // the chest picked when time runs out
};

class DisplaySteps {
 public:
  DisplaySteps(DisplayState& ds, State& st, Peers& peers, Neighbours n);

  void PerTickWork();     // before the transport steps
  void ChatBlink();       // every 8th tick
  void PropPollSteps();   // queue, hand result, chest countdown; while the plug-in is polled
  void EmoticonAndVip();  // last steps of the tick

 private:
  void DrainPropQueue();
  void HandEndDisplay();
  void ChestCountdown();
  void ShowResult();

  DisplayState& ds_;
  State& st_;
  Peers& peers_;
  Neighbours n_;
};

// The numeric value of a plug-in text, rounded half to even; nullopt when it is no number or
// does not fit 16 bits.
std::optional<int16_t> PropTextNumber(const std::string& text);

}  // namespace session
