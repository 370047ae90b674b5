// The handlers of the login, relogin, player-info, ready, left and countdown records, and the
// session-tag rule, each on the whole client with fakes.
#include <gtest/gtest.h>

#include "table/controls.h"
#include "tests/app/client_fixture.h"

namespace app::testing {
namespace {

using session::Record;

class Handlers : public WholeClient {
 protected:
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  std::string Ticker(int line) {
    platform::ListBox& box = ui().Sysmsg[line];
    return box.ListCount() > 0 ? box.List(0) : "";
  }
};

TEST_F(Handlers, TheSessionTagRule) {
  ASSERT_TRUE(SitDown());
  struct Case {
    uint8_t cmd;
    bool keeps;
  } cases[] = {{19, false}, {29, false}, {47, true},  {70, true},
               {71, false}, {88, false}, {99, false}, {100, true}};
  for (const auto& c : cases) {
    client.dispatch.SessionTag = {1, 2};
    Record r{};
    r[3] = c.cmd;
    r[260] = 7;
    r[261] = 8;
    Dispatch(r);
    const session::SessionTagBytes expected =
        c.keeps ? session::SessionTagBytes{7, 8} : session::SessionTagBytes{1, 2};
    EXPECT_EQ(client.dispatch.SessionTag, expected) << int{c.cmd};
  }
}

TEST_F(Handlers, TheCountdownStartsAtThreeAndASecondOneStartsItAgain) {
  ASSERT_TRUE(SitDown());
  platform::Timer& timer = ui().Timer_ani;
  Record r = Command(13);
  r[9] = 1;
  Dispatch(r);
  EXPECT_FALSE(client.table.aniPlaying);
  EXPECT_FALSE(ui().Picture_ani[0].Visible());
  EXPECT_FALSE(timer.Enabled());

  r[9] = 2;
  Dispatch(r);
  EXPECT_TRUE(client.table.aniPlaying);
  EXPECT_TRUE(ui().Picture_ani[0].Visible());
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1500);
  EXPECT_EQ(timer.Tag(), "0");

  // Midway, as the timer's tick leaves it: the digit 2 showing.
  timer.SetTag("1");
  ui().Picture_ani[0].SetVisible(false);
  ui().Picture_ani[1].SetVisible(true);
  Dispatch(r);
  EXPECT_EQ(timer.Tag(), "0");
  EXPECT_TRUE(ui().Picture_ani[0].Visible());
  EXPECT_TRUE(ui().Picture_ani[1].Visible());  // until the next tick hides all three
}

TEST_F(Handlers, AnAcceptedLoginReply) {
  ASSERT_TRUE(Start());
  clock.Advance(300);
  table::Writable(*client.mainForm).hiddenPlay = true;
  client.dispatch.pendingNotice = "kept";
  client.dispatch.pendingNoticeOn = 1;
  client.dispatch.finishText[1] = "头游";
  client.session.HoldLeaveMsg = client.session.holdPropMsg1 = true;
  client.session.HeldPropMsg2[3] = 45;
  ui().Sysmsg[1].AddItem("old");
  Dispatch(Tagged(dispatch::WriteLoginReply({0, 1, "http://ad.example/p"})));
  EXPECT_TRUE(client.session.isOnline && client.session.LoggedIn);
  EXPECT_TRUE(client.session.TimerKeepAlive.Enabled());
  EXPECT_EQ(client.session.TimerKeepAlive.Interval(), 5000u);
  EXPECT_FALSE(client.session.HoldLeaveMsg || client.session.holdPropMsg1);
  EXPECT_EQ(client.session.HeldPropMsg2, Record{});
  EXPECT_TRUE(client.dispatch.g_bTimeLimit);
  EXPECT_FALSE(client.table.hiddenPlay);
  EXPECT_EQ(client.dispatch.pendingNotice, "");
  EXPECT_EQ(client.dispatch.finishText[1], "");
  EXPECT_EQ(client.table.turnSeconds, 0);
  EXPECT_EQ(client.session.cd.timeOut2F1_Num, 2);
  EXPECT_EQ(Ticker(0), "连接服务器成功！");
  ASSERT_EQ(ui().Sysmsg[1].ListCount(), 1);
  EXPECT_EQ(Ticker(1), "欢迎进入" + client.dispatch.siteAddress);
  EXPECT_EQ(client.dispatch.adPageUrl, "http://ad.example/p");
  EXPECT_EQ(AdPage().navigated, std::vector<std::string>{"http://ad.example/p"});
  EXPECT_EQ(client.table.shufflePageUrl, "http://ad.example/p.gamead");

  // A second reply without an address, automatic play on, a line already in the ticker.
  table::Writable(*client.mainForm).autoTurn = true;
  Dispatch(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
  EXPECT_EQ(client.table.turnSeconds, 2);
  EXPECT_EQ(ui().Sysmsg[0].ListCount(), 1);
  EXPECT_EQ(client.dispatch.adPageUrl, "");
  EXPECT_EQ(AdPage().navigated.size(), 1u);
  EXPECT_EQ(client.table.shufflePageUrl, "http://ad.example/p.gamead");
  EXPECT_EQ(shell.ends, 0);
}

TEST_F(Handlers, AnAcceptedRelogin) {
  ASSERT_TRUE(SitDown());
  client.session.isOnline = false;
  client.session.sendPending = false;
  Dispatch(Command(13, 0, 0));  // byte 9 stays 0: no countdown
  Record anim = Command(13);
  anim[9] = 2;
  Dispatch(anim);
  Dispatch(Tagged(dispatch::WriteReloginResult(1)));
  // Back online, the link watched again; what waited goes out (tests/flow/session_events_test).
  EXPECT_TRUE(client.session.isOnline && client.session.slowLeave &&
              client.session.DisconnectMonitor);
  EXPECT_EQ(Ticker(0), "正在重连服务器，请等待...！");
  EXPECT_EQ(ui().Sysmsg[1].ListCount(), 0);
  EXPECT_FALSE(client.table.aniPlaying);
  EXPECT_FALSE(ui().Timer_ani.Enabled());
  EXPECT_FALSE(ui().Picture_ani[0].Visible());
  EXPECT_EQ(client.dispatch.SessionTag, kTag);  // the relogin result keeps the tag
  EXPECT_EQ(shell.ends, 0);
}

TEST_F(Handlers, ARefusedReloginShutsThePlugInShowsWhyAndEnds) {
  struct Case {
    const char* name;
    const std::string& line;
    bool minimised;
    std::vector<std::string> exits;
    bool dialog;
  } cases[] = {
      {"plug-in active", kPluginLine, false, {"InitExit 0"}, true},
      {"plug-in off", kLine, false, {}, true},
      {"window minimised", kPluginLine, true, {"InitExit 0"}, false},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClientOnFakes f(TestDataFolder() + "_" + std::to_string(k++));
    ASSERT_TRUE(f.SitDown(c.line));
    if (c.minimised) f.client.mainForm->SetWindowState(1);
    f.hall.calls.clear();
    f.Dispatch(Tagged(dispatch::WriteReloginResult(0)));
    EXPECT_EQ(f.plugin.CallsOf("InitExit"), c.exits);
    EXPECT_LE(f.client.economy.PropState, 0);
    platform::Form* dialog = f.client.dialogs->otherExitForm();
    EXPECT_EQ(dialog && dialog->Visible(), c.dialog);
    if (c.dialog) {
      EXPECT_EQ(f.client.dialogs->otherLabel()->Caption(), "重连服务器失败，退出后请重新入座！");
      EXPECT_TRUE(dialog->TopMost());
    }
    EXPECT_EQ(f.hall.calls, std::vector<std::string>{"restore"});
    EXPECT_EQ(f.shell.ends, 1);
  }
}

TEST_F(Handlers, PlayerInfoWhileTheOwnSeatIsUnknownNeedsSingleSeatBits) {
  ASSERT_TRUE(Start());
  for (auto [byte6, byte226] : {std::pair{3, 4}, {15, 4}, {4, 5}, {0, 4}}) {
    dispatch::PlayerInfo info = PlayerAt(static_cast<uint8_t>(byte226), "玩家", "player1");
    info.receiverSeat = static_cast<uint8_t>(byte6);
    Dispatch(Tagged(dispatch::WritePlayerInfo(info)));
  }
  EXPECT_EQ(client.cards.custom[0].seat, 0);
  EXPECT_EQ(client.dispatch.SeatedCount, 0);
  EXPECT_EQ(client.dispatch.playerInfoCount, 0);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(ui().Nid[seat].Caption(), "") << seat;

  Dispatch(Player(kOwnSeat, "玩家", "player1"));
  EXPECT_EQ(client.cards.custom[0].seat, kOwnSeat);
  EXPECT_EQ(client.cards.custom[0].name, "player1");
}

TEST_F(Handlers, PlayerInfoFillsTheSeatPanelAndThePlayerCard) {
  ASSERT_TRUE(SitDown());
  client.tournament.tableRoster[1] = {"bot9", 1200, 3};
  dispatch::PlayerInfo info = PlayerAt(1, "玩家9", "bot9");  // opposite
  info.ready = true;
  info.wealthMultiple = 3;
  info.detail.nameTag = "状元";
  info.detail.levelName = "高手";
  info.detail.gold = 65000;
  info.detail.vip = 5;
  info.detail.avatarCode = "w3";
  client.economy.vipAnimOn = false;
  Dispatch(Tagged(dispatch::WritePlayerInfo(info)));
  table::MainForm& f = form();
  EXPECT_EQ(client.cards.custom[2].name, "bot9");
  EXPECT_EQ(client.cards.custom[2].seat, 1);
  EXPECT_EQ(client.dispatch.Detail[2].username, "玩家9");
  EXPECT_EQ(client.dispatch.Detail[2].gold, 65000);
  EXPECT_EQ(table::Ui(f).Nid[2].Caption(), "[状元] 玩家9");
  EXPECT_EQ(table::Ui(f).Nid[2].ForeColor(), 0xEE2EB5u);  // 181, 46, 238
  EXPECT_EQ(table::Ui(f).Cash[2].Caption(), "65000金币");
  EXPECT_EQ(table::Ui(f).Level[2].Caption(), "高手");
  EXPECT_TRUE(table::Ui(f).img_vip[2].Visible());
  EXPECT_TRUE(client.economy.vipAnimOn);
  EXPECT_EQ(client.economy.vipFrame[2], 1);
  EXPECT_TRUE(table::Ui(f).OK[2].Visible());
  EXPECT_EQ(table::Ui(f).lbl_score[2].Caption(), "1200");
  EXPECT_EQ(table::Ui(f).lbl_sort[2].Caption(), "3");
  EXPECT_EQ(client.dispatch.seatAvatar[2].name, "玩家9");
  EXPECT_EQ(client.dispatch.seatAvatar[2].PicIndex, "12");
  EXPECT_EQ(client.cards.seatWealth[2], 3);
  EXPECT_EQ(table::Ui(f).lbwealth.Caption(), "3");
  EXPECT_TRUE(table::Ui(f).lbwealth.Visible() && table::Ui(f).Imgwealth.Visible());
  EXPECT_EQ(client.dispatch.SeatedCount, 5);  // every record counts, a filled seat too

  // A VIP level outside 1..6 hides the badge; outside 0..6 the colour stays.
  info.detail.vip = 9;
  Dispatch(Tagged(dispatch::WritePlayerInfo(info)));
  EXPECT_FALSE(table::Ui(f).img_vip[2].Visible());
  EXPECT_EQ(table::Ui(f).Nid[2].ForeColor(), 0xEE2EB5u);
}

TEST_F(Handlers, PlayerInfoAndThePlugIn) {
  // The plug-in starts at the own seat's record when the hall's switch is on; the case's state
  // is then set and bot1's record arrives.
  struct Case {
    const char* name;
    const std::string& line;
    int16_t PropState;
    double gold;
    bool pluginOff, accepts;
    std::vector<std::string> calls;
    int16_t after;
  } cases[] = {
      {"active", kPluginLine, 1, 100, false, true, {"ClearUser 1", "SetUserinfo 1 bot1"}, 1},
      {"no gold: not told", kPluginLine, 2, 0, false, true, {"ClearUser 1"}, 2},
      {"no object: not told", kLine, 1, 100, false, true, {}, 1},
      {"refused: shut down",
       kPluginLine,
       1,
       100,
       false,
       false,
       {"ClearUser 1", "SetUserinfo 1 bot1", "InitExit 0"},
       -1},
      {"byte 255 stops it and keeps it off",
       kPluginLine,
       2,
       100,
       true,
       true,
       {"ClearUser 1", "InitExit 0"},
       -1},
      {"stopped: started again",
       kPluginLine,
       0,
       100,
       false,
       true,
       {"Initdll player1 DLL tavrelon 1 7", "GetBaoInfo", "SetUserinfo 1 bot1"},
       2},
      {"off: left off", kPluginLine, -1, 100, false, true, {}, -1},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClientOnFakes f(TestDataFolder() + "_" + std::to_string(k++));
    ASSERT_TRUE(f.SitDown(c.line));
    f.client.economy.PropState = c.PropState;
    f.plugin.acceptsUsers = c.accepts;
    f.plugin.calls.clear();
    dispatch::PlayerInfo info = PlayerAt(8, "东", "bot1");
    info.pluginOff = c.pluginOff;
    info.detail.gold = c.gold;
    f.Dispatch(Tagged(dispatch::WritePlayerInfo(info)));
    EXPECT_EQ(f.plugin.calls, c.calls);
    EXPECT_EQ(f.client.economy.PropState, c.after);
  }
}

TEST_F(Handlers, TheHallsSwitchStartsThePlugInWithThePlayersData) {
  ASSERT_TRUE(SitDown(kPluginLine));
  EXPECT_EQ(client.economy.PropState, 2);
  EXPECT_TRUE(client.economy.propPollOn);
  EXPECT_EQ(plugin.calls,
            (std::vector<std::string>{"Initdll player1 DLL tavrelon 1 7", "GetBaoInfo",
                                      "SetUserinfo 0 player1", "ClearUser 1",
                                      "SetUserinfo 1 bot1", "ClearUser 2", "SetUserinfo 2 bot2",
                                      "ClearUser 3", "SetUserinfo 3 bot3"}));
  EXPECT_TRUE(form().KeyPreview());
}

TEST_F(Handlers, TheFourthPlayerReadiesTheTable) {
  ASSERT_TRUE(Start());
  clock.Advance(300);
  Dispatch(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
  form().SetWindowState(1);
  for (int i = 0; i < 3; ++i) Dispatch(Player(kSeats[i], kNames[i], kAccounts[i]));
  EXPECT_FALSE(client.session.cd.readyDone);
  EXPECT_TRUE(form().Minimized());
  hall.calls.clear();
  Dispatch(Player(kSeats[3], kNames[3], kAccounts[3]));
  EXPECT_TRUE(client.session.cd.readyDone);
  EXPECT_EQ(Ticker(0), "游戏将在15秒内开始");
  EXPECT_EQ(form().WindowState(), 0);
  // Restoring the window minimises the hall, and so does the handler.
  EXPECT_EQ(hall.calls, (std::vector<std::string>{"minimise", "minimise"}));
  EXPECT_FALSE(client.table.AnNiuUsed[5] || client.table.AnNiuUsed[6]);
}

TEST_F(Handlers, PlayerReadyMarks) {
  ASSERT_TRUE(SitDown());
  client.session.cd.readyDone = false;
  Dispatch(Tagged(dispatch::WritePlayerReady({false, "bot1"})));
  EXPECT_FALSE(ui().OK[1].Visible());
  client.cards.custom[3].name.clear();  // nobody sits there: no mark
  Dispatch(Tagged(dispatch::WritePlayerReady({true, "bot3"})));
  EXPECT_FALSE(ui().OK[3].Visible());
  Dispatch(Tagged(dispatch::WritePlayerReady({true, "bot1"})));
  EXPECT_TRUE(ui().OK[1].Visible());
  EXPECT_FALSE(client.session.cd.readyDone);
  // Seats 1 and 2 ready before the first hand: the table is readied, by any ready record.
  Dispatch(Tagged(dispatch::WritePlayerReady({true, "bot2"})));
  EXPECT_TRUE(ui().OK[2].Visible());
  EXPECT_TRUE(client.session.cd.readyDone);
}

TEST_F(Handlers, PlayerLeftEmptiesTheSeatAndShowsTheKeptNotice) {
  ASSERT_TRUE(SitDown(kPluginLine));
  plugin.calls.clear();
  clock.dayMs = (9 * 3600 + 5 * 60 + 30) * 1000;
  client.dispatch.isWealthMutiple = 2;
  client.cards.seatWealth = {2, 2, 3, 0};
  client.dispatch.Detail[1].vip = 3;
  client.dispatch.Detail[1].dialect = "7";
  client.dispatch.pendingNotice = "一条通知";
  client.dispatch.pendingNoticeOn = 1;
  ui().OK[1].SetVisible(true);
  Dispatch(Left("bot1"));

  EXPECT_EQ(client.cards.custom[1].name, "");
  EXPECT_EQ(ui().Nid[1].Caption(), "");
  EXPECT_EQ(ui().Cash[1].Caption(), "");
  EXPECT_FALSE(ui().OK[1].Visible());
  const dispatch::PlayerDetail& d = client.dispatch.Detail[1];
  EXPECT_EQ(d.username, "");
  EXPECT_EQ(d.gold, 0);
  EXPECT_EQ(d.vip, 0);
  EXPECT_EQ(d.uid, "bot1");   // kept
  EXPECT_EQ(d.dialect, "7");  // kept
  EXPECT_EQ(client.dispatch.SeatedCount, 3);
  EXPECT_EQ(plugin.calls, (std::vector<std::string>{"ClearUser 1", "ClearUser 1"}));
  EXPECT_EQ(client.cards.seatWealth[1], 0);
  EXPECT_EQ(ui().lbwealth.Caption(), "2");
  EXPECT_TRUE(ui().lbwealth.Visible());
  // The leave line, then the kept notice rotates into the ticker.
  EXPECT_EQ(Ticker(0), "东退出了游戏 9:5:30");
  EXPECT_EQ(Ticker(1), "一条通知");
  platform::ListBox& log = client.chat->Talk.Text1();  // only the notice is logged
  ASSERT_EQ(log.ListCount(), 1);
  EXPECT_EQ(log.List(0), "一条通知");
  EXPECT_EQ(client.dispatch.pendingNotice, "");
  EXPECT_TRUE(client.dispatch.g_bTimeLimit);
  EXPECT_FALSE(client.session.cd.readyDone);
}

TEST_F(Handlers, APlayerLeftRecordWithAnEmptyNameMatchesNoSeat) {
  ASSERT_TRUE(SitDown());
  client.cards.custom[3].name.clear();  // an empty seat
  for (bool antiCheat : {false, true}) {
    Record r = Left("", false, antiCheat);
    r[17] = 'x';
    Dispatch(r);
  }
  EXPECT_EQ(client.cards.custom[1].name, "bot1");
  EXPECT_EQ(client.cards.custom[2].name, "bot2");
  EXPECT_EQ(client.dispatch.SeatedCount, 4);
  EXPECT_EQ(shell.ends, 0);
  // The count never goes below 0.
  client.dispatch.SeatedCount = 0;
  Dispatch(Left("bot1"));
  EXPECT_EQ(client.dispatch.SeatedCount, 0);
  EXPECT_EQ(client.cards.custom[1].name, "");
}

TEST_F(Handlers, APlayerLeftRecordInAnAntiCheatRoom) {
  ASSERT_TRUE(SitDown());
  Record r = Left("", false, true);
  r[16] = 'b' + 1;
  r[17] = 'o';
  r[18] = 't';
  r[19] = '3';
  Dispatch(r);
  EXPECT_EQ(client.cards.custom[3].name, "");
}

TEST_F(Handlers, TheTournamentTakesItsRecordsAndItsClockRunsInTheMainLoop) {
  ASSERT_TRUE(SitDown());
  client.tournament.MatchOpen = client.tournament.MatchUIReady = true;
  Record time = Command(81);
  session::WriteLe32(time, 16, 1767225600);
  socket.Deliver(time);
  clock.Advance(100);
  ASSERT_EQ(client.tournament.ServerTime, 1767225600);
  EXPECT_EQ(client.dispatch.SessionTag, kTag);
  clock.Advance(3000);
  EXPECT_EQ(client.tournament.ServerTime, 1767225603);
}

}  // namespace
}  // namespace app::testing
