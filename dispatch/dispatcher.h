#pragma once
// The entry point of every received record (JieMa_Ctrl): it keeps the session tag, then runs the
// record's route (routes.h). The main loop calls the two steps apart, the tag on arrival.
#include <optional>

#include "dispatch/context.h"

namespace dispatch {

class Dispatcher {
 public:
  // The client binds the handlers' context once everything in it exists; until then records
  // are ignored.
  void Bind(const Context& context) { ctx_.emplace(context); }
  Context* context() { return ctx_ ? &*ctx_ : nullptr; }

  // Takes the session tag of a record; the main loop calls it as the record leaves the receive
  // ring, so the tag follows the order of arrival.
  void KeepSessionTag(const session::Record& message);
  // The record's branch, its tag already taken; perhaps later than its arrival.
  void Route(session::Record& message);
  // A record handled as it arrives: its tag, then its branch.
  void JieMa_Ctrl(session::Record& message) {
    KeepSessionTag(message);
    Route(message);
  }

 private:
  std::optional<Context> ctx_;
};

}  // namespace dispatch
