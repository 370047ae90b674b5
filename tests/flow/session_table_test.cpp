// What the session table promises as a whole: what a fresh login, leaving the table or the end of
// the session leaves of the old table and link, that only a lost link holds the queue, and that
// the last event ends what a wait or a box would run after it.
#include "flow/session_table.h"

#include <gtest/gtest.h>

#include "tests/flow/session_table_printers.h"

namespace flow {
namespace {

constexpr SessionEvent kAll[] = {
    SessionEvent::kLinkLost,      SessionEvent::kAttempt,       SessionEvent::kReloginAccepted,
    SessionEvent::kReloginRefused, SessionEvent::kGivenUp,      SessionEvent::kHallReconnect,
    SessionEvent::kLeave,         SessionEvent::kKick,          SessionEvent::kLoginReply,
    SessionEvent::kLoginLost,     SessionEvent::kNextDeal};
static_assert(std::size(kAll) == kSessionEventCount);

// Events after which the player is at no table of the old link: nothing of it may go on.
constexpr SessionEvent kTableGone[] = {SessionEvent::kReloginRefused, SessionEvent::kGivenUp,
                                       SessionEvent::kHallReconnect, SessionEvent::kLeave};

TEST(SessionTable, NothingOfAGoneTableGoesOn) {
  for (const SessionEvent e : kTableGone) {
    for (const Pending p : {Pending::kQueuedMoves, Pending::kQueuedOther, Pending::kLink,
                            Pending::kProxyConnect, Pending::kTimedReady, Pending::kPluginRound,
                            Pending::kHeldRecords, Pending::kFailureAnswer}) {
      EXPECT_EQ(FateOf(e, p), Fate::kEnds) << e << " / " << p;
    }
    EXPECT_TRUE(RowOf(e).hand.has_value()) << e;
  }
}

// The queue waits from the loss to the relogin's answer, and nothing else holds or frees it.
TEST(SessionTable, OnlyALostLinkHoldsTheQueueAndOnlyTheReloginFreesIt) {
  for (const SessionEvent e : kAll) {
    const Fate f = FateOf(e, Pending::kQueuedOther);
    const bool lost = e == SessionEvent::kLinkLost || e == SessionEvent::kAttempt;
    EXPECT_EQ(f == Fate::kWaits, lost) << e << " / " << Pending::kQueuedOther << ": " << f;
    EXPECT_EQ(f == Fate::kGoesOut, e == SessionEvent::kReloginAccepted)
        << e << " / " << Pending::kQueuedOther << ": " << f;
  }
}

// The hall's last request wins: its 22 and a leave end a leave under way; a fresh login ends
// the relogin record and every armed restart.
TEST(SessionTable, TheHallsLastRequestIsHonoured) {
  EXPECT_EQ(FateOf(SessionEvent::kHallReconnect, Pending::kLeave), Fate::kEnds);
  EXPECT_EQ(FateOf(SessionEvent::kLeave, Pending::kLeave), Fate::kEnds);
  EXPECT_EQ(FateOf(SessionEvent::kHallReconnect, Pending::kRelogin), Fate::kEnds);
  EXPECT_EQ(FateOf(SessionEvent::kHallReconnect, Pending::kArmedRestart), Fate::kEnds);
  EXPECT_EQ(FateOf(SessionEvent::kLoginReply, Pending::kArmedRestart), Fate::kEnds);
}

// What waits for an answer runs only if nothing ended it: leaving the table, the hall's 22, a
// kick and a refused relogin end a leave under way; a fresh login, leaving the table and the
// login's reply end what the login time-out's box would do when answered.
TEST(SessionTable, TheLastEventEndsWhatAWaitOrABoxWouldRunAfter) {
  for (const SessionEvent e : {SessionEvent::kHallReconnect, SessionEvent::kLeave,
                               SessionEvent::kKick, SessionEvent::kReloginRefused}) {
    EXPECT_EQ(FateOf(e, Pending::kLeave), Fate::kEnds) << e;
  }
  for (const SessionEvent e :
       {SessionEvent::kHallReconnect, SessionEvent::kLeave, SessionEvent::kLoginReply}) {
    EXPECT_EQ(FateOf(e, Pending::kFailureAnswer), Fate::kEnds) << e;
  }
  // Nothing of a table outlives leaving it on the screen.
  EXPECT_EQ(FateOf(SessionEvent::kLeave, Pending::kDialogs), Fate::kEnds);
}

// A login's watch and its time-out's box belong to its connection and its answer: every event
// that answers a login or ends or replaces its connection ends both (the box then closes), but
// the loss of a fresh login's connection, which shows that box.
TEST(SessionTable, ALoginsWatchAndBoxGoWithItsConnectionAndItsAnswer) {
  for (const SessionEvent e : kAll) {
    const Fate f = e == SessionEvent::kNextDeal ? Fate::kCarriesOn : Fate::kEnds;
    EXPECT_EQ(FateOf(e, Pending::kLoginWatch), f) << e;
    const Fate box = e == SessionEvent::kLoginLost ? Fate::kCarriesOn : f;
    EXPECT_EQ(FateOf(e, Pending::kFailureAnswer), box) << e;
  }
}

// A fresh login whose connection is lost leaves nothing running for it: no login step, no watch
// on the link, nothing queued for a link that is gone, offline; the table shown stays for the
// hall's next 22, which reconnects to it.
TEST(SessionTable, AFreshLoginLostLeavesNothingRunning) {
  for (const Pending p : {Pending::kQueuedMoves, Pending::kQueuedOther, Pending::kLink,
                          Pending::kOnline, Pending::kProxyConnect, Pending::kLoginWatch}) {
    EXPECT_EQ(FateOf(SessionEvent::kLoginLost, p), Fate::kEnds) << p;
  }
  EXPECT_EQ(FateOf(SessionEvent::kLoginLost, Pending::kTable), Fate::kCarriesOn);
}

// The attempts of one series are counted toward the give-up until a relogin is accepted: a
// relogin that fails (its connection lost, no answer in time) is one more of them.
TEST(SessionTable, OnlyAnAcceptedReloginOrTheEndOfTheLinkEndsTheAttemptSeries) {
  for (const SessionEvent e : kAll) {
    const bool ends = e == SessionEvent::kReloginAccepted ||
                      FateOf(e, Pending::kLink) == Fate::kEnds;
    EXPECT_EQ(FateOf(e, Pending::kAttemptSeries), ends ? Fate::kEnds : Fate::kCarriesOn) << e;
  }
}

// The game-over dialog may stay shown until the next login's reply, but once a new connection
// began its answer no longer acts on the table it asked about; whatever closes the dialog ends
// its answer.
TEST(SessionTable, TheGameOverDialogsAnswerEndsWithANewConnection) {
  EXPECT_EQ(FateOf(SessionEvent::kHallReconnect, Pending::kDialogs), Fate::kCarriesOn);
  EXPECT_EQ(FateOf(SessionEvent::kHallReconnect, Pending::kDialogAnswers), Fate::kEnds);
  for (const SessionEvent e : kAll) {
    if (FateOf(e, Pending::kDialogs) == Fate::kEnds) {
      EXPECT_EQ(FateOf(e, Pending::kDialogAnswers), Fate::kEnds) << e;
    }
  }
}

// Only a connection found standing ends the reconnection: an accepted relogin whose link is lost
// again at once still has its attempts.
TEST(SessionTable, AnAcceptedReloginLeavesTheAttemptsToTheirTick) {
  for (const SessionEvent e :
       {SessionEvent::kReloginAccepted, SessionEvent::kLinkLost, SessionEvent::kAttempt}) {
    EXPECT_EQ(FateOf(e, Pending::kLink), Fate::kCarriesOn) << e;
  }
}

}  // namespace
}  // namespace flow
