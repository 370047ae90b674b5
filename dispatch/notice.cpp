// Notices and escape settlement, command 88.
#include "dispatch/routes.h"

namespace dispatch {

// Comes with its own change; until then the record changes nothing.
void OnNotice(Context&, const Record&) {}

}  // namespace dispatch
