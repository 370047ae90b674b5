// The props plug-in end to end: the client started by the stand-in hall's command line with the
// plug-in switch on, the stand-in library the project builds under the program folder, against
// the scripted server.
#include "tests/flow/client_e2e_fixture.h"
#include "tests/support/plugin_log.h"

namespace session_test {
namespace {

class PluginEndToEnd : public ClientEndToEnd {
 protected:
  PluginEndToEnd() : ClientEndToEnd("plugin_e2e", LUODUI_PROGRAM_DIR) {
    options.propSwitch = "1";
    options.propArg = "3";
  }
  bool Until(const std::function<bool()>& done) {
    return DriveUntil([&] { return done() || srv->Failed(); }) && !srv->Failed();
  }
  std::string PluginLog() { return app::testing::StandInPluginLog(LUODUI_PROGRAM_DIR); }
  bool Logged(const std::string& line) {
    return PluginLog().find(line + "\n") != std::string::npos;
  }
};

TEST_F(PluginEndToEnd, ThePlugInRunsWithTheTable) {
  ASSERT_TRUE(StartServerAndHall(
      "login accept\n"
      "seat\n"
      "expect 45 16=1 17=text:player1\n"  // the plug-in's greeting, from its queue
      "send 44 16=7\n"                    // a props record
      "deal\n"
      "send 46 16=u32:300\n"  // a chest round for this hand
      "result 4 8 1 2\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Until([&] { return srv->Finished(); })) << srv->Failure();
  ASSERT_TRUE(Until([&] { return Logged("Rec_MSG 46"); })) << PluginLog();

  // Started with the player's data: the account, the scale, the hall's argument; the session
  // key is never written down.
  std::string log = PluginLog();
  EXPECT_NE(log.find("Initdll player1 key given DLL tavrelon 1 3\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("k3y-s3cret"), std::string::npos);
  EXPECT_TRUE(Logged("SetUserinfo 0 player1 " + client.dispatch.Detail[0].username)) << log;
  EXPECT_TRUE(Logged("Rec_MSG 44"));
  EXPECT_EQ(client.economy.PropState, 2);

  // The hand's result waits for the chest round: the plug-in's answer, the player's chests, one
  // opened for him when he does not pick, the count-up; then the result and the score board.
  ASSERT_TRUE(Until([&] { return client.economy.chestRoundOn; })) << PluginLog();
  EXPECT_TRUE(Logged("GetScoreInfo 300"));
  EXPECT_EQ(client.hand.handNo, 0);
  ASSERT_TRUE(Until([&] { return !client.economy.chestRoundOn; }));
  EXPECT_EQ(client.economyModule->plugin.LbProp.Caption(),
            "宝箱300金币\r\n恭喜player1获得宝箱奖励\r\n明日再来");
  log = PluginLog();
  EXPECT_NE(log.find("ShowGif 1 1\nShowGif 1 0\nInitShowNext 0\n"), std::string::npos) << log;
  EXPECT_EQ(client.hand.handNo, 1);
  ASSERT_TRUE(Until([&] { return client.scoreWindows->Score().Visible(); }));
  EXPECT_EQ(client.scoreWindows->Hero().Grade[0].ListCount(), 1);

  // Leaving the table stops it.
  hall->Command("send 1024");
  ASSERT_TRUE(Until([&] { return Logged("InitExit 0"); })) << PluginLog();
  EXPECT_EQ(client.economy.PropState, 0);
  EXPECT_FALSE(client.economy.propPollOn);
}

}  // namespace
}  // namespace session_test
