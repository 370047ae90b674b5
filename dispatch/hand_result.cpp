// Hand result records, command 9.
#include "dispatch/routes.h"

namespace dispatch {

// Comes with its own change; until then the record changes nothing.
void OnHandResult(Context&, const Record&) {}

}  // namespace dispatch
