// The display and plug-in steps of the main loop, on the whole client: the chat button, the
// scripted plug-in behind the real bridge, the chest round, the hand's result display, the
// emoticons and the VIP badges. The steps are called as the main loop calls them, without
// ticks in between unless a test says so.
#include "flow/display_steps.h"

#include <gtest/gtest.h>

#include "economy/chest_round.h"
#include "social/chat_record.h"
#include "social/outgoing_chat.h"
#include "table/controls.h"
#include "tests/economy/plugin_client.h"

namespace flow_test {
namespace {

using app::testing::Command;
using app::testing::ShowsPicture;
using app::testing::Tagged;

class DisplayStepsTest : public ::testing::Test, public economy_test::RoundClient {
 protected:
  DisplayStepsTest() : RoundClient(app::testing::TestDataFolder()) {}
  flow::DisplaySteps& steps() { return client.flow->display; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  std::vector<std::string> ChatLog() { return app::testing::ListRows(client.chat->Talk.Text1()); }
};

TEST_F(DisplayStepsTest, ChatButtonBlinksEightTimesThenStaysNormal) {
  ASSERT_TRUE(SitDown());
  constexpr int kChatButton = 1, kNormal = 2, kLit = 3;  // the button, its pictures' entries
  platform::Image& button = ui().AnNiu[kChatButton];
  auto shows = [&](int entry) {
    return ShowsPicture(button, uikit::PicNumber(client.picIds.MainButtonPicId[entry]));
  };
  client.social.blinkOn = true;
  client.social.blinkCount = 8;
  // What the button shows after each step: lit, normal, ... then normal for good.
  const std::vector<int> shown = {kLit, kNormal, kLit,    kNormal, kLit,    kNormal,
                                  kLit, kNormal, kNormal, kNormal, kNormal, kNormal};
  for (size_t i = 0; i < shown.size(); ++i) {
    steps().ChatBlink();
    EXPECT_TRUE(shows(shown[i])) << "step " << i + 1;
    EXPECT_EQ(client.social.blinkOn, i < 8) << "step " << i + 1;
  }
  EXPECT_FALSE(client.social.blinkOn);
}

TEST_F(DisplayStepsTest, PluginQueueItemsActByKindInOneTick) {
  plugin.chests = false;  // the plug-in runs without chests
  ASSERT_TRUE(SitDown(app::testing::kPluginLine));
  ASSERT_EQ(client.economy.PropState, 1);
  Sent();
  plugin.calls.clear();
  ASSERT_EQ(client.session.SendRing.Waiting(), 0u);
  const size_t logRows = ChatLog().size();
  // The info card's seat, and whether the table was still up when it showed.
  std::vector<std::pair<int, bool>> cardShown;
  for (int s = 0; s < 4; ++s) {
    ui().Tou[s].MouseMove = [this, &cardShown, s](int, int, double, double) {
      cardShown.push_back({s, client.mainForm->WindowState() == 0});
    };
  }
  auto item = [](int16_t kind, const std::string& text, std::vector<uint8_t> record = {},
                 std::vector<int32_t> geometry = {}) {
    economy::PropRequest r;
    r.kind = kind;
    r.text = text;
    r.record = std::move(record);
    r.geometry = std::move(geometry);
    return r;
  };
  std::vector<uint8_t> record(session::kRecordSize, 0);
  record[3] = 45;
  plugin.queue = {item(0, "公告"), item(2, "", record),
                  item(3, "2"),    item(3, "0"),
                  item(3, "4"),    item(5, "0"),
                  item(4, "112"),  item(2, "", {1, 2, 3}),
                  item(3, "abc"),  item(1, "notice", {}, {1, 2})};
  steps().PropPollSteps();
  // The one system line, and no notice: its geometry is short.
  const std::vector<std::string> log = ChatLog();
  ASSERT_EQ(log.size(), logRows + 1);
  EXPECT_EQ(log.back(), "公告");
  EXPECT_EQ(ui().Sysmsg[1].List(0), "公告");
  EXPECT_FALSE(bridge().LbProp.Visible());
  EXPECT_TRUE(plugin.CallsOf("InitShowNext").empty());
  EXPECT_EQ(client.session.SendRing.Waiting(), session::kRecordSize);  // only the 272-byte record
  // The private chat with seat 2 only.
  EXPECT_EQ(ui().Chat.Text(), social::PrivatePrefix("北"));
  // The info card of seat 0, then the key: F1 hides the table and tells the plug-in.
  EXPECT_EQ(cardShown, (std::vector<std::pair<int, bool>>{{0, true}}));
  EXPECT_TRUE(client.mainForm->Minimized());
  EXPECT_EQ(plugin.CallsOf("SetKeyDown"), std::vector<std::string>{"SetKeyDown 112"});
  EXPECT_TRUE(plugin.queue.empty());
  clock.Advance(300);
  const std::vector<session::Record> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][3], 45);
}

TEST_F(DisplayStepsTest, HandResultWaitsForTheChestsWhenThePluginHasThem) {
  ASSERT_TRUE(Seat());
  Dispatch(Command(46));
  Dispatch(records[0]);
  ASSERT_TRUE(client.session.handEndShowOn && client.dispatch.chestShowPending);
  for (int i = 0; i < 3; ++i) steps().PropPollSteps();
  EXPECT_EQ(plugin.CallsOf("GetScoreInfo").size(), 3u);  // asked again each tick
  EXPECT_TRUE(plugin.CallsOf("InitShowNext").empty());
  EXPECT_FALSE(client.economy.chestRoundOn);
  EXPECT_TRUE(ShownChests().empty());
  EXPECT_EQ(client.hand.handNo, 0);

  plugin.score = economy_test::PlayerWins();
  plugin.scoreReady = 1;
  steps().PropPollSteps();
  // The chests to pick from, and no result yet.
  EXPECT_TRUE(client.economy.chestRoundOn);
  EXPECT_EQ(ShownChests(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(plugin.CallsOf("InitShowNext").empty());
  EXPECT_EQ(client.hand.handNo, 0);
  EXPECT_FALSE(client.session.handEndShowOn || client.dispatch.chestShowPending);

  // The round's end shows that hand; at the next hand no chest record comes.
  for (int i = 1; i < 4; ++i) Dispatch(records[i]);
  UntilRoundEnds();
  ASSERT_EQ(client.hand.handNo, 1);
  Receive(app::testing::DealRecordOf(economy_test::kHand, 2, app::testing::kOwnSeat), 3000);
  plugin.calls.clear();
  client.economy.PropState = 1;
  for (const session::Record& r : app::testing::ResultsOf(200)) Dispatch(r);
  ASSERT_TRUE(client.session.handEndShowOn);
  ASSERT_EQ(client.hand.handNo, 1);
  steps().PropPollSteps();
  EXPECT_EQ(client.hand.handNo, 2);
  EXPECT_EQ(Grades(), (std::vector<std::string>{"300", "200"}));
  EXPECT_EQ(plugin.CallsOf("InitShowNext"), std::vector<std::string>{"InitShowNext 0"});
  EXPECT_FALSE(client.economy.chestRoundOn);
}

TEST_F(DisplayStepsTest, HandResultWaitsWhileTheChestRoundRuns) {
  ASSERT_TRUE(Seat());
  plugin.score = economy_test::PlayerWins();
  plugin.scoreReady = 1;
  Dispatch(Command(46));
  Dispatch(records[0]);
  steps().PropPollSteps();
  ASSERT_TRUE(client.economy.chestRoundOn);
  Dispatch(records[1]);  // a later result record of the hand
  ASSERT_TRUE(client.session.handEndShowOn);
  for (int i = 0; i < 5; ++i) steps().PropPollSteps();
  EXPECT_EQ(client.hand.handNo, 0);
  EXPECT_TRUE(client.session.handEndShowOn);  // for the round's end
}

TEST(DisplaySteps, ChestCountdownCaptionsAndTheOpening) {
  // Whether the player picks is the round's start's decision; the score information, which a
  // later result record empties, is not read again.
  economy::PropScoreInfo picks;  // texts for the player: he picks
  picks.texts[0][0] = "你参与了";
  economy::PropScoreInfo waits;  // an amount alone: seat 1 picks
  waits.values[0] = 100;
  waits.texts[0][1] = "东家得到";
  waits.values[1] = 30;
  struct Case {
    bool takesPart;
    const economy::PropScoreInfo& score;
    std::vector<std::string> captions;
  } cases[] = {
      {true,
       picks,
       {"4\r\n请选择一个宝箱打开", "3\r\n请选择一个宝箱打开", "2\r\n请选择一个宝箱打开",
        "1\r\n请选择一个宝箱打开", "0\r\n请选择一个宝箱打开"}},
      {false,
       waits,
       {"4\r\n请等待玩家打开宝箱", "3\r\n请等待玩家打开宝箱", "2\r\n请等待玩家打开宝箱"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.takesPart ? "the player picks" : "the player waits");
    economy_test::RoundClient f(app::testing::TestDataFolder() +
                                (c.takesPart ? "_picks" : "_waits"));
    ASSERT_TRUE(f.Seat());
    flow::DisplaySteps& steps = f.client.flow->display;
    economy::State& e = f.client.economy;
    platform::Label& label = f.bridge().LbProp;
    f.plugin.score = c.score;
    f.plugin.scoreReady = 1;
    f.Dispatch(Command(46));
    f.Dispatch(f.records[0]);
    steps.PropPollSteps();
    ASSERT_TRUE(e.chestRoundOn && e.chestCountdownOn);
    ASSERT_EQ(e.chestTakesPart, c.takesPart);
    e.score = {};
    e.score.values[0] = c.takesPart ? 0 : 10;  // read by nothing
    e.chestSeconds = 5;
    e.chestTicks = 0;
    // The label after each step, and as the opening's flight starts.
    std::vector<std::string> captions;
    bool opening = false;
    f.clock.onPump = [&] {
      if (!opening) captions.push_back(label.Caption());
      opening = true;
    };
    std::string last = label.Caption();
    for (int i = 0; i < 20 * 8 && e.chestCountdownOn; ++i) {
      steps.PropPollSteps();
      if (!opening && label.Caption() != last) captions.push_back(last = label.Caption());
    }
    f.clock.onPump = nullptr;
    EXPECT_EQ(captions, c.captions);
    // One opening.
    EXPECT_EQ(f.plugin.CallsOf("ShowGif"), std::vector<std::string>{"ShowGif 1 1"});
    f.UntilRoundEnds();
    // The one prize at the seat of whoever picked: one of the player's five chests picked at
    // random, or seat 1's pick (a chest opened for the player would fly a prize to him).
    const std::vector<int> prizes = f.ShownChests();
    ASSERT_EQ(prizes.size(), 1u);
    const int seat = c.takesPart ? 0 : 1;
    const platform::Image& prize = f.bridge().ImgProp[prizes[0]];
    EXPECT_EQ(prize.Left(), f.plugin.layout.seatPoints[seat]);
    EXPECT_EQ(prize.Top(), f.plugin.layout.seatPoints[seat + 4]);
    if (c.takesPart) {
      EXPECT_TRUE(prizes[0] >= 0 && prizes[0] <= 4) << prizes[0];
    }
  }
}

TEST(RandomChestIndex, GivesTheEndsHalfAsOften) {
  std::mt19937 rng(7);
  std::array<int, 5> counts{};
  constexpr int kDraws = 80000;
  for (int i = 0; i < kDraws; ++i) {
    const int16_t chest = economy::RandomChestIndex(rng);
    ASSERT_TRUE(chest >= 0 && chest <= 4) << chest;
    ++counts[chest];
  }
  // 1/8, 1/4, 1/4, 1/4, 1/8 of the draws.
  const double expected[] = {1 / 8.0, 1 / 4.0, 1 / 4.0, 1 / 4.0, 1 / 8.0};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(counts[k] / double(kDraws), expected[k], 0.0125) << k;
}

TEST_F(DisplayStepsTest, EmoticonGoesAfterSixtyTicksAndVipBadgesTurn) {
  ASSERT_TRUE(SitDown());
  // West's emoticon.
  Dispatch(Tagged(social::WriteChatRecord({2, social::kChatEmoticon, 0, 18, "", "bot3", 0, 0})));
  uikit::UcAniGif& west = ui().ucAni_BBQS[3];
  ASSERT_GT(west.FrameCount(), 0);
  ASSERT_TRUE(client.social.DBQS_flag);
  // Every badge up, its frame at 0; levels 2, 0, 7 and 6.
  const platform::ClockTimer& loop = client.session.TimerBong;
  for (int i = 0; i < 4; ++i) {
    client.dispatch.Detail[i].vip = std::array<int16_t, 4>{2, 0, 7, 6}[i];
    ui().img_vip[i].SetVisible(true);
    client.economy.VipBadgeShown(i, clock.TickMs(), loop.Interval());
    client.economy.vipFrame[i] = 0;
  }
  // The ticks at the main loop's times, from its next one.
  clock.Sleep(loop.NthTickMs(1) - clock.TickMs());
  int expiredAt = -1;
  auto tick = [&](int n) {
    steps().PerTickWork();
    steps().EmoticonAndVip();
    if (expiredAt < 0 && west.FrameCount() == 0) expiredAt = n;
    clock.Sleep(loop.Interval());
  };
  // The badges change every 10 ticks; seat 0 (level 2) alternates 1042 and 1044, seat 3 (level
  // 6) starts at 1058; levels outside 1..6 lose their badge.
  for (int n = 1; n <= 10; ++n) tick(n);
  EXPECT_TRUE(ShowsPicture(ui().img_vip[0], 1042));
  EXPECT_FALSE(ui().img_vip[1].Visible());
  EXPECT_FALSE(ui().img_vip[2].Visible());
  EXPECT_TRUE(ui().img_vip[3].Visible());
  EXPECT_TRUE(ShowsPicture(ui().img_vip[3], 1058));
  for (int n = 11; n <= 20; ++n) tick(n);
  EXPECT_TRUE(ShowsPicture(ui().img_vip[0], 1044));
  for (int n = 21; n <= 30; ++n) tick(n);
  EXPECT_TRUE(ShowsPicture(ui().img_vip[0], 1042));
  for (int n = 31; n <= 40; ++n) tick(n);
  for (int n = 41; n <= 60 && expiredAt < 0; ++n) tick(n);
  EXPECT_EQ(expiredAt, 60);
  EXPECT_FALSE(client.social.DBQS_flag);
}

}  // namespace
}  // namespace flow_test
