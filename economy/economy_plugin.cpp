// The session's life's calls of the props plug-in bridge.
#include "economy/economy.h"

namespace economy {

void Economy::ExitGameDll(int16_t kind) { plugin.ExitGameDll(kind); }

void Economy::ReleasePlugin() { plugin.ReleasePlugin(); }

void Economy::RecState(bool connected) { plugin.RecState(3, connected); }

void Economy::FixBuffPos() { plugin.FixBuffPos(); }

void Economy::UpdataMyProp() { plugin.UpdataMyProp(); }

void Economy::PropLabelToFront() { plugin.LbProp.ZOrder(0); }

}  // namespace economy
