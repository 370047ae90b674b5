// The tribute phase, command 2.
#include "dispatch/routes.h"

namespace dispatch {

// Comes with its own change; until then the record changes nothing.
void OnTributePhase(Context&, const Record&) {}

}  // namespace dispatch
