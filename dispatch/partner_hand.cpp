// The partner's hand, command 8.
#include "dispatch/routes.h"

namespace dispatch {

// Comes with its own change; until then the record changes nothing.
void OnPartnerHand(Context&, const Record&) {}

}  // namespace dispatch
