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
// answer: whatever ends or answers the connection ends them, and the box closes. The exit dialogs
// stay shown until the next login's reply, but a new connection ends their answers.
//
// Each event's row. A switch without a default: an event without its row does not build, and the
// compiler names it (-Werror=switch).
constexpr SessionRow RowFor(SessionEvent e) {
  switch (e) {
    // clang-format off
    //                                                                 queued         link  online  table  proxy    relogin  attempt  timed  plug-in  held     armed    leave  login  failure  dialogs  chat   dialogs'
    //                                                                 moves   other                       connect  record   series   ready  round    records  restart         watch  box               blink  answers
    case kLinkLost:        return Row(e, kNoHandRow,                   W,      W,     C,    C,      C,     C,       C,       C,       C,     C,       C,       C,       C,     E,     E,       C,       C,       C);
    case kAttempt:         return Row(e, kNoHandRow,                   W,      W,     C,    C,      C,     E,       C,       C,       C,     C,       C,       C,       C,     E,     E,       C,       C,       C);
    case kReloginAccepted: return Row(e, kNoHandRow,                   G,      G,     C,    C,      C,     C,       C,       E,       C,     C,       C,       C,       C,     E,     E,       C,       C,       C);
    case kReloginRefused:  return Row(e, Interruption::kSessionEnd,    E,      E,     E,    E,      E,     E,       C,       E,       E,     E,       E,       E,       E,     E,     E,       C,       E,       C);
    case kGivenUp:         return Row(e, Interruption::kSessionEnd,    E,      E,     E,    E,      E,     E,       C,       E,       E,     E,       E,       C,       C,     E,     E,       C,       E,       C);
    case kHallReconnect:   return Row(e, Interruption::kHallReconnect, E,      E,     E,    C,      C,     E,       E,       E,       E,     E,       E,       E,       E,     E,     E,       C,       C,       E);
    case kLeave:           return Row(e, Interruption::kLeave,         E,      E,     E,    E,      E,     E,       C,       E,       E,     E,       E,       E,       E,     E,     E,       E,       E,       E);
    case kKick:            return Row(e, Interruption::kSessionEnd,    E,      E,     E,    E,      E,     E,       C,       E,       E,     C,       E,       C,       E,     E,     E,       C,       E,       C);
    case kLoginReply:      return Row(e, kNoHandRow,                   E,      C,     C,    C,      C,     C,       C,       C,       E,     E,       E,       E,       C,     E,     E,       E,       C,       E);
    case kLoginLost:       return Row(e, kNoHandRow,                   E,      E,     E,    E,      C,     E,       C,       E,       E,     E,       E,       E,       C,     E,     C,       C,       C,       C);
    case kNextDeal:        return Row(e, kNoHandRow,                   E,      C,     C,    C,      C,     C,       C,       C,       E,     E,       G,       C,       C,     C,     C,       C,       C,       C);
    case kCount:
      break;
    // clang-format on
  }
  throw "kCount names no event";
}

constexpr std::array<SessionRow, kSessionEventCount> kTable = [] {
  std::array<SessionRow, kSessionEventCount> rows{};
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = RowFor(static_cast<SessionEvent>(i));
  return rows;
}();

constexpr size_t kQueueColumns = session::kQueueKindCount;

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
    "a fresh login's connection lost before its answer",
    "next deal"};

constexpr std::array<const char*, kPendingCount> kPendingNames = {
    "queued moves (sent in a hand only)", "other queued records", "the link (login, link watch, attempts)", "online",
    "the table shown", "proxy connect",  "relogin record", "attempt series", "timed ready",
    "plug-in round",  "held records",         "armed restart",
    "leave under way", "login time-out watch",         "login failure's box", "dialogs", "the chat button's blink",
    "the dialogs' answers"};

constexpr bool EveryNameSet() {
  for (const char* n : kEventNames) if (!n) return false;
  for (const char* n : kPendingNames) if (!n) return false;
  return true;
}
static_assert(EveryNameSet(), "a name for every event and piece");

constexpr std::array<const char*, session::kFateCount> kFateNames = {"ends", "carries on", "waits",
                                                                    "goes out"};
static_assert(std::ranges::none_of(kFateNames, [](const char* n) { return n == nullptr; }),
              "a name for every fate");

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
    for (const Fate f : row.fate) out += std::string(" ") + kFateNames[static_cast<size_t>(f)] + " |";
    out += std::string(" ") + (row.hand ? hand::InterruptionName(*row.hand) : "—") + " |\n";
  }
  return out;
}

}  // namespace flow
