// The chest round after a hand on the whole client, on the fake clock: the round announced
// (command 46), the hand's four result records held back, the plug-in's score information, the
// chests, the pick, the flights, the count-up and the final lines, then the hand's result shown
// once, each record in order, and the score board after it.
#include <gtest/gtest.h>

#include "table/controls.h"
#include "tests/economy/plugin_client.h"

namespace economy_test {
namespace {

using app::testing::ClientOnFakes;
using app::testing::Command;
using session::Record;

constexpr uint8_t kOwnSeat = app::testing::kOwnSeat;

class ChestRound : public ::testing::Test, public RoundClient {
 protected:
  ChestRound() : RoundClient(app::testing::TestDataFolder()) {}
  void SetUp() override { ASSERT_TRUE(Seat()); }
  platform::Label& label() { return bridge().LbProp; }
};

TEST_F(ChestRound, ThePlayerPicksAChest) {
  StartRound(PlayerWins());
  ASSERT_TRUE(client.economy.chestRoundOn);
  EXPECT_EQ(ShownChests(), (std::vector<int>{0, 1, 2, 3, 4}));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(bridge().ImgProp[i].Enabled()) << i;
  EXPECT_EQ(bridge().ImgProp[3].Left(), 480);
  EXPECT_EQ(bridge().ImgProp[3].Width(), 40);
  EXPECT_EQ(label().Caption(), "5\r\n请选择一个宝箱打开");
  EXPECT_EQ(label().ForeColor(), 0xFFu);
  for (int i = 1; i < 4; ++i) Receive(records[i]);
  clock.Advance(1000 - 150);
  EXPECT_EQ(label().Caption(), "4\r\n请选择一个宝箱打开");

  bridge().ImgProp[2].Click();
  // The chest flew to the centre and went; the others went with it; no second opening.
  EXPECT_TRUE(ShownChests().empty());
  bridge().ImgProp[3].Click();
  EXPECT_EQ(plugin.CallsOf("ShowGif"), std::vector<std::string>{"ShowGif 1 1"});
  EXPECT_TRUE(client.economy.chestPicked);
  EXPECT_EQ(client.hand.handNo, 0);  // nothing shown during the round

  UntilRoundEnds();
  EXPECT_EQ(label().Caption(), "你得到100金币\r\n好运\r\n再来");
  // The prize flew to the player's seat and stays there.
  platform::Image& prize = bridge().ImgProp[2];
  EXPECT_TRUE(prize.Visible());
  EXPECT_EQ(prize.Left(), 500);
  EXPECT_EQ(prize.Top(), 650);
  EXPECT_EQ(prize.Width(), 20);
  EXPECT_EQ(plugin.CallsOf("ShowGif"), (std::vector<std::string>{"ShowGif 1 1", "ShowGif 1 0"}));
  EXPECT_EQ(plugin.CallsOf("InitShowNext"), std::vector<std::string>{"InitShowNext 0"});
  EXPECT_TRUE(ShownInOrder());
  EXPECT_TRUE(app::testing::InFront(
      label(), table::Ui(*client.mainForm).Level[0]));  // the display ends with it
  clock.Advance(5000);
  EXPECT_TRUE(ShownInOrder());

  // The next deal clears the table.
  Receive(app::testing::DealRecordOf(kHand, 2, kOwnSeat));
  EXPECT_TRUE(ShownChests().empty());
  EXPECT_FALSE(label().Visible());
}

TEST_F(ChestRound, TheCountUpStepsInTheLabel) {
  StartRound(PlayerWins());
  bridge().ImgProp[0].Click();
  // 4 ticks of 100 ms: 0, 25, 50, then the final lines.
  std::vector<std::string> captions;
  for (int i = 0; i < 60 && client.economy.chestRoundOn; ++i) {
    clock.Advance(10);
    if (captions.empty() || captions.back() != label().Caption()) {
      captions.push_back(label().Caption());
    }
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"", "你得到  0金币", "你得到 25金币",
                                                "你得到 50金币", "你得到100金币\r\n好运\r\n再来"}));
}

// The plug-in's answer ready at the hand's first record, or only after its fourth: either way
// the round runs first, and its end shows the four records once, in order, and the board once,
// with the round's line on it, though the later records emptied the economy's copy.
TEST(ChestRounds, TheResultWaitsForTheRoundAndShowsOnce) {
  for (bool readyAtFirst : {true, false}) {
    SCOPED_TRACE(readyAtFirst ? "ready at the first record" : "ready after the fourth");
    RoundClient f(app::testing::TestDataFolder() + (readyAtFirst ? "_first" : "_fourth"));
    ASSERT_TRUE(f.Seat());
    f.plugin.score = PlayerWins();
    f.plugin.scoreReady = readyAtFirst ? 1 : 0;
    f.Receive(Command(46));
    for (const Record& r : f.records) {
      f.Receive(r);
      EXPECT_EQ(f.client.economy.chestRoundOn, readyAtFirst);
    }
    EXPECT_EQ(f.client.hand.handNo, 0);
    EXPECT_EQ(f.plugin.CallsOf("InitShowEnd").size(), 4u);
    f.plugin.scoreReady = 1;
    f.clock.Advance(50);
    ASSERT_TRUE(f.client.economy.chestRoundOn);
    f.UntilRoundEnds();  // no pick: a chest of the player's opens at random
    EXPECT_EQ(f.bridge().LbProp.Caption(), "你得到100金币\r\n好运\r\n再来");
    EXPECT_TRUE(f.ShownInOrder());
    // After the opening rows (the stake, the gold at the start), the round's line.
    const std::vector<std::string> board =
        app::testing::ListRows(f.client.scoreWindows->Score().State[0]);
    ASSERT_GE(board.size(), 3u);
    EXPECT_EQ(board[2], "宝箱奖励");
    EXPECT_FALSE(f.client.scoreWindows->Score().Visible());
    f.clock.Advance(2100);
    EXPECT_TRUE(f.client.scoreWindows->Score().Visible());
    f.clock.Advance(10000);
    EXPECT_TRUE(f.ShownInOrder());
    EXPECT_FALSE(f.client.session.handEndShowOn);
    EXPECT_EQ(f.client.economy.savedResults.count, 0);
  }
}

TEST(ChestRounds, WhoPicks) {
  // Whether the player picks is decided once, at the start, by his texts; an amount alone does
  // not make him pick, and it is listed all the same.
  struct Case {
    const char* name;
    economy::PropScoreInfo score;
    bool enabled;  // chests 0 to 4: the player's own, or seat 1's
    std::string start, second;
    int prizeSeat;
    std::string finalLines;
  };
  economy::PropScoreInfo textsOnly;
  textsOnly.texts[0][0] = "你参与了";
  economy::PropScoreInfo valueOnly;
  valueOnly.values[0] = 100;
  valueOnly.texts[0][1] = "东家得到";
  valueOnly.values[1] = 30;
  const Case cases[] = {
      {"the player with texts only", textsOnly, true, "5\r\n请选择一个宝箱打开",
       "4\r\n请选择一个宝箱打开", 0, ""},
      {"the player with a value only", valueOnly, false, "5\r\n请等待其他玩家打开宝箱",
       "4\r\n请等待玩家打开宝箱", 1, "100金币\r\n东家得到 30金币"},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoundClient f(app::testing::TestDataFolder() + std::to_string(k++));
    ASSERT_TRUE(f.Seat());
    economy::PluginBridge& b = f.bridge();
    f.StartRound(c.score);
    ASSERT_TRUE(f.client.economy.chestRoundOn);
    for (int i = 0; i < economy::kChestCount; ++i) {
      EXPECT_EQ(b.ImgProp[i].Visible(), i < 5) << i;
      if (i < 5) {
        EXPECT_EQ(b.ImgProp[i].Enabled(), c.enabled) << i;
      }
    }
    EXPECT_EQ(b.LbProp.Caption(), c.start);
    for (int i = 1; i < 4; ++i) f.Receive(f.records[i]);
    f.clock.Advance(1000 - 150);
    EXPECT_EQ(b.LbProp.Caption(), c.second);
    // Nobody clicks: the player's chest opens at 0, the other seat's at 2.
    f.UntilRoundEnds();
    EXPECT_EQ(b.LbProp.Caption(), c.finalLines);
    int prizes = 0;
    b.ImgProp.ForEach([&](int, platform::Image& chest) {
      if (!chest.Visible()) return;
      ++prizes;
      EXPECT_EQ(chest.Left(), f.plugin.layout.seatPoints[c.prizeSeat]);
      EXPECT_EQ(chest.Top(), f.plugin.layout.seatPoints[c.prizeSeat + 4]);
    });
    EXPECT_EQ(prizes, 1);
    EXPECT_TRUE(f.ShownInOrder());
  }
}

TEST(ChestRounds, TimingsWithoutAnyTicksEndAtOnce) {
  const std::array<int16_t, 2> timings[] = {{0, 4}, {100, 0}, {-5, 4}, {100, -1}};
  for (const auto& timing : timings) {
    SCOPED_TRACE(std::to_string(timing[0]) + ", " + std::to_string(timing[1]));
    RoundClient f(app::testing::TestDataFolder() + std::to_string(timing[0]) + "_" +
                  std::to_string(timing[1]));
    f.plugin.layout.chestTiming = timing;
    ASSERT_TRUE(f.Seat());
    f.StartRound(PlayerWins());
    for (int i = 1; i < 4; ++i) f.Receive(f.records[i]);
    ASSERT_TRUE(f.client.economy.chestRoundOn);
    f.bridge().ImgProp[1].Click();
    EXPECT_FALSE(f.client.economy.chestRoundOn);
    EXPECT_EQ(f.bridge().LbProp.Caption(), "你得到100金币\r\n好运\r\n再来");
    EXPECT_FALSE(f.bridge().TimerProp.Enabled());
    EXPECT_TRUE(f.ShownInOrder());
  }
}

TEST_F(ChestRound, AResetDuringAFlightEndsIt) {
  StartRound(PlayerWins());
  ASSERT_TRUE(client.economy.chestRoundOn);
  // The player leaves the table while the chest is in the air: the reset stops the plug-in,
  // which takes the chest away under the flight.
  int pumps = 0;
  clock.onPump = [&] {
    if (++pumps == 2) client.flow->leaving.ResetGameClient();
  };
  bridge().ImgProp[3].Click();
  clock.onPump = nullptr;
  EXPECT_GE(pumps, 2);
  EXPECT_EQ(client.economy.PropState, 0);
  EXPECT_FALSE(client.economy.chestRoundOn);
  EXPECT_FALSE(bridge().ImgProp.Contains(3));
  EXPECT_TRUE(plugin.CallsOf("ShowGif").empty());
  EXPECT_EQ(client.economy.savedResults.count, 0);  // a table left: nothing to replay
}

TEST_F(ChestRound, LeavingWithResultsHeldReplaysNothing) {
  Receive(Command(46));
  Receive(records[0]);
  Receive(records[1]);  // the plug-in has no answer yet
  client.flow->leaving.ResetGameClient();
  EXPECT_FALSE(client.session.handEndShowOn);
  EXPECT_EQ(client.economy.savedResults.count, 0);
  // Back at a table (the main loop running, the login accepted): the plug-in starts again, and
  // the old hand's result never shows.
  client.session.TimerBong.Start();
  client.session.isOnline = true;
  Dispatch(app::testing::Player(kOwnSeat, "玩家", "player1"));
  ASSERT_EQ(client.economy.PropState, 2);
  ASSERT_TRUE(client.economy.propPollOn);
  plugin.score = PlayerWins();
  plugin.scoreReady = 1;
  clock.Advance(10000);
  EXPECT_EQ(client.hand.handNo, 0);
  EXPECT_FALSE(client.economy.chestRoundOn);
}

TEST(ChestRounds, StayingAtTheTableShowsTheResultsHeld) {
  // The server switches the plug-in off for this player (byte 255), or the plug-in refuses a
  // player who sits down.
  struct Case {
    const char* name;
    bool duringRound, refused;
  } cases[] = {{"switched off waiting for the plug-in", false, false},
               {"switched off during the round", true, false},
               {"a player refused during the round", true, true}};
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoundClient f(app::testing::TestDataFolder() + std::to_string(k++));
    ASSERT_TRUE(f.Seat());
    f.plugin.score = PlayerWins();
    f.plugin.scoreReady = c.duringRound ? 1 : 0;
    f.Receive(Command(46));
    for (const Record& r : f.records) f.Receive(r);
    EXPECT_EQ(f.client.economy.chestRoundOn, c.duringRound);
    dispatch::PlayerInfo info = c.refused ? app::testing::PlayerAt(8, "东", "bot1")
                                          : app::testing::PlayerAt(kOwnSeat, "玩家", "player1");
    info.pluginOff = !c.refused;
    info.detail.gold = 100;
    f.plugin.acceptsUsers = !c.refused;
    f.Receive(app::testing::Tagged(dispatch::WritePlayerInfo(info)));
    EXPECT_EQ(f.client.economy.PropState, -1);
    EXPECT_EQ(f.plugin.CallsOf("InitExit"), std::vector<std::string>{"InitExit 0"});
    EXPECT_TRUE(f.ShownInOrder());
    f.clock.Advance(10000);
    EXPECT_TRUE(f.ShownInOrder());
    EXPECT_FALSE(f.client.economy.chestRoundOn);
  }
}

}  // namespace
}  // namespace economy_test
