#pragma once
// What the session's life drives, each by its owner: the states, the table window and its
// handlers, the hand's engine, the dispatcher, the sound and chat, the economy with its props
// plug-in bridge, and the tournament with its panels.
#include <string>

#include "dispatch/dispatcher.h"
#include "economy/economy.h"
#include "hand/game.h"
#include "session/states.h"
#include "social/chat.h"
#include "social/sounds.h"
#include "table/auto_play_overlay.h"
#include "table/card_selection.h"
#include "table/main_form.h"
#include "table/web_panels.h"
#include "tournament/match_panels.h"
#include "tournament/tournament.h"
#include "uikit/pic_ids.h"
#include "uikit/window_snap_qt.h"

namespace flow {

struct Owners : session::States {
  table::MainForm& form;
  table::AutoPlayOverlay& overlay;  // frmTuoGuan
  table::WebPanels& panels;
  table::CardSelection& cardSelection;
  uikit::PicIds& picIds;
  uikit::MagneticWnd& snapping;
  hand::Game& game;
  dispatch::Dispatcher& dispatcher;
  social::Sounds& sounds;
  social::Chat& chat;
  economy::Economy& economyModule;
  tournament::Tournament& tournamentModule;
  tournament::MatchPanels& matchPanels;
  std::string programFolder;  // the running program's: the sound folders
};

}  // namespace flow
