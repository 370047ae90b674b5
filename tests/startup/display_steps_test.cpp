// The display and plug-in steps of the main loop.
#include "flow/display_steps.h"

#include <gtest/gtest.h>

#include <deque>

#include "economy/chest_round.h"
#include "tests/support/session_doubles.h"

namespace session_test {
namespace {

using session::PropItem;

// Logs the display calls as short texts in one list, so a test can compare their order across
// kinds.
class Table : public RecordingTable {
 public:
  using RecordingTable::RecordingTable;
  void SetChatButtonLit(bool lit) override { Log(lit ? "lit" : "normal"); }
  void KeyDown(int16_t key) override { Log("key " + std::to_string(key)); }
  void ShowInfoCard(int seat) override { Log("card " + std::to_string(seat)); }
  bool VipBadgeVisible(int) override { return true; }
  void ShowVipFrame(int seat, int picture) override {
    Log("vip " + std::to_string(seat) + " " + std::to_string(picture));
  }
  void HideVipBadge(int seat) override { Log("hide vip " + std::to_string(seat)); }
};

class Plugin : public EconomyStandIn {
 public:
  int16_t CheckSendBuff() override { return static_cast<int16_t>(queue.size()); }
  // Taking from an empty deque is undefined, so the steps have to ask CheckSendBuff for the count
  // before each item.
  PropItem GetSendBuff() override {
    PropItem item = queue.front();
    queue.pop_front();
    return item;
  }
  void ShowPropSysMsg(const std::string& text) override { calls.push_back("sys " + text); }
  // Answers 0 until a test sets scoreReady, which stands for score information that has not
  // arrived yet. The structure passed in is left untouched.
  int16_t GetScoreInfo(economy::PropScoreInfo&) override { return scoreReady; }
  void InitShowNext() override { calls.push_back("show next"); }
  void StartChestPick() override { calls.push_back("chest pick"); }
  void OpenChest(int16_t i) override { calls.push_back("open " + std::to_string(i)); }
  void SetPropCaption(const std::string& text) override { captions.push_back(text); }
  std::deque<PropItem> queue;
  std::vector<std::string> captions;
  std::vector<std::string> calls;
  int16_t scoreReady = 0;
};

class Social : public session_test::NullSocial {
 public:
  void StartPrivateChat(int seat) override { chats.push_back(seat); }
  void ClearEmoticons() override { ++cleared; }
  std::vector<int> chats;
  int cleared = 0;
};

class Hand : public session_test::NullHand {
 public:
  void ShowSavedResults() override { ++results; }
  int results = 0;
};

class DisplayStepsTest : public ::testing::Test {
 protected:
  // The polling switch has to be on for PropPollSteps to do its work, so the tests start with it
  // set.
  DisplayStepsTest() { s.economy.propPollOn = true; }
  OtherStates s;
  Table table{s};
  Hand hand;
  RecordingDispatch dispatch;
  Social social;
  Plugin plugin;
  NullTournament tournament;
  session::State st;
  // Declared last because it refers to the members above, which must exist first.
  flow::DisplaySteps steps{st, {s.refs, table, hand, dispatch, social, plugin, tournament}};
};

// Calls 1 to 8 alternate lit and normal as the count runs down. The ninth sets normal once more
// and clears blinkOn, so calls 10 to 12 log nothing.
TEST_F(DisplayStepsTest, ChatButtonBlinksEightTimesThenStaysNormal) {
  s.social.blinkOn = true;
  s.social.blinkCount = 8;
  for (int i = 0; i < 12; ++i) steps.ChatBlink();
  EXPECT_EQ(table.calls, (std::vector<std::string>{"lit", "normal", "lit", "normal", "lit",
                                                   "normal", "lit", "normal", "normal"}));
  EXPECT_FALSE(s.social.blinkOn);
}

TEST_F(DisplayStepsTest, PluginQueueItemsActByKindInOneTick) {
  s.economy.PropState = 1;
  std::vector<uint8_t> record(session::kRecordSize, 0);
  record[3] = 45;
  // Several items must have no effect: the kind 2 item of three bytes is not a whole record, and
  // the kind 3 texts "0", "4" and "abc" name no other player's seat. One call has to empty the
  // queue, bad items included, so that they do not hold up those behind them.
  plugin.queue = {{0, "公告", {}, {}, {}},      {2, "", record, {}, {}},    {3, "2", {}, {}, {}},
                  {3, "0", {}, {}, {}},         {3, "4", {}, {}, {}},       {5, "0", {}, {}, {}},
                  {4, "112", {}, {}, {}},       {2, "", {1, 2, 3}, {}, {}}, {3, "abc", {}, {}, {}},
                  {1, "notice", {}, {1, 2}, {}}};
  steps.PropPollSteps();
  EXPECT_EQ(plugin.calls, std::vector<std::string>{"sys 公告"});
  EXPECT_EQ(st.SendRing.Waiting(), session::kRecordSize);  // only the 272-byte record
  EXPECT_EQ(social.chats, std::vector<int>{2});
  EXPECT_EQ(table.calls, (std::vector<std::string>{"card 0", "key 112"}));
  EXPECT_TRUE(plugin.queue.empty());
}

// With PropState 2 and a chest record pending, the result waits for the score information and then
// starts the chest pick in place of the saved results. With PropState 1 and nothing pending, the
// results are shown at once, followed by the plug-in's next step.
TEST_F(DisplayStepsTest, HandResultWaitsForTheChestsWhenThePluginHasThem) {
  s.economy.PropState = 2;
  st.handEndShowOn = true;
  s.dispatch.chestShowPending = true;
  for (int i = 0; i < 3; ++i) steps.PropPollSteps();
  EXPECT_TRUE(plugin.calls.empty());  // asked again each tick
  plugin.scoreReady = 1;
  steps.PropPollSteps();
  EXPECT_EQ(plugin.calls, std::vector<std::string>{"chest pick"});
  EXPECT_EQ(hand.results, 0);
  // Both flags must fall together with the start of the pick, or the next tick would start it
  // again.
  EXPECT_FALSE(st.handEndShowOn || s.dispatch.chestShowPending);

  plugin.calls.clear();
  s.economy.PropState = 1;
  st.handEndShowOn = true;  // no chest record came
  steps.PropPollSteps();
  EXPECT_EQ(hand.results, 1);
  EXPECT_EQ(plugin.calls, std::vector<std::string>{"show next"});
}

TEST_F(DisplayStepsTest, HandResultWaitsWhileTheChestRoundRuns) {
  s.economy.PropState = 2;
  s.economy.chestRoundOn = true;
  st.handEndShowOn = true;  // a later result record of the hand
  for (int i = 0; i < 5; ++i) steps.PropPollSteps();
  EXPECT_EQ(hand.results, 0);
  EXPECT_TRUE(st.handEndShowOn);  // for the round's end
}

TEST_F(DisplayStepsTest, ChestCountdownCaptionsAndTheOpening) {
  // Whether the player picks is the round's start's decision; the score information, which a
  // later result record empties, is not read again.
  struct Case {
    bool takesPart;
    std::vector<std::string> captions;
  } cases[] = {
      {true,
       {"4\r\n请选择一个宝箱打开", "3\r\n请选择一个宝箱打开", "2\r\n请选择一个宝箱打开",
        "1\r\n请选择一个宝箱打开", "0\r\n请选择一个宝箱打开"}},
      {false, {"4\r\n请等待玩家打开宝箱", "3\r\n请等待玩家打开宝箱", "2\r\n请等待玩家打开宝箱"}},
  };
  for (const auto& c : cases) {
    plugin.captions.clear();
    plugin.calls.clear();
    s.economy.score = {};
    s.economy.score.values[0] = c.takesPart ? 0 : 10;  // read by nothing
    s.economy.chestTakesPart = c.takesPart;
    s.economy.chestCountdownOn = true;
    s.economy.chestSeconds = 5;
    s.economy.chestTicks = 0;
    // 160 calls are eight seconds at 20 ticks a second, enough for the five-second count and its
    // opening.
    for (int i = 0; i < 20 * 8 && s.economy.chestCountdownOn; ++i) steps.PropPollSteps();
    EXPECT_EQ(plugin.captions, c.captions);
    ASSERT_EQ(plugin.calls.size(), 1u);
    // Checked before the number is read, because std::stoi throws on text that has no digits.
    // "open " is five characters.
    ASSERT_EQ(plugin.calls[0].rfind("open ", 0), 0u) << plugin.calls[0];
    const int opened = std::stoi(plugin.calls[0].substr(5));
    if (c.takesPart) {
      EXPECT_TRUE(opened >= 0 && opened <= 4) << opened;  // a chest picked at random
    } else {
      EXPECT_EQ(opened, -1);  // the others' picks
    }
  }
}

TEST(RandomChestIndex, GivesTheEndsHalfAsOften) {
  // A fixed seed gives the same generator output on each run, so the tolerance below cannot fail
  // by chance now and then.
  std::mt19937 rng(7);
  std::array<int, 5> counts{};
  constexpr int kDraws = 80000;
  for (int i = 0; i < kDraws; ++i) {
    const int16_t chest = economy::RandomChestIndex(rng);
    // Stops the test before a bad index could write outside counts.
    ASSERT_TRUE(chest >= 0 && chest <= 4) << chest;
    ++counts[chest];
  }
  // 1/8, 1/4, 1/4, 1/4, 1/8 of the draws.
  const double expected[] = {1 / 8.0, 1 / 4.0, 1 / 4.0, 1 / 4.0, 1 / 8.0};
  // The tolerance is 1,000 of the 80,000 draws: 10,000 are expected for each end and 20,000 for
  // each middle chest. An even spread of 16,000 each would fail for all five.
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(counts[k] / double(kDraws), expected[k], 0.0125) << k;
}

TEST_F(DisplayStepsTest, EmoticonGoesAfterSixtyTicksAndVipBadgesTurn) {
  s.social.DBQS_flag = true;
  s.social.DBQS_Num = 0;
  s.economy.vipAnimOn = true;
  // Levels 2 and 6 get a frame; 0 and 7 have none, so their badges are hidden.
  for (int i = 0; i < 4; ++i) s.dispatch.Detail[i].vip = std::array<int16_t, 4>{2, 0, 7, 6}[i];
  int expiredAt = -1;
  for (int tick = 1; tick <= 40; ++tick) {
    steps.PerTickWork();
    steps.EmoticonAndVip();
    // Keeps the first tick at which the emoticon was cleared. If that came too early, the second
    // loop does not run and the final check reports the early tick.
    if (expiredAt < 0 && social.cleared) expiredAt = tick;
  }
  // The badges change every 10 ticks; seat 0 (level 2) alternates 1042 and 1044.
  EXPECT_EQ(table.calls[0], "vip 0 1042");
  EXPECT_EQ(table.calls[1], "hide vip 1");
  EXPECT_EQ(table.calls[2], "hide vip 2");
  // Each change logs four calls, one per seat in order, so indexes 0, 4 and 8 are seat 0 in the
  // first three changes.
  EXPECT_EQ(table.calls[3], "vip 3 1058");
  EXPECT_EQ(table.calls[4], "vip 0 1044");
  EXPECT_EQ(table.calls[8], "vip 0 1042");
  for (int tick = 41; tick <= 60 && !social.cleared; ++tick) {
    steps.PerTickWork();
    steps.EmoticonAndVip();
    if (social.cleared) expiredAt = tick;
  }
  EXPECT_EQ(expiredAt, 60);
  EXPECT_FALSE(s.social.DBQS_flag);
}

// Leading spaces and a fraction are accepted, so " 3.4" gives 3. Text without a number, and 70000,
// which is above the int16_t limit of 32767, give no value rather than 0, which would pass for a
// real seat. A negative number is still a number, so callers have to check the range themselves.
TEST(PropTextNumber, ReadsNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<int16_t> value;
  } cases[] = {{"2", 2},           {" 3.4", 3},
               {"2.5", 2},         {"abc", std::nullopt},
               {"", std::nullopt}, {"70000", std::nullopt},
               {"-1", -1}};
  for (const auto& c : cases) EXPECT_EQ(flow::PropTextNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace session_test
