// Leaving the table, the client reset, the exit dialogs' actions and the hall window's calls, on
// the whole client on fakes.
#include <gtest/gtest.h>

#include "session/records.h"
#include "session/send_queue.h"
#include "table/controls.h"
#include "table/exit_picture.h"
#include "tests/support/scripted_plugin.h"
#include "tests/support/sent_records.h"
#include "tests/support/test_client.h"

namespace app::testing {
namespace {

using session_test::SentRecords;

class LeaveTest : public ::testing::Test, public TestClient {
 protected:
  LeaveTest() {
    ShowTable(client, 1280, 1024);
    client.cards.custom[0].seat = 8;
    client.hand.InGame = false;
    plugin.chests = false;
    economy_test::InstallPlugin(pluginLoader, client.programFolder, &plugin);
  }

  // The props plug-in started, as the hall's switch starts it once logged in.
  bool StartPlugin() {
    client.session.isOnline = true;
    client.session.cmdLine.propSwitch = 1;
    return client.economyModule->plugin.InitGameDll() && client.economy.PropState > 0;
  }

  flow::Flow& flow = *client.flow;
  economy_test::ScriptedPlugin plugin;
};

// The leave record goes straight to the socket; the leave then waits for it on the clock, the
// window's events running, before the reset closes the socket. Without a connection there is no
// record and nothing to wait for.
TEST_F(LeaveTest, TheLeaveRecordGoesStraightOutAndTheResetWaitsForIt) {
  struct Case {
    bool slowLeave;
    bool connected;
    uint32_t waitMs;
  } cases[] = {{false, true, 400}, {true, true, 800}, {false, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "slow " << c.slowLeave << " connected " << c.connected);
    socket.sent.clear();
    socket.state = c.connected ? platform::Socket::kConnected : platform::Socket::kClosed;
    flow.st.loginOut = true;
    flow.st.leaveOut = false;
    flow.st.slowLeave = c.slowLeave;
    session::QueueRecord(flow.st, session::KeepAliveRecord(8));  // waits in the send ring
    client.cards.custom[0].seat = 8;
    client.cards.custom[3].name = "east";
    const uint32_t pumps = clock.pumpCount;
    flow.leaving.Leave(flow::LeaveCause::kHall);
    EXPECT_EQ(clock.pumpCount, pumps) << "no loop of its own";
    const auto sent = SentRecords(socket);
    if (c.connected) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], session::LeaveRecord(8));
      EXPECT_EQ(client.cards.custom[3].name, "east");  // only the reset clears seat 3
      EXPECT_TRUE(flow.leaving.UnderWay());
      clock.Advance(c.waitMs - 10);
      EXPECT_EQ(client.cards.custom[3].name, "east");
      clock.Advance(10);
    } else {
      EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(client.cards.custom[3].name, "");
    EXPECT_FALSE(flow.leaving.UnderWay());
    EXPECT_FALSE(flow.st.TimerBong.Enabled() || flow.st.LoggedIn);
    EXPECT_EQ(SentRecords(socket).size(), c.connected ? 1u : 0u);
  }
}

// A second leave inside the first one's wait ends the first and sends no second record on the
// connection.
TEST_F(LeaveTest, ALeaveRecordGoesOncePerConnection) {
  socket.state = platform::Socket::kConnected;
  flow.st.loginOut = true;
  flow.leaving.Leave(flow::LeaveCause::kHall);
  clock.Advance(200);
  flow.exits.ConfirmLeave();
  clock.Advance(2000);
  EXPECT_EQ(SentRecords(socket).size(), 1u);
  EXPECT_FALSE(flow.leaving.UnderWay());
}

TEST_F(LeaveTest, ResetReturnsToAFreshStartBehindTheHall) {
  for (int16_t prop : {0, 1}) {
    SCOPED_TRACE(prop);
    for (int i = 0; i < 4; ++i) {
      client.cards.custom[i].name = "p" + std::to_string(i);
      client.cards.custom[i].seat = static_cast<uint8_t>(1 << i);
    }
    if (prop > 0) {
      ASSERT_TRUE(StartPlugin());
    }
    ASSERT_EQ(client.economy.PropState > 0, prop > 0);
    plugin.calls.clear();
    client.mainForm->SetWindowState(0);
    socket.state = platform::Socket::kConnected;
    flow.st.loginOut = true;  // the link has carried its login
    flow.st.Disconnect_Flag = flow.st.HoldLeaveMsg = true;
    client.social.DBQ_clicked = true;  // an emoticon sent: the next one waits no longer
    client.social.DBQ_click_time = 5;
    client.cards.seatWealth = {5, 5, 5, 5};
    client.dispatch.wealthCaption = "5";
    table::TableControls& ui = table::Ui(*client.mainForm);
    ui.lbwealth.SetVisible(true);
    ui.Imgwealth.SetVisible(true);
    flow.leaving.ResetGameClient();
    EXPECT_FALSE(client.social.DBQ_clicked);
    // No wealth multiple: the badge's caption "0" and hidden, the seats' multiples forgotten.
    EXPECT_EQ(client.dispatch.wealthCaption, "0");
    EXPECT_EQ(ui.lbwealth.Caption(), "0");
    EXPECT_FALSE(ui.lbwealth.Visible() || ui.Imgwealth.Visible());
    EXPECT_EQ(client.cards.seatWealth, (std::array<int32_t, 4>{}));
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(client.cards.custom[i].name.empty());
      EXPECT_EQ(client.cards.custom[i].seat, 0);
    }
    EXPECT_EQ(socket.State(), platform::Socket::kClosed);
    EXPECT_FALSE(flow.st.Disconnect_Flag || flow.st.HoldLeaveMsg);
    EXPECT_TRUE(client.mainForm->Minimized());
    // A running plug-in is told the table is left, and is off.
    const bool exited = plugin.CallsOf("InitExit") == std::vector<std::string>{"InitExit 0"};
    EXPECT_EQ(exited, prop > 0);
    EXPECT_EQ(client.economy.PropState, 0);
  }
}

TEST_F(LeaveTest, ConfirmLeaveUpdatesThePluginFirstAndReturnsToTheHall) {
  flow.st.hallCaption = "大厅";
  ASSERT_TRUE(StartPlugin());
  plugin.calls.clear();
  socket.state = platform::Socket::kConnected;
  flow.st.loginOut = true;
  flow.exits.ConfirmLeave();
  EXPECT_EQ(plugin.calls, (std::vector<std::string>{"UpdataMyProp 0"}));
  // The plug-in's 0.25 s, then the leave record and the leave's 0.4 s.
  clock.Advance(240);
  EXPECT_TRUE(SentRecords(socket).empty());
  clock.Advance(10);
  EXPECT_EQ(SentRecords(socket).size(), 1u);
  clock.Advance(390);
  EXPECT_TRUE(hall.calls.empty() || hall.calls.back() != "restore");
  clock.Advance(10);
  EXPECT_EQ(plugin.calls, (std::vector<std::string>{"UpdataMyProp 0", "InitExit 0"}));
  EXPECT_EQ(SentRecords(socket).size(), 1u);
  EXPECT_TRUE(flow.st.leavingTable);
  ASSERT_FALSE(hall.calls.empty());
  EXPECT_EQ(hall.calls.back(), "restore");
  EXPECT_EQ(shell.ends, 0);

  hall.present = false;
  flow.exits.ConfirmLeave();
  EXPECT_EQ(shell.ends, 1);  // the hall is gone: the program ends after the reset
}

TEST_F(LeaveTest, ConnectionLostDialogButtons) {
  flow.st.hallCaption = "大厅";
  client.mainForm->SetWindowState(1);
  client.hand.InGame = true;
  EXPECT_FALSE(flow.exits.OtherExitCancel());  // during a hand: nothing
  EXPECT_FALSE(flow.st.restartPending);
  EXPECT_TRUE(client.mainForm->Minimized());
  client.hand.InGame = false;
  EXPECT_TRUE(flow.exits.OtherExitCancel());
  EXPECT_TRUE(flow.st.restartPending);
  EXPECT_EQ(client.mainForm->WindowState(), 0);  // normal

  socket.state = platform::Socket::kConnected;
  flow.st.loginOut = true;
  flow.exits.OtherExitOk();
  EXPECT_TRUE(SentRecords(socket).empty());  // no leave record from here
  EXPECT_EQ(socket.State(), platform::Socket::kClosed);
  ASSERT_FALSE(hall.calls.empty());
  EXPECT_EQ(hall.calls.back(), "restore");
}

TEST_F(LeaveTest, ExitDialogPicture) {
  EXPECT_TRUE(table::ShowsInHandPicture(true, false));
  EXPECT_FALSE(table::ShowsInHandPicture(false, false));
  EXPECT_FALSE(table::ShowsInHandPicture(true, true));
}

TEST_F(LeaveTest, HallGoneAtRestoreOrMinimiseEndsButAnEmptyCaptionDoesNothing) {
  hall.present = false;
  flow.hallWindow.RestoreHallWindow();
  flow.hallWindow.MinimizeHallWindow();
  flow.hallWindow.PostHallMessage(22);
  EXPECT_EQ(shell.ends, 0);
  EXPECT_TRUE(hall.calls.empty());
  EXPECT_TRUE(flow.hallWindow.HallWindowPresent());

  flow.st.hallCaption = "大厅";
  flow.hallWindow.RestoreHallWindow();
  EXPECT_EQ(shell.ends, 1);
}

}  // namespace
}  // namespace app::testing
