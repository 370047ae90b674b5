#pragma once
// Command 6, a play or a pass: the play shown, the pass voiced and cleared off the table, the
// turn handed to the next seat (the own turn opened, or passed by itself when the own hand
// cannot follow), the card count and the finishing badges brought up to date.
#include "dispatch/hand_context.h"

namespace dispatch {

void Played(const HandContext& c, const session::Record& m);

}  // namespace dispatch
