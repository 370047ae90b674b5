#pragma once
// The entry point of every received record (JieMa_Ctrl): it keeps the session tag, then runs the
// record's route (routes.h). The main loop calls the two steps apart, the tag on arrival.
#include <optional>

#include "dispatch/context.h"

namespace dispatch {

class Dispatcher : public session::DispatchCalls {
 public:
  // The client binds the handlers' context once everything in it exists; until then records
  // are ignored.
  void Bind(const Context& context) { ctx_.emplace(context); }
  Context* context() { return ctx_ ? &*ctx_ : nullptr; }

  void KeepSessionTag(const session::Record& message) override;
  void Route(session::Record& message) override;

 private:
  std::optional<Context> ctx_;
};

}  // namespace dispatch
