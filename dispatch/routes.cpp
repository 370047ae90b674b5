/*
 * Picks a record's route: the first table range holding its command, then overrides for marked
 * chat and an inactive plug-in.
 */
#include "dispatch/routes.h"

#include "dispatch/records.h"

namespace dispatch {

const Route& RouteFor(const Record& m, int16_t PropState) {
  const uint8_t cmd = m[session::kCmdOffset];
  const Route* route = &kPluginRoute;
  for (const Route& r : kRoutes) {
    if (cmd >= r.first && cmd <= r.last) {
      route = &r;
      break;
    }
  }
  if (route->handle == OnChat) {
    const uint32_t marker = ReadChatMarker(m);
    if (marker == session::kPluginChatMarkerA || marker == session::kPluginChatMarkerB) {
      route = &kPluginRoute;
    }
  }
  // Tested last, so chat just rerouted to the plug-in is dropped too.
  if ((route->handle == ToPlugin || route->handle == OnChest) && PropState <= 0) {
    return kDroppedRoute;
  }
  return *route;
}

}  // namespace dispatch
