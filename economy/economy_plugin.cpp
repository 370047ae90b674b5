// The props plug-in bridge's calls that the hand, the dispatcher and the session's life make.
#include "economy/economy.h"

namespace economy {

void Economy::ExitGameDll(int16_t kind) { plugin.ExitGameDll(kind); }

void Economy::RecState(bool connected) { plugin.RecState(3, connected); }

void Economy::PropLabelToFront() { plugin.LbProp.ZOrder(0); }

}  // namespace economy
