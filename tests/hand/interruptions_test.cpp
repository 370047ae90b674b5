// What the hand's table of interruptions promises as a whole: what a way out of the table ends,
// what only a new login ends, and what the hand's own records leave of the result and the hand.
#include "hand/interruptions.h"

#include <gtest/gtest.h>

#include "tests/hand/interruption_printers.h"

namespace hand {
namespace {

constexpr Interruption kAll[] = {Interruption::kSessionEnd,  Interruption::kHallReconnect,
                                 Interruption::kLeave,       Interruption::kResult,
                                 Interruption::kResultShown, Interruption::kNextDeal};
static_assert(std::size(kAll) == kInterruptionCount);

// A way out of the table or of the session at it: nothing the player could still do, no result
// and no hand outlive it.
TEST(InterruptionTable, AWayOutEndsTheMovesTheResultAndTheHand) {
  for (const Interruption what :
       {Interruption::kSessionEnd, Interruption::kHallReconnect, Interruption::kLeave}) {
    for (const Piece p : {Piece::kMoves, Piece::kResult, Piece::kInPlay}) {
      EXPECT_EQ(FateOf(what, p), Fate::kEnds) << what << " / " << p;
    }
  }
}

// The login's hands are counted until a fresh login or the client reset, and its deal goes with
// it.
TEST(InterruptionTable, OnlyANewLoginOrTheResetEndsTheLoginsHandsAndTheDealGoesWithThem) {
  for (const Interruption what : kAll) {
    const bool newLogin = what == Interruption::kHallReconnect || what == Interruption::kLeave;
    EXPECT_EQ(FateOf(what, Piece::kLoginCounts), newLogin ? Fate::kEnds : Fate::kCarriesOn)
        << what;
    if (newLogin) {
      EXPECT_EQ(FateOf(what, Piece::kDealt), Fate::kEnds) << what;
    }
  }
}

// The result and its ready clock go on through the hand's own result records (the ready countdown
// starts once the result is shown) and end with the next deal; a result record ends what the
// player could still do.
TEST(InterruptionTable, TheResultOutlivesOnlyTheHandsOwnResultRecords) {
  for (const Interruption what : kAll) {
    const bool result = what == Interruption::kResult || what == Interruption::kResultShown;
    EXPECT_EQ(FateOf(what, Piece::kResult), result ? Fate::kCarriesOn : Fate::kEnds) << what;
  }
  EXPECT_EQ(FateOf(Interruption::kResult, Piece::kMoves), Fate::kEnds);
}

// The hand goes off with its result shown or a way out; a result record leaves it on, and the
// next deal turns it on itself.
TEST(InterruptionTable, TheHandGoesOffWithItsResultShownOrAWayOut) {
  for (const Interruption what : kAll) {
    const bool on = what == Interruption::kResult || what == Interruption::kNextDeal;
    EXPECT_EQ(FateOf(what, Piece::kInPlay), on ? Fate::kCarriesOn : Fate::kEnds) << what;
  }
}

}  // namespace
}  // namespace hand
