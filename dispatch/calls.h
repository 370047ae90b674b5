#pragma once
// What the handlers call of the subsystems and windows outside the table window: the props
// plug-in bridge, chat, the web panels with the seat-shuffle screen, the economy's steps of a
// hand (the deal, and each hand-result record, the first sending the order held in the hand).
#include "economy/economy.h"
#include "economy/plugin_bridge.h"
#include "social/chat.h"
#include "table/web_panels.h"

namespace dispatch {

// What SetUserinfo hands the plug-in about one seated player.
using PluginUser = economy::PropUser;

struct Calls {
  economy::PluginBridge& plugin;  // the callers check PropState where it must be active
  social::Chat& chat;
  table::WebPanels& panels;
  economy::Economy& economy;
};

}  // namespace dispatch
