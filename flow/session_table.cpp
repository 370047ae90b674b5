#include "flow/session_table.h"

#include <algorithm>

namespace flow {
namespace {

using enum SessionEvent;
using hand::Interruption;
constexpr Fate E = Fate::kEnds, C = Fate::kCarriesOn, W = Fate::kWaits, G = Fate::kGoesOut;

// A row with a cell for every piece: a new piece does not compile until each row says what
// happens to it.
template <typename... Cells>
constexpr SessionRow Row(SessionEvent e, std::optional<Interruption> hand, Cells... cells) {
  static_assert(sizeof...(Cells) == kPendingCount, "a cell for every piece");
  return {e, {cells...}, hand};
}
constexpr std::optional<Interruption> kNoHandRow = std::nullopt;

// While the link is lost, every queued record waits for the relogin; the accepted relogin sends
// them, for the server still waits for them; the attempts end only when one finds the link up
// (reconnect_schedule.h). A fresh connection and leaving the table end everything of the old link
// and table, and the last request is the one honoured: the hall's 22, a leave and a kick end a
// leave under way (what it owes still happens: leave.h). A kick lets the plug-in's round of the
// last hand end at this table; the login reply drops what was held from the last hand and the
// armed restart; the next deal drops what belonged to the hand before and lets out what the
// result held back. A login's watch and its time-out's box belong to its connection and its
// answer: whatever ends or answers the connection ends them, and the box closes. The game-over
// dialog stays shown until the next login's reply, but a new connection ends its answer.
constexpr std::array<SessionRow, kSessionEventCount> kTable{{
    // clang-format off
    //                                                     queued       link online proxy   relogin timed plug-in held    armed   leave login failure dialogs game-over
    //                                                     moves other              connect record  ready round   records restart       watch answer          answer
    Row(kLinkLost,        kNoHandRow,                      W,    W,     C,   C,     C,      C,      C,    C,      C,      C,      C,    E,    E,      C,      C),
    Row(kAttempt,         kNoHandRow,                      W,    W,     C,   C,     E,      C,      C,    C,      C,      C,      C,    E,    E,      C,      C),
    Row(kReloginAccepted, kNoHandRow,                      G,    G,     C,   C,     C,      C,      C,    C,      C,      C,      C,    E,    E,      C,      C),
    Row(kReloginRefused,  Interruption::kSessionEnd,       E,    E,     E,   E,     E,      C,      E,    E,      E,      E,      E,    E,    E,      C,      C),
    Row(kGivenUp,         Interruption::kSessionEnd,       E,    E,     E,   E,     E,      C,      E,    E,      E,      C,      C,    E,    E,      C,      C),
    Row(kHallReconnect,   Interruption::kHallReconnect,    E,    E,     E,   C,     E,      E,      E,    E,      E,      E,      E,    E,    E,      C,      E),
    Row(kLeave,           Interruption::kLeave,            E,    E,     E,   E,     E,      C,      E,    E,      E,      E,      E,    E,    E,      E,      E),
    Row(kKick,            Interruption::kSessionEnd,       E,    E,     E,   E,     E,      C,      E,    C,      E,      C,      E,    E,    E,      C,      C),
    Row(kLoginReply,      kNoHandRow,                      E,    C,     C,   C,     C,      C,      E,    E,      E,      E,      C,    E,    E,      E,      E),
    Row(kNextDeal,        kNoHandRow,                      E,    C,     C,   C,     C,      C,      E,    E,      G,      C,      C,    C,    C,      C,      C),
    // clang-format on
}};

constexpr size_t kQueueColumns = session::kQueueKindCount;

constexpr bool EveryRowInPlace() {
  for (size_t i = 0; i < kTable.size(); ++i) {
    if (static_cast<size_t>(kTable[i].event) != i) return false;
  }
  return true;
}
static_assert(EveryRowInPlace(), "one row per session event, in the enum's order");

// What holds records may let them out.
constexpr bool HoldsRecords(size_t p) {
  return p < kQueueColumns || p == static_cast<size_t>(Pending::kHeldRecords);
}

// Only the queue waits, and as a whole, as it goes out: its records keep their order. Only what
// holds records lets them out.
constexpr bool FatesFitTheirPieces() {
  for (const SessionRow& row : kTable) {
    for (size_t p = 0; p < kPendingCount; ++p) {
      if (row.fate[p] == W && p >= kQueueColumns) return false;
      if (row.fate[p] == G && !HoldsRecords(p)) return false;
    }
    for (const Fate held : {W, G}) {
      const bool any = std::find(row.fate.begin(), row.fate.begin() + kQueueColumns, held) !=
                       row.fate.begin() + kQueueColumns;
      if (!any) continue;
      for (size_t p = 0; p < kQueueColumns; ++p) {
        if (row.fate[p] != held) return false;
      }
    }
  }
  return true;
}
static_assert(FatesFitTheirPieces(), "only the queue waits, and it waits or goes out whole");

constexpr std::array<const char*, kSessionEventCount> kEventNames = {
    "link lost",
    "reconnection attempt",
    "relogin accepted",
    "relogin refused",
    "reconnection given up",
    "the hall's 22",
    "the table left (a leave, or the client reset on its own)",
    "a kick or the own seat out of coins",
    "login reply",
    "next deal"};

constexpr std::array<const char*, kPendingCount> kPendingNames = {
    "queued moves",   "other queued records", "the link (login, link watch, attempts)", "online",
    "proxy connect",  "relogin record",       "timed ready",
    "plug-in round",  "held records",         "armed restart",
    "leave under way", "login time-out watch",         "login failure's box", "dialogs",
    "game-over dialog's answer"};

constexpr bool EveryNameSet() {
  for (const char* n : kEventNames) if (!n) return false;
  for (const char* n : kPendingNames) if (!n) return false;
  return true;
}
static_assert(EveryNameSet(), "a name for every event and piece");

const char* FateName(Fate f) {
  switch (f) {
    case Fate::kEnds:
      return "ends";
    case Fate::kCarriesOn:
      return "carries on";
    case Fate::kWaits:
      return "waits";
    case Fate::kGoesOut:
      return "goes out";
  }
  return "";
}

}  // namespace

const SessionRow& RowOf(SessionEvent e) { return kTable[static_cast<size_t>(e)]; }

Fate FateOf(SessionEvent e, Pending p) { return RowOf(e).fate[static_cast<size_t>(p)]; }

session::QueueFates QueueFatesOf(const SessionRow& row) {
  session::QueueFates out{};
  std::copy(row.fate.begin(), row.fate.begin() + kQueueColumns, out.begin());
  return out;
}

std::string SessionTableMarkdown() {
  std::string out = "| event |";
  for (const char* name : kPendingNames) out += std::string(" ") + name + " |";
  out += " the hand |\n|---|";
  for (size_t p = 0; p <= kPendingCount; ++p) out += "---|";
  out += "\n";
  for (const SessionRow& row : kTable) {
    out += std::string("| ") + kEventNames[static_cast<size_t>(row.event)] + " |";
    for (const Fate f : row.fate) out += std::string(" ") + FateName(f) + " |";
    out += std::string(" ") + (row.hand ? hand::InterruptionName(*row.hand) : "—") + " |\n";
  }
  return out;
}

}  // namespace flow
