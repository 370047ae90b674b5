#pragma once
// The session table's events and pieces by name in a test's messages, as the docs' table gives
// them, beside the hand's interruptions and the fates.
#include <ostream>

#include "flow/session_table.h"
#include "tests/hand/interruption_printers.h"

namespace session {
inline std::ostream& operator<<(std::ostream& out, SessionEvent e) {
  return out << flow::SessionEventName(e);
}
}  // namespace session

namespace flow {
inline std::ostream& operator<<(std::ostream& out, Pending p) { return out << PendingName(p); }
}  // namespace flow
