// The 3-2-1 countdown, command 13, which the hand's engine starts.
#include "dispatch/records.h"
#include "dispatch/routes.h"

namespace dispatch {

void OnTableAnim(Context& c, const Record& m) {
  if (const std::optional<TableAnim> anim = ReadTableAnim(m)) c.game.OnTableCountdown(*anim);
}

}  // namespace dispatch
