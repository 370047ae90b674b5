// Forced exit, command 22.
#include "dispatch/routes.h"

namespace dispatch {

// Comes with its own change; until then the record changes nothing.
void OnKick(Context&, const Record&) {}

}  // namespace dispatch
