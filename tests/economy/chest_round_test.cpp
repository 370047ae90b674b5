// The chest round after a hand on the whole client, on the fake clock: the round announced
// (command 46), the hand's result held back, the plug-in's score information, the chests, the
// pick, the flights, the count-up and the final lines, then the result shown once.
#include <gtest/gtest.h>

#include "tests/economy/plugin_client.h"

namespace economy_test {
namespace {

using app::testing::ClientOnFakes;
using app::testing::Command;
using session::Record;

constexpr uint8_t kOwnSeat = app::testing::kOwnSeat;

// The player wins 100 with two further lines.
economy::PropScoreInfo PlayerWins() {
  economy::PropScoreInfo s;
  s.values[0] = 100;
  s.texts[0][0] = "你得到";
  s.texts[1][0] = "好运|再来";
  return s;
}

class ChestRound : public PluginClient {
 protected:
  // A hand-result record as the dispatcher's hand result hands it over while the plug-in runs:
  // the plug-in's last score information dropped, its end display started, the record kept for
  // the main loop's end-of-hand step.
  void ResultRecord(uint8_t seatBit) {
    const Record r = Command(9, seatBit);
    client.economy.score = {};
    bridge().InitShowEnd();
    client.session.handEndShowOn = true;
    client.economy.savedResultMsg = r;
  }

  // The round announced, the hand over, and the plug-in's answer ready: the round starts at the
  // next tick.
  void StartRound(const economy::PropScoreInfo& score) {
    plugin.score = score;
    plugin.scoreReady = 1;
    Dispatch(Command(46));
    ResultRecord(kOwnSeat);
    Ticks(1);
  }

  std::vector<Record>& Results() { return client.handCalls.results; }
  platform::Label& label() { return bridge().LbProp; }
  // Runs the clock until the round has ended, at most 20 seconds.
  void UntilRoundEnds() {
    for (int i = 0; i < 400 && client.economy.chestRoundOn; ++i) Ticks(1);
  }
};

TEST_F(ChestRound, ThePlayerPicksAChest) {
  ASSERT_TRUE(StartPlugin());
  plugin.calls.clear();
  StartRound(PlayerWins());
  ASSERT_TRUE(client.economy.chestRoundOn);
  EXPECT_EQ(ShownChests(), (std::vector<int>{0, 1, 2, 3, 4}));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(bridge().ImgProp[i].Enabled()) << i;
  EXPECT_EQ(bridge().ImgProp[3].Left(), 480);
  EXPECT_EQ(bridge().ImgProp[3].Width(), 40);
  EXPECT_EQ(label().Caption(), "5\r\n请选择一个宝箱打开");
  EXPECT_EQ(label().ForeColor(), 0xFFu);
  EXPECT_TRUE(Results().empty());
  Ticks(20);
  EXPECT_EQ(label().Caption(), "4\r\n请选择一个宝箱打开");

  bridge().ImgProp[2].Click();
  // The chest flew to the centre and went; the others went with it; no second opening.
  EXPECT_TRUE(ShownChests().empty());
  bridge().ImgProp[3].Click();
  EXPECT_EQ(plugin.CallsOf("ShowGif"), std::vector<std::string>{"ShowGif 1 1"});
  EXPECT_TRUE(client.economy.chestPicked);

  UntilRoundEnds();
  EXPECT_FALSE(client.economy.chestRoundOn);
  EXPECT_EQ(label().Caption(), "你得到100金币\r\n好运\r\n再来");
  EXPECT_EQ(Ticker(1), "你得到100金币\r\n好运\r\n再来");
  // The prize flew to the player's seat and stays there.
  platform::Image& prize = bridge().ImgProp[2];
  EXPECT_TRUE(prize.Visible());
  EXPECT_EQ(prize.Left(), 500);
  EXPECT_EQ(prize.Top(), 650);
  EXPECT_EQ(prize.Width(), 20);
  EXPECT_EQ(plugin.CallsOf("ShowGif"), (std::vector<std::string>{"ShowGif 1 1", "ShowGif 1 0"}));
  EXPECT_EQ(plugin.CallsOf("InitShowNext"), std::vector<std::string>{"InitShowNext 0"});
  ASSERT_EQ(Results().size(), 1u);
  EXPECT_EQ(Results()[0][6], kOwnSeat);
  Ticks(100);
  EXPECT_EQ(Results().size(), 1u);

  // The next deal clears the table.
  bridge().ResetPropShow();
  EXPECT_TRUE(ShownChests().empty());
  EXPECT_FALSE(label().Visible());
}

TEST_F(ChestRound, TheCountUpStepsInTheLabel) {
  ASSERT_TRUE(StartPlugin());
  StartRound(PlayerWins());
  bridge().ImgProp[0].Click();
  // 4 ticks of 100 ms: 0, 25, 50, then the final lines.
  std::vector<std::string> captions;
  for (int i = 0; i < 40 && client.economy.chestRoundOn; ++i) {
    clock.Advance(10);
    if (captions.empty() || captions.back() != label().Caption()) {
      captions.push_back(label().Caption());
    }
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"", "你得到  0金币", "你得到 25金币",
                                                "你得到 50金币", "你得到100金币\r\n好运\r\n再来"}));
}

TEST_F(ChestRound, LaterResultRecordsDuringTheRoundChangeNothingInIt) {
  ASSERT_TRUE(StartPlugin());
  StartRound(PlayerWins());
  ASSERT_TRUE(client.economy.chestRoundOn);
  // The hand's other three records: each empties the plug-in's score information.
  for (uint8_t seat : {8, 1, 2}) {
    ResultRecord(seat);
    Ticks(1);
  }
  EXPECT_TRUE(Results().empty());  // nothing shown during the round
  EXPECT_EQ(label().Caption(), "5\r\n请选择一个宝箱打开");
  Ticks(20 * 5);  // no pick: a chest of the player's opens at random
  UntilRoundEnds();
  EXPECT_EQ(label().Caption(), "你得到100金币\r\n好运\r\n再来");
  EXPECT_EQ(Results().size(), 1u);
  Ticks(100);
  EXPECT_EQ(Results().size(), 1u);
  EXPECT_FALSE(client.session.handEndShowOn);
}

TEST_F(ChestRound, TheScoreInformationOnlyAfterTheFourthRecord) {
  ASSERT_TRUE(StartPlugin());
  Dispatch(Command(46));
  for (uint8_t seat : {kOwnSeat, uint8_t{8}, uint8_t{1}, uint8_t{2}}) {
    ResultRecord(seat);
    Ticks(3);  // asked each tick, not ready
  }
  EXPECT_FALSE(client.economy.chestRoundOn);
  EXPECT_TRUE(Results().empty());
  plugin.score = PlayerWins();
  plugin.scoreReady = 1;
  Ticks(1);
  ASSERT_TRUE(client.economy.chestRoundOn);
  bridge().ImgProp[4].Click();
  UntilRoundEnds();
  EXPECT_EQ(Results().size(), 1u);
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
    ClientOnFakes f(app::testing::TestDataFolder() + std::to_string(k++));
    ASSERT_TRUE(f.SitDown(app::testing::kPluginLine));
    economy::PluginBridge& b = f.client.economyCalls->plugin;
    f.plugin.score = c.score;
    f.plugin.scoreReady = 1;
    f.Dispatch(Command(46));
    f.client.session.handEndShowOn = true;
    f.client.economy.savedResultMsg = Command(9, kOwnSeat);
    f.clock.Advance(50);
    ASSERT_TRUE(f.client.economy.chestRoundOn);
    for (int i = 0; i < economy::kChestCount; ++i) {
      EXPECT_EQ(b.ImgProp[i].Visible(), i < 5) << i;
      if (i < 5) {
        EXPECT_EQ(b.ImgProp[i].Enabled(), c.enabled) << i;
      }
    }
    EXPECT_EQ(b.LbProp.Caption(), c.start);
    f.clock.Advance(1000);
    EXPECT_EQ(b.LbProp.Caption(), c.second);
    // Nobody clicks: the player's chest opens at 0, the other seat's at 2.
    for (int i = 0; i < 400 && f.client.economy.chestRoundOn; ++i) f.clock.Advance(50);
    EXPECT_EQ(b.LbProp.Caption(), c.finalLines);
    int prizes = 0;
    b.ImgProp.ForEach([&](int, platform::Image& chest) {
      if (!chest.Visible()) return;
      ++prizes;
      EXPECT_EQ(chest.Left(), f.plugin.layout.seatPoints[c.prizeSeat]);
      EXPECT_EQ(chest.Top(), f.plugin.layout.seatPoints[c.prizeSeat + 4]);
    });
    EXPECT_EQ(prizes, 1);
    EXPECT_EQ(f.client.handCalls.results.size(), 1u);
  }
}

TEST(ChestRounds, TimingsWithoutAnyTicksEndAtOnce) {
  const std::array<int16_t, 2> timings[] = {{0, 4}, {100, 0}, {-5, 4}, {100, -1}};
  for (const auto& timing : timings) {
    SCOPED_TRACE(std::to_string(timing[0]) + ", " + std::to_string(timing[1]));
    ClientOnFakes f(app::testing::TestDataFolder() + std::to_string(timing[0]) + "_" +
                    std::to_string(timing[1]));
    f.plugin.layout.chestTiming = timing;
    ASSERT_TRUE(f.SitDown(app::testing::kPluginLine));
    economy::PluginBridge& b = f.client.economyCalls->plugin;
    f.plugin.score = PlayerWins();
    f.plugin.scoreReady = 1;
    f.Dispatch(Command(46));
    f.client.session.handEndShowOn = true;
    f.clock.Advance(50);
    ASSERT_TRUE(f.client.economy.chestRoundOn);
    b.ImgProp[1].Click();
    EXPECT_FALSE(f.client.economy.chestRoundOn);
    EXPECT_EQ(b.LbProp.Caption(), "你得到100金币\r\n好运\r\n再来");
    EXPECT_FALSE(b.TimerProp.Enabled());
    EXPECT_EQ(f.client.handCalls.results.size(), 1u);
  }
}

TEST_F(ChestRound, AResetDuringAFlightEndsIt) {
  ASSERT_TRUE(StartPlugin());
  StartRound(PlayerWins());
  ASSERT_TRUE(client.economy.chestRoundOn);
  // The player leaves the table while the chest is in the air: the reset stops the plug-in,
  // which takes the chest away under the flight.
  int pumps = 0;
  clock.onPump = [&] {
    if (++pumps == 2) client.economyCalls->ExitGameDll(0);
  };
  bridge().ImgProp[3].Click();
  clock.onPump = nullptr;
  EXPECT_GE(pumps, 2);
  EXPECT_EQ(client.economy.PropState, 0);
  EXPECT_FALSE(client.economy.chestRoundOn);
  EXPECT_FALSE(bridge().ImgProp.Contains(3));
  EXPECT_TRUE(plugin.CallsOf("ShowGif").empty());
  Ticks(200);
  EXPECT_TRUE(Results().empty());  // a table left: nothing replayed
}

TEST_F(ChestRound, LeavingWithResultsHeldReplaysNothing) {
  ASSERT_TRUE(StartPlugin());
  Dispatch(Command(46));
  ResultRecord(kOwnSeat);
  ResultRecord(8);
  Ticks(3);  // the plug-in has no answer yet
  client.economyCalls->ExitGameDll(0);
  EXPECT_FALSE(client.session.handEndShowOn);
  // Back at a table: the plug-in starts again, the old hand's result never shows.
  Dispatch(app::testing::Player(kOwnSeat, "玩家", "player1"));
  ASSERT_EQ(client.economy.PropState, 2);
  plugin.score = PlayerWins();
  plugin.scoreReady = 1;
  Ticks(200);
  EXPECT_TRUE(Results().empty());
  EXPECT_FALSE(client.economy.chestRoundOn);
}

TEST(ChestRounds, StayingAtTheTableShowsTheResultsHeld) {
  struct Case {
    const char* name;
    bool duringRound;
  } cases[] = {{"waiting for the plug-in", false}, {"during the round", true}};
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClientOnFakes f(app::testing::TestDataFolder() + std::to_string(k++));
    ASSERT_TRUE(f.SitDown(app::testing::kPluginLine));
    f.Dispatch(Command(46));
    f.client.session.handEndShowOn = true;
    f.client.economy.savedResultMsg = Command(9, kOwnSeat);
    if (c.duringRound) {
      f.plugin.score = PlayerWins();
      f.plugin.scoreReady = 1;
    }
    f.clock.Advance(150);
    EXPECT_EQ(f.client.economy.chestRoundOn, c.duringRound);
    // The server switches the plug-in off for this player (byte 255).
    dispatch::PlayerInfo info = app::testing::PlayerAt(kOwnSeat, "玩家", "player1");
    info.pluginOff = true;
    f.Dispatch(app::testing::Tagged(dispatch::WritePlayerInfo(info)));
    EXPECT_EQ(f.client.economy.PropState, -1);
    EXPECT_EQ(f.plugin.CallsOf("InitExit"), std::vector<std::string>{"InitExit 0"});
    EXPECT_EQ(f.client.handCalls.results.size(), 1u);
    f.clock.Advance(10000);
    EXPECT_EQ(f.client.handCalls.results.size(), 1u);
    EXPECT_FALSE(f.client.economy.chestRoundOn);
  }
}

}  // namespace
}  // namespace economy_test
