#include "flow/session_table.h"

#include <algorithm>

namespace flow {
namespace {

using enum SessionEvent;
using hand::Interruption;
constexpr Fate E = Fate::kEnds, C = Fate::kCarriesOn, W = Fate::kWaits, G = Fate::kGoesOut;

// While the link is lost, every queued record waits for the relogin; the accepted relogin sends
// them, for the server still waits for them. A fresh connection, a leave and the reset end
// everything of the old link and table; the hall's 22 ends a leave under way, so that the
// hall's last request is the one honoured. A kick lets the plug-in's round of the last hand end
// at this table; the login reply drops what was held from the last hand and the armed restart;
// the next deal drops what belonged to the hand before.
constexpr std::array<SessionRow, kSessionEventCount> kTable{{
    // clang-format off
    //                  queued:                 attempts link relogin timed held    held  armed   leave dialogs
    //                  moves ready bets chat rest        watch record ready results leave restart
    {kLinkLost,        {W,    W,    W,   W,   W,   C,     C,    C,     C,    C,      C,    C,      C,    C}, std::nullopt},
    {kAttempt,         {W,    W,    W,   W,   W,   C,     C,    C,     C,    C,      C,    C,      C,    C}, std::nullopt},
    {kReloginAccepted, {G,    G,    G,   G,   G,   E,     C,    C,     C,    C,      C,    C,      C,    C}, Interruption::kReloginAccepted},
    {kReloginRefused,  {E,    E,    E,   E,   E,   E,     E,    C,     E,    E,      E,    E,      E,    C}, Interruption::kReloginRefused},
    {kGivenUp,         {E,    E,    E,   E,   E,   E,     E,    C,     E,    E,      E,    C,      C,    C}, Interruption::kLinkLost},
    {kHallReconnect,   {E,    E,    E,   E,   E,   E,     E,    E,     E,    E,      E,    E,      E,    C}, Interruption::kHallReconnect},
    {kHallLeave,       {E,    E,    E,   E,   E,   E,     E,    C,     E,    E,      E,    E,      E,    C}, Interruption::kLeave},
    {kKick,            {E,    E,    E,   E,   E,   E,     E,    C,     E,    C,      E,    C,      C,    C}, Interruption::kLeave},
    {kOtherExitOk,     {E,    E,    E,   E,   E,   E,     E,    C,     E,    E,      E,    E,      E,    C}, Interruption::kLeave},
    {kOtherExitCancel, {C,    C,    C,   C,   C,   C,     C,    C,     C,    C,      C,    C,      C,    C}, std::nullopt},
    {kExitConfirmed,   {E,    E,    E,   E,   E,   E,     E,    C,     E,    E,      E,    E,      E,    C}, Interruption::kLeave},
    {kClientReset,     {E,    E,    E,   E,   E,   E,     E,    C,     E,    E,      E,    E,      C,    C}, Interruption::kClientReset},
    {kLoginReply,      {E,    C,    C,   C,   C,   C,     C,    C,     E,    E,      E,    E,      C,    E}, std::nullopt},
    {kNextDeal,        {E,    C,    C,   C,   C,   C,     C,    C,     E,    E,      C,    C,      C,    C}, std::nullopt},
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

// Only the queue waits or goes out, and as a whole: its records keep their order.
constexpr bool QueueFatesWhole() {
  for (const SessionRow& row : kTable) {
    for (size_t p = kQueueColumns; p < kPendingCount; ++p) {
      if (row.fate[p] != E && row.fate[p] != C) return false;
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
static_assert(QueueFatesWhole(), "a row holds or releases every kind of queued record at once");

constexpr std::array<const char*, kSessionEventCount> kEventNames = {
    "link lost",         "reconnection attempt", "relogin accepted",     "relogin refused",
    "reconnection given up", "the hall's 22",    "the hall's 1024, or 771 outside a hand",
    "a kick or the own seat out of coins (game-over dialog)", "game-over dialog's OK",
    "game-over dialog's Cancel", "exit dialog's confirm", "client reset", "login reply",
    "next deal"};

constexpr std::array<const char*, kPendingCount> kPendingNames = {
    "queued moves", "queued ready", "queued bets", "queued chat", "other queued records",
    "attempts", "link watch", "relogin record", "timed ready", "held results", "held leave",
    "armed restart", "leave under way", "dialogs"};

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
