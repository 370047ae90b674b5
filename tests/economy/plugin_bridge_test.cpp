// The props plug-in bridge on the whole client: its start from the library (the state each
// outcome leaves), the requests of its queue, its notices, its stop and restart, and calls that
// fail inside the plug-in.
#include <gtest/gtest.h>

#include "social/outgoing_chat.h"
#include "tests/economy/plugin_client.h"
#include "tests/support/kept_log.h"

namespace economy_test {
namespace {

using app::testing::ClientOnFakes;
using app::testing::kLine;
using app::testing::kPluginLine;
using app::testing::kProgramFolder;
using app::testing::TestDataFolder;

TEST(PluginStart, TheStateEachOutcomeLeaves) {
  const std::string switchTwo =
      "player1$k3y$127.0.0.1$5000$北京$0$$0$$$1$测试大厅$摞对$2$7$1$" + HallFolder() + "$";
  struct Case {
    const char* name;
    const std::string& line;
    void (*arrange)(ClientOnFakes&);
    int16_t PropState;
  } cases[] = {
      {"no library", kPluginLine, [](ClientOnFakes& f) { f.pluginLoader.libraries.clear(); }, -1},
      {"switch off", kLine, [](ClientOnFakes&) {}, -1},
      {"switch 2", switchTwo, [](ClientOnFakes&) {}, -1},
      {"no factory", kPluginLine,
       [](ClientOnFakes& f) {
         InstallPlugin(f.pluginLoader, kProgramFolder, &f.plugin, economy::kPropCreateSymbol);
       },
       -1},
      {"no version", kPluginLine,
       [](ClientOnFakes& f) {
         InstallPlugin(f.pluginLoader, kProgramFolder, &f.plugin, economy::kPropAbiSymbol);
       },
       -1},
      {"another version", kPluginLine, [](ClientOnFakes&) { ++PluginExports::abi; }, -1},
      {"the factory makes none", kPluginLine,
       [](ClientOnFakes&) { PluginExports::created = nullptr; }, -1},
      {"Initdll throws", kPluginLine, [](ClientOnFakes& f) { f.plugin.throwFrom = "Initdll"; }, -1},
      {"GetBaoInfo throws", kPluginLine,
       [](ClientOnFakes& f) { f.plugin.throwFrom = "GetBaoInfo"; }, -1},
      {"Initdll false: tried again", kPluginLine,
       [](ClientOnFakes& f) { f.plugin.initResult = false; }, 0},
      {"GetBaoInfo false: no chests", kPluginLine,
       [](ClientOnFakes& f) { f.plugin.chests = false; }, 1},
      {"a chest of width 0", kPluginLine,
       [](ClientOnFakes& f) { f.plugin.layout.chestSize[0] = 0; }, 1},
      {"a picture that does not decode", kPluginLine,
       [](ClientOnFakes& f) { f.plugin.layout.prizePicture = {'G', 'I', 'F', '8', 1, 2}; }, 1},
      {"a chest off the table", kPluginLine,
       [](ClientOnFakes& f) {
         f.plugin.layout.chestPos[3] = {2000, 10};
       },
       1},
      {"started with chests", kPluginLine, [](ClientOnFakes&) {}, 2},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClientOnFakes f(TestDataFolder() + "_" + std::to_string(k++));
    c.arrange(f);
    ASSERT_TRUE(f.SitDown(c.line));
    EXPECT_EQ(f.client.economy.PropState, c.PropState);
    EXPECT_EQ(f.client.economy.propPollOn, c.PropState > 0);
    if (c.line == kPluginLine) {
      EXPECT_EQ(f.pluginLoader.lastPath, "/prog/plugin/tools/libpropdll.so");
    }
    // The chests exist while it runs, all hidden.
    economy::PluginBridge& b = f.client.economyModule->plugin;
    EXPECT_EQ(b.ImgProp.Count(), c.PropState > 0 ? economy::kChestCount : 1);
    b.ImgProp.ForEach([](int, platform::Image& chest) { EXPECT_FALSE(chest.Visible()); });
  }
}

TEST(PluginStart, AFalseInitdllIsTriedAgainAtTheNextPlayerInformation) {
  ClientOnFakes f(TestDataFolder());
  f.plugin.initResult = false;
  ASSERT_TRUE(f.SitDown(kPluginLine));
  // Each of the four records tried, each time with a new object.
  EXPECT_EQ(f.plugin.CallsOf("Initdll").size(), 4u);
  EXPECT_EQ(PluginExports::destroyed, 4);
  EXPECT_TRUE(f.plugin.CallsOf("GetBaoInfo").empty());

  f.plugin.initResult = true;
  f.Dispatch(app::testing::Player(8, "东", "bot1"));
  EXPECT_EQ(f.client.economy.PropState, 2);
  EXPECT_EQ(f.pluginLoader.opens, 1);  // the library was opened once
}

// A throw inside the plug-in is said in the log the first time of its kind, with what follows:
// the factory's and the start's keep the plug-in off for the run; the destroyer's, met at each of
// the four starts that Initdll refuses, leaves the next start to try again; a member's counts as
// failed, at each poll of the plug-in's queue.
TEST(PluginStart, EachKindOfThrowIsSaidOnce) {
  const struct {
    const char* throwFrom;
    bool initResult;
    int16_t PropState;
    const char* said;
  } cases[] = {
      {"Create", true, -1, "its factory threw (Create); no plug-in for the run"},
      {"Initdll", true, -1,
       "Initdll or GetBaoInfo threw (Initdll); the plug-in is off for the run"},
      {"GetBaoInfo", true, -1,
       "Initdll or GetBaoInfo threw (GetBaoInfo); the plug-in is off for the run"},
      {"Destroy", false, 0, "its destroyer threw (Destroy); the object is let go"},
      {"CheckSendBuff", true, 2, "a member threw (CheckSendBuff); the call counts as failed"},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.throwFrom);
    platform::KeptLog log;
    ClientOnFakes f(TestDataFolder() + "_" + std::to_string(k++));
    f.plugin.throwFrom = c.throwFrom;
    f.plugin.initResult = c.initResult;
    ASSERT_TRUE(f.SitDown(kPluginLine));
    EXPECT_EQ(f.client.economy.PropState, c.PropState);
    EXPECT_EQ(log.Starting("props plug-in:"),
              std::vector<std::string>{std::string("props plug-in: ") + c.said});
  }
}

// Through the system's loader. A library the client cannot use is said in the log once, though
// each of the four players' records starts the plug-in.
TEST(PluginStart, TheLibrariesTheProjectBuilds) {
  struct Case {
    const char* name;
    std::string programFolder;
    int16_t PropState;
    std::string said;  // after the library's path
  } cases[] = {
      {"the stand-in", LUODUI_PROGRAM_DIR, 2, ""},
      {"none in the folder", LUODUI_BROKEN_PLUGIN_DIR, -1, "is missing or does not load"},
      {"without its factory", LUODUI_BROKEN_PLUGIN_DIR "/no_factory", -1,
       "does not export PropDllCreate"},
      {"of another version", LUODUI_BROKEN_PLUGIN_DIR "/wrong_abi", -1,
       "is of interface version " + std::to_string(economy::kPropPluginAbi + 1) +
           ", the client's " + std::to_string(economy::kPropPluginAbi)},
  };
  platform::QtLibraryLoader loader;
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::KeptLog log;
    ClientOnFakes f(TestDataFolder() + "_" + std::to_string(k++), c.programFolder, &loader);
    ASSERT_TRUE(f.SitDown(kPluginLine));
    EXPECT_EQ(f.client.economy.PropState, c.PropState);
    std::vector<std::string> said;
    if (!c.said.empty()) {
      said.push_back("props plug-in: " + c.programFolder + "/plugin/tools/libpropdll.so " + c.said +
                     "; no plug-in for the run");
    }
    EXPECT_EQ(log.Starting("props plug-in:"), said);
  }
}

class Bridge : public PluginClient {};

TEST_F(Bridge, RequestsOfTheQueue) {
  ASSERT_TRUE(StartPlugin());
  Sent();
  std::vector<int> cardShown;
  for (int s = 0; s < 4; ++s) {
    ui().Tou[s].MouseMove = [&cardShown, s](int, int, double, double) { cardShown.push_back(s); };
  }
  auto request = [](int16_t kind, const std::string& text) {
    economy::PropRequest r;
    r.kind = kind;
    r.text = text;
    return r;
  };
  economy::PropRequest record = request(2, "");
  record.record.assign(272, 0);
  record.record[3] = 45;
  record.record[16] = 9;
  economy::PropRequest shortRecord = record;
  shortRecord.record.resize(271);
  // A private chat line to seats 0 and 4 does not exist; to seat 2 it starts. The info card
  // of seat 0 exists.
  plugin.queue = {record,          shortRecord,     request(0, "道具公告"),
                  request(3, "0"), request(3, "4"), request(3, "2"),
                  request(5, "2"), request(5, "0"), request(9, "1")};
  Ticks(20);

  const std::vector<session::Record> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);  // the 271-byte record is dropped
  EXPECT_EQ(sent[0][3], 45);
  EXPECT_EQ(sent[0][16], 9);
  EXPECT_EQ(Ticker(1), "道具公告");  // below the welcome line
  EXPECT_EQ(ui().Chat.Text(), social::PrivatePrefix("北"));
  EXPECT_EQ(cardShown, (std::vector<int>{2, 0}));
  EXPECT_TRUE(plugin.queue.empty());
}

TEST_F(Bridge, NoticesShowForTheirTicks) {
  ASSERT_TRUE(StartPlugin());
  platform::Label& label = bridge().LbProp;
  bridge().ShowPropNotice("你获得了鲜花", {200, 40, 10, 20}, {100, 3, 12, 0xFF, 2});
  EXPECT_TRUE(label.Visible());
  EXPECT_EQ(label.Caption(), "你获得了鲜花");
  EXPECT_EQ(label.Left(), 10);
  EXPECT_EQ(label.Width(), 200);
  EXPECT_EQ(label.Font().size, 12);
  EXPECT_EQ(label.ForeColor(), 0xFFu);
  EXPECT_EQ(label.Alignment(), 2);
  clock.Advance(250);
  EXPECT_TRUE(label.Visible());
  clock.Advance(60);
  EXPECT_FALSE(label.Visible());
  EXPECT_EQ(label.Caption(), "");
  EXPECT_FALSE(bridge().TimerProp.Enabled());

  // Without ticks it stays until the next deal clears it.
  bridge().ShowPropNotice("常驻", {200, 40, 10, 20}, {0, 3});
  clock.Advance(5000);
  EXPECT_TRUE(label.Visible());
  EXPECT_EQ(label.Font().size, 15);  // the design's: the style has no size
  socket.Deliver(app::testing::DealRecordOf(kHand, 2, app::testing::kOwnSeat));
  clock.Advance(200);
  EXPECT_FALSE(label.Visible());
  EXPECT_EQ(plugin.CallsOf("InitShowNext"), std::vector<std::string>{"InitShowNext 1"});
}

TEST_F(Bridge, StopAndStartAgainWithoutANewObject) {
  ASSERT_TRUE(StartPlugin());
  bridge().ShowPropNotice("一条", {200, 40, 10, 20}, {100, 30});
  plugin.calls.clear();
  client.economyModule->ExitGameDll(0);
  EXPECT_EQ(plugin.calls, std::vector<std::string>{"InitExit 0"});
  EXPECT_EQ(client.economy.PropState, 0);
  EXPECT_FALSE(client.economy.propPollOn);
  EXPECT_FALSE(bridge().TimerProp.Enabled());
  EXPECT_EQ(bridge().ImgProp.Count(), 1);
  EXPECT_FALSE(bridge().ImgProp[0].Visible() || bridge().ImgProp[0].Enabled());
  EXPECT_FALSE(bridge().LbProp.Visible());
  EXPECT_EQ(bridge().LbProp.Caption(), "");
  client.economyModule->ExitGameDll(0);  // stopped: nothing more
  EXPECT_EQ(plugin.CallsOf("InitExit").size(), 1u);

  Dispatch(app::testing::Player(8, "东", "bot1"));
  EXPECT_EQ(client.economy.PropState, 2);
  EXPECT_EQ(plugin.CallsOf("Initdll").size(), 1u);
  EXPECT_EQ(pluginLoader.opens, 1);
  EXPECT_EQ(PluginExports::destroyed, 0);
  EXPECT_EQ(bridge().ImgProp.Count(), economy::kChestCount);

  // The program's end gives the object back.
  client.economyModule->ExitGameDll(1);
  client.economyModule->plugin.ReleasePlugin();
  EXPECT_EQ(plugin.CallsOf("InitExit"), (std::vector<std::string>{"InitExit 0", "InitExit 1"}));
  EXPECT_EQ(PluginExports::destroyed, 1);
  EXPECT_FALSE(bridge().Exists());
}

TEST_F(Bridge, MembersOnlyWhileActiveAndGuarded) {
  ASSERT_TRUE(StartPlugin());
  plugin.calls.clear();
  // Both callers of rec_state: the connection and the sound switch.
  client.economyModule->RecState(true);
  social::PropCalls& sound = bridge();
  ASSERT_TRUE(sound.PropActive());
  sound.RecState(1, false);
  EXPECT_FALSE(bridge().ShowQxVideo(0, true, 0));
  EXPECT_EQ(plugin.calls,
            (std::vector<std::string>{"rec_state 3 1", "rec_state 1 0", "ShowQxVideo 0 1"}));

  // A member that throws counts as failed: nothing queued, the player refused.
  plugin.throwFrom = "CheckSendBuff";
  Ticks(5);
  plugin.throwFrom = "SetUserinfo";
  Dispatch(app::testing::Player(8, "东", "bot1"));
  EXPECT_EQ(client.economy.PropState, -1);
  EXPECT_EQ(plugin.CallsOf("InitExit"), std::vector<std::string>{"InitExit 0"});

  // Off: nothing reaches it.
  plugin.calls.clear();
  client.economyModule->RecState(false);
  bridge().SetKeyDown(112);
  bridge().setbankstate(2);
  Dispatch(app::testing::Left("bot1"));
  Ticks(5);
  EXPECT_FALSE(sound.PropActive());
  EXPECT_TRUE(plugin.calls.empty());
}

}  // namespace
}  // namespace economy_test
