#include "flow/session_table.h"

#include <algorithm>

namespace flow {
namespace {

using enum SessionEvent;
using hand::Interruption;
constexpr Fate E = Fate::kEnds, C = Fate::kCarriesOn, W = Fate::kWaits, G = Fate::kGoesOut;

constexpr std::optional<Interruption> kNoHandRow = std::nullopt;

static_assert(session::OneCellPerPiece<Pending, PendingCells, kPendingCount>(CellOf),
              "a cell of its own for every piece");

// While the link is lost, every queued record waits for the relogin; the accepted relogin sends
// them, for the server still waits for them, and the ready the lost link may have taken along;
// the attempts stop when one finds the link up (reconnect_schedule.h), and the accepted relogin
// ends their series. A fresh connection and leaving the table end everything of the old link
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
    case kLinkLost:
      return {e, kNoHandRow,
              {.queuedMoves = W, .queuedOther = W,
               .link = C, .online = E, .table = C,
               .proxyConnect = C, .relogin = C, .attemptSeries = C,
               .timedReady = C, .unansweredReady = C,
               .pluginRound = C, .heldRecords = C, .armedRestart = C,
               .leave = C, .loginWatch = E, .failureAnswer = E,
               .dialogs = C, .chatBlink = C, .dialogAnswers = C}};
    case kAttempt:
      return {e, kNoHandRow,
              {.queuedMoves = W, .queuedOther = W,
               .link = C, .online = C, .table = C,
               .proxyConnect = E, .relogin = C, .attemptSeries = C,
               .timedReady = C, .unansweredReady = C,
               .pluginRound = C, .heldRecords = C, .armedRestart = C,
               .leave = C, .loginWatch = E, .failureAnswer = E,
               .dialogs = C, .chatBlink = C, .dialogAnswers = C}};
    case kReloginAccepted:
      return {e, kNoHandRow,
              {.queuedMoves = G, .queuedOther = G,
               .link = C, .online = C, .table = C,
               .proxyConnect = C, .relogin = C, .attemptSeries = E,
               .timedReady = C, .unansweredReady = G,
               .pluginRound = C, .heldRecords = C, .armedRestart = C,
               .leave = C, .loginWatch = E, .failureAnswer = E,
               .dialogs = C, .chatBlink = C, .dialogAnswers = C}};
    case kReloginRefused:
      return {e, Interruption::kSessionEnd,
              {.queuedMoves = E, .queuedOther = E,
               .link = E, .online = E, .table = E,
               .proxyConnect = E, .relogin = C, .attemptSeries = E,
               .timedReady = E, .unansweredReady = E,
               .pluginRound = E, .heldRecords = E, .armedRestart = E,
               .leave = E, .loginWatch = E, .failureAnswer = E,
               .dialogs = C, .chatBlink = E, .dialogAnswers = C}};
    case kGivenUp:
      return {e, Interruption::kSessionEnd,
              {.queuedMoves = E, .queuedOther = E,
               .link = E, .online = E, .table = E,
               .proxyConnect = E, .relogin = C, .attemptSeries = E,
               .timedReady = E, .unansweredReady = E,
               .pluginRound = E, .heldRecords = E, .armedRestart = C,
               .leave = C, .loginWatch = E, .failureAnswer = E,
               .dialogs = C, .chatBlink = E, .dialogAnswers = C}};
    case kHallReconnect:
      return {e, Interruption::kHallReconnect,
              {.queuedMoves = E, .queuedOther = E,
               .link = E, .online = C, .table = C,
               .proxyConnect = E, .relogin = E, .attemptSeries = E,
               .timedReady = E, .unansweredReady = E,
               .pluginRound = E, .heldRecords = E, .armedRestart = E,
               .leave = E, .loginWatch = E, .failureAnswer = E,
               .dialogs = C, .chatBlink = C, .dialogAnswers = E}};
    case kLeave:
      return {e, Interruption::kLeave,
              {.queuedMoves = E, .queuedOther = E,
               .link = E, .online = E, .table = E,
               .proxyConnect = E, .relogin = C, .attemptSeries = E,
               .timedReady = E, .unansweredReady = E,
               .pluginRound = E, .heldRecords = E, .armedRestart = E,
               .leave = E, .loginWatch = E, .failureAnswer = E,
               .dialogs = E, .chatBlink = E, .dialogAnswers = E}};
    case kKick:
      return {e, Interruption::kSessionEnd,
              {.queuedMoves = E, .queuedOther = E,
               .link = E, .online = E, .table = E,
               .proxyConnect = E, .relogin = C, .attemptSeries = E,
               .timedReady = E, .unansweredReady = E,
               .pluginRound = C, .heldRecords = E, .armedRestart = C,
               .leave = E, .loginWatch = E, .failureAnswer = E,
               .dialogs = C, .chatBlink = E, .dialogAnswers = C}};
    case kLoginReply:
      return {e, kNoHandRow,
              {.queuedMoves = E, .queuedOther = C,
               .link = C, .online = C, .table = C,
               .proxyConnect = C, .relogin = C, .attemptSeries = C,
               .timedReady = E, .unansweredReady = E,
               .pluginRound = E, .heldRecords = E, .armedRestart = E,
               .leave = C, .loginWatch = E, .failureAnswer = E,
               .dialogs = E, .chatBlink = C, .dialogAnswers = E}};
    case kLoginLost:
      return {e, kNoHandRow,
              {.queuedMoves = E, .queuedOther = E,
               .link = E, .online = E, .table = C,
               .proxyConnect = E, .relogin = C, .attemptSeries = E,
               .timedReady = E, .unansweredReady = E,
               .pluginRound = E, .heldRecords = E, .armedRestart = E,
               .leave = C, .loginWatch = E, .failureAnswer = C,
               .dialogs = C, .chatBlink = C, .dialogAnswers = C}};
    case kNextDeal:
      return {e, kNoHandRow,
              {.queuedMoves = E, .queuedOther = C,
               .link = C, .online = C, .table = C,
               .proxyConnect = C, .relogin = C, .attemptSeries = C,
               .timedReady = E, .unansweredReady = E,
               .pluginRound = E, .heldRecords = G, .armedRestart = C,
               .leave = C, .loginWatch = C, .failureAnswer = C,
               .dialogs = C, .chatBlink = C, .dialogAnswers = C}};
    case kCount:
      break;
    // clang-format on
  }
  throw "kCount names no event";
}

constexpr auto kTable = session::RowsInOrder<SessionEvent, kSessionEventCount>(RowFor);
static_assert(session::EveryCellGiven<Pending, kPendingCount, kTable>(), "a cell for every piece");

constexpr bool IsQueueColumn(Pending p) {
  for (size_t k = 0; k < session::kQueueKindCount; ++k) {
    if (QueueColumn(static_cast<session::QueueKind>(k)) == p) return true;
  }
  return false;
}

// What holds records may let them out.
constexpr bool HoldsRecords(Pending p) {
  return IsQueueColumn(p) || p == Pending::kHeldRecords || p == Pending::kUnansweredReady;
}

// Only the queue waits, and as a whole, as it goes out: its records keep their order. Only what
// holds records lets them out.
constexpr bool FatesFitTheirPieces() {
  for (const SessionRow& row : kTable) {
    for (size_t p = 0; p < kPendingCount; ++p) {
      const Pending piece = static_cast<Pending>(p);
      const Fate fate = row.FateOf(piece);
      if (fate == W && !IsQueueColumn(piece)) return false;
      if (fate == G && !HoldsRecords(piece)) return false;
    }
    const session::QueueFates queue = QueueFatesOf(row);
    for (const Fate held : {W, G}) {
      if (std::ranges::find(queue, held) == queue.end()) continue;
      if (!std::ranges::all_of(queue, [held](Fate f) { return f == held; })) return false;
    }
  }
  return true;
}
static_assert(FatesFitTheirPieces(), "only the queue waits, and it waits or goes out whole");

}  // namespace

const SessionRow& RowOf(SessionEvent e) { return kTable[static_cast<size_t>(e)]; }

Fate FateOf(SessionEvent e, Pending p) { return RowOf(e).FateOf(p); }

// A switch without a default: an event or a piece without its name does not build, and the
// compiler names it (-Werror=switch).
const char* SessionEventName(SessionEvent e) {
  switch (e) {
    case kLinkLost:
      return "link lost";
    case kAttempt:
      return "reconnection attempt";
    case kReloginAccepted:
      return "relogin accepted";
    case kReloginRefused:
      return "relogin refused";
    case kGivenUp:
      return "reconnection given up";
    case kHallReconnect:
      return "the hall's 22";
    case kLeave:
      return "the table left (a leave, or the client reset on its own)";
    case kKick:
      return "a kick or the own seat out of coins";
    case kLoginReply:
      return "login reply";
    case kLoginLost:
      return "a fresh login's connection lost before its answer";
    case kNextDeal:
      return "next deal";
    case kCount:
      break;
  }
  return "no event";
}

const char* PendingName(Pending p) {
  using enum Pending;
  switch (p) {
    case kQueuedMoves:
      return "queued moves (sent in a hand only)";
    case kQueuedOther:
      return "other queued records";
    case kLink:
      return "the link (login, link watch, attempts)";
    case kOnline:
      return "online";
    case kTable:
      return "the table shown";
    case kProxyConnect:
      return "proxy connect";
    case kRelogin:
      return "relogin record";
    case kAttemptSeries:
      return "attempt series";
    case kTimedReady:
      return "timed ready";
    case kUnansweredReady:
      return "the ready unanswered";
    case kPluginRound:
      return "plug-in round";
    case kHeldRecords:
      return "held records";
    case kArmedRestart:
      return "armed restart";
    case kLeave:
      return "leave under way";
    case kLoginWatch:
      return "login time-out watch";
    case kFailureAnswer:
      return "login failure's box";
    case kDialogs:
      return "dialogs";
    case kChatBlink:
      return "the chat button's blink";
    case kDialogAnswers:
      return "the dialogs' answers";
    case kCount:
      break;
  }
  return "no piece";
}

std::string SessionTableMarkdown() {
  constexpr session::LastColumn<SessionRow> kHand = {
      "the hand",
      [](const SessionRow& row) { return row.hand ? hand::InterruptionName(*row.hand) : "—"; }};
  return session::TableMarkdown<Pending, kPendingCount>("event", kTable, SessionEventName,
                                                        PendingName, &kHand);
}

}  // namespace flow
