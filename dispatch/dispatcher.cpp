#include "dispatch/dispatcher.h"

#include "dispatch/records.h"
#include "dispatch/routes.h"

namespace dispatch {

void Dispatcher::JieMa_Ctrl(session::Record& m) {
  if (!ctx_) return;
  const uint8_t cmd = m[session::kCmdOffset];
  if (CarriesSessionTag(cmd))
    ctx_->st().SessionTag = {m[session::kTagOffset], m[session::kTagOffset + 1]};
  RouteFor(m, ctx_->n.economy.PropState).handle(*ctx_, m);
}

}  // namespace dispatch
