// The hall's leave request while a record's animation runs on the whole client: the client
// leaves and resets at once, and the record's handler stops where it was, so nothing of the
// hand comes back on the table it left.
#include <gtest/gtest.h>

#include <vector>

#include "table/controls.h"
#include "tests/dispatch/seated_client.h"

namespace dispatch_test {
namespace {

constexpr int32_t kHallInHand = 1125;

class HallLeave : public SeatedClient {
 protected:
  // The hall calls the client back to a table, which seats the four players again.
  void Rejoin() {
    hall.Deliver(22);
    clock.Advance(300);
    socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
    for (int i = 0; i < 4; ++i) {
      socket.Deliver(app::testing::Player(app::testing::kSeats[i], app::testing::kNames[i],
                                          app::testing::kAccounts[i]));
    }
    clock.Advance(1000);
    SentRecords();
  }
};

TEST_F(HallLeave, DuringAnAnimationTheRecordStopsWhereItWas) {
  struct Case {
    const char* name;
    std::vector<session::Record> before;  // received first, in full
    session::Record record;               // the hall's message comes during its animation
    int pumpsBeforeLeave;
  };
  const session::Record deal = DealOf(kHand);
  const Case cases[] = {
      {"the deal's flights", {}, deal, 30},
      {"the tribute cards' slide",
       {deal, Shown(kSeat1, 13, 8)},
       Shown(kSeat3, 7, 2, 1, kSeat1, kSeat3),
       250},
      {"the pause before a bomb is shown; the turn would come to the player",
       {deal, PlayedOf(kSeat3, kSeat1, 1, 0)},
       PlayedOf(kSeat1, kOwnSeat, 0, kCheck, "9c 9d 9h 9s", 8),
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(client.session.LoggedIn);
    for (const session::Record& r : c.before) Receive(r, 3000);
    int pumps = 0;
    uint32_t leftAt = 0;
    clock.onPump = [&] {
      if (++pumps != c.pumpsBeforeLeave) return;
      leftAt = clock.tickMs;
      hall.Deliver(kHallLeave);
    };
    Dispatch(c.record);
    clock.onPump = nullptr;
    ASSERT_NE(leftAt, 0u);
    // The record ends where the leave met it; the leave goes on on the clock.
    EXPECT_LT(clock.tickMs - leftAt, 100u);
    clock.Advance(500);  // the leave's wait for its record, then the reset

    table::MainForm& f = *client.mainForm;
    EXPECT_FALSE(client.hand.myTurn);
    EXPECT_FALSE(client.hand.turnCountdownOn);
    EXPECT_FALSE(table::Ui(f).Shape2.Visible());
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(table::Ui(f).Operation[i].Visible()) << i;
      EXPECT_FALSE(table::Ui(f).lblNumpai[i].Visible()) << i;
    }
    EXPECT_FALSE(table::Ui(f).imgWatchCards.Visible());
    // Out of the hand, as the hall is told when it asks.
    hall.posted.clear();
    hall.Deliver(kHallInHand);
    EXPECT_EQ(hall.posted, std::vector<int32_t>{kHallLeave});
    Rejoin();
  }
}

// The hall asks for a fresh connection (message 22) while the deal's cards fly: the hand of the
// old login ends there, so the deal stops, the hall hears the client is out of a hand, and after
// the new login the next deal is taken.
TEST_F(HallLeave, AReconnectDuringTheDealEndsTheHand) {
  int pumps = 0;
  clock.onPump = [&] {
    if (++pumps == 30) hall.Deliver(22);
  };
  Dispatch(DealOf(kHand));
  clock.onPump = nullptr;
  ASSERT_GE(pumps, 30);
  EXPECT_FALSE(client.hand.InGame);
  EXPECT_FALSE(client.hand.handDealt);
  EXPECT_FALSE(table::Ui(*client.mainForm).imgWatchCards.Visible());
  hall.posted.clear();
  hall.Deliver(kHallInHand);
  EXPECT_EQ(hall.posted, std::vector<int32_t>{kHallLeave});

  Rejoin();
  Receive(DealOf(kHand, 3), 3000);  // the next hand, at level 3
  EXPECT_EQ(client.cards.LevelCards[0], 3);
  EXPECT_TRUE(client.hand.InGame);
  EXPECT_EQ(client.cards.custom[0].sum, 27);
}

}  // namespace
}  // namespace dispatch_test
