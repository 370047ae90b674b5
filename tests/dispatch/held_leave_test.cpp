// A player-left record that arrives while a hand's result comes in, on the whole client: it waits,
// with what arrives behind it, until the result has been shown, and then they go in order of
// arrival; the session tag follows arrival; a relogin meanwhile keeps what waits.
#include <gtest/gtest.h>

#include "table/controls.h"
#include "tests/dispatch/seated_client.h"

namespace dispatch_test {
namespace {

using app::testing::Left;
using app::testing::ListRows;
using app::testing::Player;
using app::testing::ResultsOf;

session::Record WithTag(session::Record r, uint8_t tag) {
  r[session::kTagOffset] = tag;
  r[session::kTagOffset + 1] = 0;
  return r;
}

session::Record Deferred(const std::string& text) {
  return Tagged(dispatch::WriteNotice({dispatch::kNoticeDeferred, false, text, {}}));
}

class HeldLeave : public SeatedClient {
 protected:
  void SetUp() override {
    SeatedClient::SetUp();
    Receive(DealOf(kHand), 3000);
    ASSERT_TRUE(client.hand.InGame);
  }
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  std::vector<std::string> ChatLog() { return ListRows(client.chat->Talk.Text1()); }
  std::string Ticker(int line) {
    platform::ListBox& box = ui().Sysmsg[line];
    return box.ListCount() > 0 ? box.List(0) : "";
  }
  // Records in one burst; the main loop takes one a tick.
  void ReceiveAll(const std::vector<session::Record>& records) {
    for (const session::Record& r : records) socket.Deliver(r);
    clock.Advance(100 * static_cast<uint32_t>(records.size() + 2));
  }
};

TEST_F(HeldLeave, WhatWaitsBehindTheLeaveGoesAfterTheResultInOrderOfArrival) {
  const auto results = ResultsOf(300);
  // The first result, a player leaving, a new player in his seat and a notice for the next
  // leave; each tagged record with a tag of its own.
  ReceiveAll({WithTag(results[0], 1), WithTag(Left("bot1", /*tenSeconds=*/true), 2),
              WithTag(Player(8, "新东", "bot4"), 3), Deferred("下一位离开时显示")});
  EXPECT_EQ(client.cards.custom[1].name, "bot1");  // all three wait
  EXPECT_EQ(client.dispatch.pendingNotice, "");
  EXPECT_EQ(client.dispatch.SessionTag, (session::SessionTagBytes{3, 0}));

  // The other three results go on; the fourth shows the result and lets the others go.
  ReceiveAll({WithTag(results[1], 4), WithTag(results[2], 5), WithTag(results[3], 6)});
  EXPECT_EQ(client.hand.handNo, 1);
  EXPECT_FALSE(client.session.HoldLeaveMsg);
  // The leave came first: its line, then the new player in the emptied seat.
  EXPECT_EQ(Ticker(0).rfind("东退出了游戏 ", 0), 0u) << Ticker(0);
  EXPECT_EQ(client.cards.custom[1].name, "bot4");
  EXPECT_EQ(client.dispatch.Detail[1].username, "新东");
  // The leave's ten seconds, started after the result display's fifteen.
  EXPECT_TRUE(client.hand.readyCountdownOn);
  EXPECT_LE(client.hand.readySecs, 10);
  // The notice came after the leave, so it waits for the next one.
  EXPECT_EQ(client.dispatch.pendingNotice, "下一位离开时显示");
  EXPECT_TRUE(ChatLog().empty());
  // The tag is the last one to arrive, not that of the last record let go.
  EXPECT_EQ(client.dispatch.SessionTag, (session::SessionTagBytes{6, 0}));

  Receive(Left("bot2"));
  EXPECT_EQ(ChatLog(), std::vector<std::string>{"下一位离开时显示"});
  EXPECT_EQ(client.dispatch.pendingNotice, "");
}

// Seat 0's result twice and never the fourth: the result display never comes. What the hold
// waits for ends it: a deal behind the held leave, or else the hold's limit; the leave and what
// arrived behind it then go in order of arrival.
TEST_F(HeldLeave, AHoldWhoseResultNeverCompletesEndsAtTheDealOrAtItsLimit) {
  const auto results = ResultsOf(300);
  const std::vector<session::Record> incomplete = {results[0], Left("bot1"), results[0], results[1],
                                                   results[2]};
  {
    SCOPED_TRACE("a deal and 49 plays behind the leave");
    std::vector<session::Record> records = incomplete;
    records.push_back(DealOf(kHand));
    constexpr uint8_t kOthers[] = {8, 1, 2};
    for (int k = 0; k < 49; ++k) {
      const uint8_t seat = kOthers[k % 3], next = kOthers[(k + 1) % 3];
      records.push_back(k < 48 ? PlayedOf(seat, next, 0, 0) : PlayedOf(seat, next, 0, 0, "5c", 1));
    }
    ReceiveAll(records);
    clock.Advance(60000);
    EXPECT_FALSE(client.session.HoldLeaveMsg);
    EXPECT_TRUE(client.session.leaveHold.kept.empty());
    EXPECT_EQ(client.session.RecvRing.Waiting(), 0u);
    EXPECT_EQ(client.cards.custom[1].name, "");  // the leave
    EXPECT_EQ(client.dispatch.SeatedCount, 4);   // the deal, after the leave
    EXPECT_EQ(client.hand.lastPlayCount, 1);     // the plays
    EXPECT_EQ(shell.ends, 0);
  }
  {
    SCOPED_TRACE("the limit, with a new player behind the leave");
    Receive(Player(8, "东", "bot1"));
    ASSERT_EQ(client.cards.custom[1].name, "bot1");
    ReceiveAll(incomplete);
    ReceiveAll({Player(8, "新东", "bot4")});
    clock.Advance(session::kLeaveHoldLimitMs - 2000);
    EXPECT_TRUE(client.session.HoldLeaveMsg);
    EXPECT_EQ(client.cards.custom[1].name, "bot1");
    clock.Advance(2500);
    EXPECT_FALSE(client.session.HoldLeaveMsg);
    EXPECT_EQ(client.cards.custom[1].name, "bot4");
    EXPECT_EQ(client.dispatch.Detail[1].username, "新东");
  }
}

TEST_F(HeldLeave, ARelogOverTheDirectConnectionKeepsTheHeldLeave) {
  const auto results = ResultsOf(300);
  Receive(Deferred("一条通知"));
  ReceiveAll({results[0], Left("bot1")});
  ASSERT_EQ(client.cards.custom[1].name, "bot1");
  // The connection breaks in the middle of a record.
  const session::Record cut = Player(8, "半条", "bot9");
  socket.Deliver(std::span<const uint8_t>(cut).first(100));
  socket.PeerClose();
  clock.Advance(3500);  // the loss is found, the first attempt made and the relogin sent
  const auto sent = SentRecords();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()[session::kCmdOffset], session::kCmdRelogin);
  Receive(Tagged(dispatch::WriteReloginResult(1)));
  ASSERT_TRUE(client.session.isOnline);

  ReceiveAll({results[1], results[2], results[3]});
  EXPECT_EQ(client.hand.handNo, 1);
  EXPECT_EQ(client.cards.custom[1].name, "");
  EXPECT_EQ(ui().Nid[1].Caption(), "");
  EXPECT_EQ(ChatLog(), std::vector<std::string>{"一条通知"});
  EXPECT_EQ(client.dispatch.pendingNotice, "");
  // The seats filled again after the relogin: the one left stays empty.
  ReceiveAll(
      {Player(kOwnSeat, "玩家", "player1"), Player(1, "北", "bot2"), Player(2, "西", "bot3")});
  EXPECT_EQ(client.dispatch.SeatedCount, 3);
  EXPECT_EQ(client.cards.custom[1].name, "");
  EXPECT_EQ(client.cards.custom[2].name, "bot2");
}

}  // namespace
}  // namespace dispatch_test
