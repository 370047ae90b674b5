#pragma once
// What each session event does to each piece of the session's pending work outside the hand,
// and which row of the hand's own table (hand/interruptions.h) it applies, in one table.
// flow::Flow::Meet applies a row, each column through the one owner of its piece.
#include <optional>
#include <string>

#include "hand/interruptions.h"
#include "session/fate.h"
#include "session/send_queue.h"
#include "session/session_events.h"

namespace flow {

using session::Cell;
using session::Fate;
using session::SessionEvent;
using session::kSessionEventCount;

enum class Pending : uint8_t {
  // The send queue's records, by kind, in the order of session::QueueKind (QueueColumn). The own
  // moves that would go out are dropped outside a hand: the server ends the session of a player
  // who sends them then.
  kQueuedMoves,
  kQueuedOther,
  // The pursuit of the link: the login step's record for a connection whose login has not gone
  // out, the main loop's watch on the link of an accepted login, the reconnection's attempts.
  kLink,
  // Online at the table (isOnline): the countdowns, the tournament clock and the player's actions
  // run. The hall's 22 keeps it until its login is answered, so that what the player types
  // meanwhile waits for the login; the accepted login or relogin sets it again.
  kOnline,
  // The table shown is the client's: over once the client has left it, been put off or given
  // up, when the hall's next 22 empties it before its login.
  kTable,
  kProxyConnect,   // the proxy's connect and handshake under way
  kRelogin,        // the login record, turned into a relogin by an attempt
  // The reconnection's series of attempts, counted toward the give-up: kept while a relogin
  // awaits its answer, so that a relogin that fails is one more attempt of the same series.
  kAttemptSeries,
  kTimedReady,     // the continue button's ready, 2 to 4 s after the press
  // The ready sent on a link and not yet answered by the own player-ready record: a link lost may
  // have taken it along, and an accepted relogin owes it again (and a ready still queued), sent
  // once nothing has answered it for a second.
  kUnansweredReady,
  kPluginRound,    // the props plug-in's chest round, and the result records held for it
  // What a result holds back until the next deal: a player-left record with what came behind it,
  // the plug-in's records.
  kHeldRecords,
  kArmedRestart,   // the game-over dialog's Cancel: the start button resets the client first
  kLeave,          // a leave under way: its steps still to run, its wait
  // The login time-out's watch on a connection: until its login goes out, then until the answer.
  kLoginWatch,
  kFailureAnswer,  // the login time-out's box and its answer, which resets the client
  kDialogs,        // the exit dialog and the game-over dialog
  // The chat button's blink for a line another seat wrote: it ends with the table it belongs to.
  kChatBlink,
  // The exit dialogs' answers: the exit dialog's confirm and the game-over dialog's OK leave, its
  // Cancel arms the restart. Ended, the dialogs may stay shown, but their buttons only close them.
  kDialogAnswers,
  kCount,
};
constexpr size_t kPendingCount = static_cast<size_t>(Pending::kCount);

// The column of each kind of queued record; the queue's columns come first, in its kinds' order.
constexpr Pending QueueColumn(session::QueueKind kind) {
  switch (kind) {
    case session::QueueKind::kMoves:
      return Pending::kQueuedMoves;
    case session::QueueKind::kOther:
      return Pending::kQueuedOther;
    case session::QueueKind::kCount:
      break;
  }
  return Pending::kCount;
}
constexpr bool QueueColumnsFirst() {
  for (size_t k = 0; k < session::kQueueKindCount; ++k) {
    if (static_cast<size_t>(QueueColumn(static_cast<session::QueueKind>(k))) != k) return false;
  }
  return true;
}
static_assert(QueueColumnsFirst(), "the queue's columns first, in the order of its kinds");

// A row's cells: what an event does to each piece, one member per piece (session/fate.h), in the
// order of Pending.
struct PendingCells {
  Cell queuedMoves;
  Cell queuedOther;
  Cell link;
  Cell online;
  Cell table;
  Cell proxyConnect;
  Cell relogin;
  Cell attemptSeries;
  Cell timedReady;
  Cell unansweredReady;
  Cell pluginRound;
  Cell heldRecords;
  Cell armedRestart;
  Cell leave;
  Cell loginWatch;
  Cell failureAnswer;
  Cell dialogs;
  Cell chatBlink;
  Cell dialogAnswers;
};

// Each piece's cell, for the applier and the printer: a switch without a default keeps it
// complete (-Werror=switch), and session_table.cpp checks that no two pieces share a cell.
constexpr Cell PendingCells::*CellOf(Pending p) {
  switch (p) {
    case Pending::kQueuedMoves:
      return &PendingCells::queuedMoves;
    case Pending::kQueuedOther:
      return &PendingCells::queuedOther;
    case Pending::kLink:
      return &PendingCells::link;
    case Pending::kOnline:
      return &PendingCells::online;
    case Pending::kTable:
      return &PendingCells::table;
    case Pending::kProxyConnect:
      return &PendingCells::proxyConnect;
    case Pending::kRelogin:
      return &PendingCells::relogin;
    case Pending::kAttemptSeries:
      return &PendingCells::attemptSeries;
    case Pending::kTimedReady:
      return &PendingCells::timedReady;
    case Pending::kUnansweredReady:
      return &PendingCells::unansweredReady;
    case Pending::kPluginRound:
      return &PendingCells::pluginRound;
    case Pending::kHeldRecords:
      return &PendingCells::heldRecords;
    case Pending::kArmedRestart:
      return &PendingCells::armedRestart;
    case Pending::kLeave:
      return &PendingCells::leave;
    case Pending::kLoginWatch:
      return &PendingCells::loginWatch;
    case Pending::kFailureAnswer:
      return &PendingCells::failureAnswer;
    case Pending::kDialogs:
      return &PendingCells::dialogs;
    case Pending::kChatBlink:
      return &PendingCells::chatBlink;
    case Pending::kDialogAnswers:
      return &PendingCells::dialogAnswers;
    case Pending::kCount:
      break;
  }
  return nullptr;
}

struct SessionRow {
  SessionEvent event;
  // The hand's row the event applies; none where the hand carries on or where its own entry
  // applies the row (the next deal).
  std::optional<hand::Interruption> hand;
  PendingCells fates;

  constexpr Fate FateOf(Pending p) const { return (fates.*CellOf(p)).fate; }
};

// The table's row of an event (session_table.cpp), and one of its cells.
const SessionRow& RowOf(SessionEvent e);
Fate FateOf(SessionEvent e, Pending p);

// The queue's cells of a row, by session::QueueKind.
constexpr session::QueueFates QueueFatesOf(const SessionRow& row) {
  session::QueueFates fates{};
  for (size_t k = 0; k < session::kQueueKindCount; ++k) {
    fates[k] = row.FateOf(QueueColumn(static_cast<session::QueueKind>(k)));
  }
  return fates;
}

// Names as the docs give them.
const char* SessionEventName(SessionEvent e);
const char* PendingName(Pending p);
// The table as docs/architecture.md shows it, in Markdown.
std::string SessionTableMarkdown();

}  // namespace flow
