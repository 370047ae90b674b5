#pragma once
// What the handlers call of the subsystems and windows outside the table window: the props
// plug-in, chat, the web panels with the seat-shuffle screen, the economy's steps of a hand. One
// narrow interface each; the client binds them to their owners.
#include <cstdint>
#include <string>

#include "economy/prop_plugin.h"
#include "session/record.h"

namespace dispatch {

// What SetUserinfo hands the plug-in about one seated player.
using PluginUser = economy::PropUser;

// The props plug-in bridge. The callers check PropState where the plug-in must be active.
class PluginCalls {
 public:
  virtual ~PluginCalls() = default;
  virtual bool Exists() = 0;  // the plug-in object is there
  virtual void InitGameDll() = 0;
  virtual void Rec_MSG(const session::Record& message) = 0;
  virtual void ClearUser(int16_t seat) = 0;
  // False: the plug-in refuses the player.
  virtual bool SetUserinfo(const PluginUser& user) = 0;
  // The plug-in's own end-of-hand round, which the result display waits for.
  virtual void InitShowEnd() = 0;
  // Stops the plug-in for a player who stays at the table: the results it held back are shown.
  virtual void ExitStayingAtTable() = 0;
};

// Incoming chat.
class ChatCalls {
 public:
  virtual ~ChatCalls() = default;
  virtual void ChatMsg(const session::Record& message) = 0;
};

// The two web panels and the seat-shuffle screen.
class PanelCalls {
 public:
  virtual ~PanelCalls() = default;
  // WebBrowser1 navigates to the address, kept out of sight until the page has loaded, shown
  // and in front. The panel navigates only http and https addresses.
  virtual void ShowAdPage(const std::string& url) = 0;
  // The seat-shuffle screen placed beside the wealth badge, as a table start places it.
  virtual void PlaceShuffleScreen() = 0;
  // The seat-shuffle screen raised: captions cycling, the page loading (shown once loaded);
  // shufflePending cleared, shuffleShown set.
  virtual void RaiseShuffleScreen() = 0;
  // TimerShuffle stopped; LblShuffle, ImgShuffle and WebBrowser2 hidden; shufflePending and
  // shuffleShown cleared.
  virtual void CloseShuffleScreen() = 0;
  // The 3-2-1 countdown stopped: digits hidden, Timer_ani off with its tag "0", aniPlaying clear.
  virtual void StopCountdown() = 0;
};

// The economy's steps of a hand: the deal (command 1), after which cigarette purchases wait for
// the result (hand::Turn holds them); each hand-result record (command 9), the first sending the
// held order.
class EconomyHandCalls {
 public:
  virtual ~EconomyHandCalls() = default;
  virtual void OnDeal() = 0;
  virtual void OnHandResult() = 0;
};

struct Calls {
  PluginCalls& plugin;
  ChatCalls& chat;
  PanelCalls& panels;
  EconomyHandCalls& economy;
};

}  // namespace dispatch
