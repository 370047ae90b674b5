// The partner's hand, command 8: the hand's engine shows the partner's remaining cards face up.
#include "dispatch/routes.h"

namespace dispatch {

void OnPartnerHand(Context& c, const Record& m) {
  if (const std::optional<hand::PartnerHand> r = hand::ReadPartnerHand(m)) c.game.OnPartnerHand(*r);
}

}  // namespace dispatch
