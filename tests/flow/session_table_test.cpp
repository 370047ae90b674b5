// What the session table promises as a whole: what a fresh login, a leave or the end of the
// program leaves of the old table and link, and that only a lost link holds the queue.
#include "flow/session_table.h"

#include <gtest/gtest.h>

namespace flow {
namespace {

constexpr SessionEvent kAll[] = {
    SessionEvent::kLinkLost,      SessionEvent::kAttempt,        SessionEvent::kReloginAccepted,
    SessionEvent::kReloginRefused, SessionEvent::kGivenUp,       SessionEvent::kHallReconnect,
    SessionEvent::kHallLeave,     SessionEvent::kKick,           SessionEvent::kOtherExitOk,
    SessionEvent::kOtherExitCancel, SessionEvent::kExitConfirmed, SessionEvent::kClientReset,
    SessionEvent::kLoginReply,    SessionEvent::kNextDeal};
static_assert(std::size(kAll) == kSessionEventCount);

// Events after which the player is at no table of the old link: nothing of it may go on.
constexpr SessionEvent kTableGone[] = {
    SessionEvent::kReloginRefused, SessionEvent::kGivenUp,     SessionEvent::kHallReconnect,
    SessionEvent::kHallLeave,      SessionEvent::kOtherExitOk, SessionEvent::kExitConfirmed,
    SessionEvent::kClientReset};

TEST(SessionTable, NothingOfAGoneTableGoesOn) {
  for (const SessionEvent e : kTableGone) {
    SCOPED_TRACE(static_cast<int>(e));
    for (const Pending p :
         {Pending::kQueuedMoves, Pending::kQueuedReady, Pending::kQueuedBets,
          Pending::kQueuedChat, Pending::kQueuedRest, Pending::kLoginDue, Pending::kProxyConnect,
          Pending::kAttempts, Pending::kLinkWatch, Pending::kTimedReady, Pending::kHeldResults,
          Pending::kHeldLeave, Pending::kHeldPropRecords, Pending::kChestRound,
          Pending::kFailureAnswer}) {
      EXPECT_EQ(FateOf(e, p), Fate::kEnds) << static_cast<int>(p);
    }
    EXPECT_TRUE(RowOf(e).hand.has_value());
  }
}

// The queue waits from the loss to the relogin's answer, and nothing else holds or frees it.
TEST(SessionTable, OnlyALostLinkHoldsTheQueueAndOnlyTheReloginFreesIt) {
  for (const SessionEvent e : kAll) {
    const Fate f = FateOf(e, Pending::kQueuedReady);
    const bool lost = e == SessionEvent::kLinkLost || e == SessionEvent::kAttempt;
    EXPECT_EQ(f == Fate::kWaits, lost) << static_cast<int>(e);
    EXPECT_EQ(f == Fate::kGoesOut, e == SessionEvent::kReloginAccepted) << static_cast<int>(e);
  }
}

// The hall's last request wins: its 22 and its leave end a leave under way; a fresh login ends
// the relogin record and every armed restart.
TEST(SessionTable, TheHallsLastRequestIsHonoured) {
  EXPECT_EQ(FateOf(SessionEvent::kHallReconnect, Pending::kLeave), Fate::kEnds);
  EXPECT_EQ(FateOf(SessionEvent::kHallLeave, Pending::kLeave), Fate::kEnds);
  EXPECT_EQ(FateOf(SessionEvent::kHallReconnect, Pending::kRelogin), Fate::kEnds);
  EXPECT_EQ(FateOf(SessionEvent::kHallReconnect, Pending::kArmedRestart), Fate::kEnds);
  EXPECT_EQ(FateOf(SessionEvent::kLoginReply, Pending::kArmedRestart), Fate::kEnds);
  // The reset is a step of every leave: it must not end the leave it belongs to.
  EXPECT_EQ(FateOf(SessionEvent::kClientReset, Pending::kLeave), Fate::kCarriesOn);
}

// What waits for an answer runs only if nothing ended it: every leave, the hall's 22 and a kick
// end a leave under way; a fresh login, a leave, the reset and the login's reply end what the
// login time-out's box would do when answered.
TEST(SessionTable, TheLastEventEndsWhatAWaitOrABoxWouldRunAfter) {
  for (const SessionEvent e : {SessionEvent::kHallReconnect, SessionEvent::kHallLeave,
                               SessionEvent::kKick, SessionEvent::kOtherExitOk,
                               SessionEvent::kExitConfirmed, SessionEvent::kReloginRefused}) {
    EXPECT_EQ(FateOf(e, Pending::kLeave), Fate::kEnds) << static_cast<int>(e);
  }
  for (const SessionEvent e :
       {SessionEvent::kHallReconnect, SessionEvent::kHallLeave, SessionEvent::kOtherExitOk,
        SessionEvent::kExitConfirmed, SessionEvent::kClientReset, SessionEvent::kLoginReply}) {
    EXPECT_EQ(FateOf(e, Pending::kFailureAnswer), Fate::kEnds) << static_cast<int>(e);
  }
  // Nothing of a table outlives the reset on the screen.
  EXPECT_EQ(FateOf(SessionEvent::kClientReset, Pending::kDialogs), Fate::kEnds);
}

// Only a connection found standing ends the reconnection: an accepted relogin whose link is lost
// again at once still has its attempts.
TEST(SessionTable, AnAcceptedReloginLeavesTheAttemptsToTheirTick) {
  EXPECT_EQ(FateOf(SessionEvent::kReloginAccepted, Pending::kAttempts), Fate::kCarriesOn);
  EXPECT_EQ(FateOf(SessionEvent::kLinkLost, Pending::kAttempts), Fate::kCarriesOn);
  EXPECT_EQ(FateOf(SessionEvent::kAttempt, Pending::kAttempts), Fate::kCarriesOn);
}

}  // namespace
}  // namespace flow
