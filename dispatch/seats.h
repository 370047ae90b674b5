#pragma once
// A seat emptied, whichever way: its player left, the session at the table ended (a kick, the own
// seat out of coins), the table was emptied (the client reset, the hall's 22 on a table that is
// over). One step takes down everything the seat shows and forgets its player, so that a display
// added to a seat is taken down however the seat empties; a way says only what it keeps.
#include "economy/plugin_bridge.h"
#include "hand/score_windows.h"
#include "session/states.h"
#include "table/main_form.h"
#include "table/seat_panel.h"

namespace dispatch {

// What a way of emptying a seat keeps. A kick's end of the session keeps the table's last view of
// the seat behind its dialog until the table is emptied: the panel's captions and VIP badge (with
// the VIP level and the badge's frames), the seat's heads in the result windows and the props
// plug-in's user. The player is forgotten either way.
struct SeatKept {
  bool dialect = false;  // of the player's details, besides what ClearDetail keeps
  bool spareValue4 = false;
  table::SeatPanelKept panel = {};
  bool resultHeads = false;  // on the score board and the hand history
  bool pluginUser = false;   // the props plug-in not told that the player is gone
};

class Seats {
 public:
  Seats(table::MainForm& form, session::States states, hand::ScoreWindows& scoreWindows,
        economy::PluginBridge& plugin)
      : form_(form), s_(states), scoreWindows_(scoreWindows), plugin_(plugin) {}

  // Relative seat `seat` shows nothing of a player (the panel: portrait, captions, ready mark,
  // speaking mark, VIP badge, emoticon; its heads on the score board and the hand history) and
  // nobody sits there: not ready, no name, no VIP frames, the details cleared; a running props
  // plug-in is told that the seat's player is gone. But what `keep` names.
  void Empty(int seat, SeatKept keep = {});

 private:
  table::MainForm& form_;
  session::States s_;
  hand::ScoreWindows& scoreWindows_;
  economy::PluginBridge& plugin_;
};

}  // namespace dispatch
