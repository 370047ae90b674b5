// The tribute card record, command 3: the given card shown, and on the record that closes the
// tribute the exchange; the hand's engine does both.
#include "dispatch/routes.h"

namespace dispatch {

void OnTribute(Context& c, const Record& m) {
  if (const std::optional<hand::TributeExchange> r = hand::ReadTributeExchange(m))
    c.game.OnTributeCard(*r);
}

}  // namespace dispatch
