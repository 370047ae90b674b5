#pragma once
// The tables' interruptions, pieces and fates by name in a test's messages, as the docs' tables
// give them: a failing promise reads "the table left / the deal" and "carries on", not bytes.
#include <ostream>

#include "hand/interruptions.h"
#include "session/fate.h"

namespace session {
inline std::ostream& operator<<(std::ostream& out, Fate fate) { return out << FateName(fate); }
}  // namespace session

namespace hand {
inline std::ostream& operator<<(std::ostream& out, Interruption what) {
  return out << InterruptionName(what);
}
inline std::ostream& operator<<(std::ostream& out, Piece piece) { return out << PieceName(piece); }
}  // namespace hand
