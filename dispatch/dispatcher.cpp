#include "dispatch/dispatcher.h"

#include "dispatch/records.h"
#include "dispatch/routes.h"

namespace dispatch {

void Dispatcher::KeepSessionTag(const session::Record& m) {
  if (ctx_ && CarriesSessionTag(m[session::kCmdOffset]))
    ctx_->states.dispatch.SessionTag = {m[session::kTagOffset], m[session::kTagOffset + 1]};
}

void Dispatcher::Route(session::Record& m) {
  if (ctx_) RouteFor(m, ctx_->states.economy.PropState).handle(*ctx_, m);
}

}  // namespace dispatch
