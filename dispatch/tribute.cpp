// The tribute card exchange, command 3.
#include "dispatch/routes.h"

namespace dispatch {

// Comes with its own change; until then the record changes nothing.
void OnTribute(Context&, const Record&) {}

}  // namespace dispatch
