// Plays and passes, command 6.
#include "dispatch/routes.h"

namespace dispatch {

// Comes with its own change; until then the record changes nothing.
void OnPlayed(Context&, const Record&) {}

}  // namespace dispatch
