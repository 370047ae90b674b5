// The session's waits and message boxes on the whole client: what the hall, the server, the proxy
// and the player do while a leave waits, while the proxy's connection is awaited or while a box
// is open, and what the client does once the wait or the box is over. Events inside a wait come
// from the client's watch, looked at each step and each pump of a wait, so that they come at the
// same moment whether the wait runs its own loop or is a step on the clock; a box is met from a
// Qt timer, so also from inside its own loop where it runs one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "hand/records_file.h"
#include "session/records.h"
#include "tests/economy/plugin_client.h"
#include "tests/flow/leaves_and_boxes.h"
#include "uikit/ini.h"

namespace waits_and_boxes_test {
namespace {

using app::testing::kLine;
using app::testing::kPluginLine;
using app::testing::kProxyLine;
using app::testing::Tagged;
using flow_test::AnyLeaveRecord;
using flow_test::BoxShell;
using flow_test::CommandsOn;
using flow_test::kEnter;
using flow_test::kExitConfirm;
using flow_test::kHallLeave;
using flow_test::kHallReconnect;
using flow_test::kHallsLeave;
using flow_test::Leave;
using flow_test::OpenBox;
using flow_test::SentOn;
using flow_test::TableClient;
using session::Record;

// Inside a leave's wait (0.4 s after the leave record, 0.8 s after an accepted relogin) the
// hall's 22 opens a new connection and the server answers its login at once. The client is then
// logged in at the new table: when that link drops, it reconnects with a relogin.
TEST(WaitsAndBoxes, ALoginAnsweredInsideALeavesWaitIsReconnectedWhenItsLinkDrops) {
  for (const Leave* leave : {&kExitConfirm, &kHallsLeave}) {
    for (bool relogged : {false, true}) {
      SCOPED_TRACE(std::string(leave->name) + (relogged ? ", after a relogin" : ""));
      TableClient t;
      ASSERT_TRUE(t.seated);
      if (relogged) {
        t.socket.PeerClose();
        ASSERT_TRUE(t.ReloginAccepted());
      }
      int step = 0;
      int hallsLink = 0;
      t.watch = [&] {
        if (step == 0 && AnyLeaveRecord(t)) {
          step = 1;
          t.hall.Deliver(kHallReconnect);
          hallsLink = t.socket.connectCount;
        } else if (step == 1 && SentOn(t, session::kCmdLogin, hallsLink)) {
          step = 2;
          t.AnswerLogin();
        }
      };
      leave->start(t);
      t.Run(2000);
      t.watch = nullptr;
      ASSERT_EQ(step, 2) << "the hall's 22 and the login's answer did not both come";
      EXPECT_TRUE(t.Seated()) << "not seated at the new table after its login was answered";
      EXPECT_TRUE(t.client.session.LoggedIn)
          << "the leave's wait undid the login answered inside it";
      const int lost = t.socket.connectCount;
      const size_t from = t.log.size();
      t.socket.PeerClose();
      t.Run(6000);
      bool relogin = false;
      for (size_t at : t.Find(session::kCmdRelogin, from)) relogin |= t.log[at].link > lost;
      EXPECT_TRUE(relogin) << "the link of the new table dropped and no relogin went out on a new "
                              "connection within 6 s: the player is offline for good";
    }
  }
}

// The first record on a new connection is its login: what was queued meanwhile (the keep-alive
// while the connection takes seconds to stand, a chat line typed before the login step) goes
// after it.
TEST(WaitsAndBoxes, EveryNewConnectionBeginsWithItsLogin) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> reconnect;
    uint8_t queued;  // the command of what was queued
  } cases[] = {
      {"the hall's 22, the connection standing after 6 s with the keep-alive due meanwhile",
       [](TableClient& t) {
         t.socket.connectAtOnce = false;
         t.hall.Deliver(kHallReconnect);
         t.Run(6000);
         t.socket.state = platform::Socket::kConnected;
         t.Run(1000);
       },
       session::kCmdKeepAlive},
      {"the hall's 22, a chat line typed at once",
       [](TableClient& t) {
         t.hall.Deliver(kHallReconnect);
         t.ui().Chat.SetText("我回来了");
         int key = kEnter;
         t.ui().Chat.KeyPress(key);
         t.Run(1000);
       },
       session::kCmdChat},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    c.reconnect(t);
    const int link = t.socket.connectCount;
    const auto first = std::ranges::find(t.wire, link, &flow_test::Out::link);
    ASSERT_NE(first, t.wire.end()) << "nothing went out on the hall's new connection";
    EXPECT_EQ(first->cmd(), session::kCmdLogin)
        << "the hall's new connection began with command " << int{first->cmd()}
        << " before the login; records on it: " << CommandsOn(t, link);
    const bool after = std::any_of(first + 1, t.wire.end(), [&](const flow_test::Out& w) {
      return w.link == link && w.cmd() == c.queued;
    });
    EXPECT_TRUE(after) << "what was queued did not go out after the login; records on it: "
                       << CommandsOn(t, link);
  }
}

// The first message box the client shows, met from a Qt timer, so also from inside the box's
// own loop where it runs one: `meet` runs while it is open, then the player clicks its OK.
class BoxAnswer {
 public:
  explicit BoxAnswer(std::function<void()> meet) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this, meet = std::move(meet)] {
      QPointer<QMessageBox> box = OpenBox();
      if (!box) return;
      timer_.stop();
      text = box->text().toStdString();
      meet();
      if (box) box->button(QMessageBox::Ok)->click();
      answered = true;
    });
    timer_.start();
  }

  std::string text;  // the box's
  bool answered = false;

 private:
  QTimer timer_;
};

// The client's steps with Qt's events between them, until the box has been answered.
bool RunUntilAnswered(TableClient& t, const BoxAnswer& box, uint32_t maxMs) {
  for (uint32_t ms = 0; ms < maxMs && !box.answered; ms += 10) {
    t.Run(10);
    QCoreApplication::processEvents();
  }
  return box.answered;
}

// A box of a connection that failed is open when the hall's 22 opens a new connection; the
// player answers the box after the new login went out. The box's answer leaves the new
// connection alone: it stays, and its login's answer seats the player.
TEST(WaitsAndBoxes, ABoxAnsweredAfterTheHallsReconnectLeavesTheNewConnectionAlone) {
  const struct {
    const char* name;
    const std::string& line;
    std::function<void(TableClient&)> fail;  // what leads to the box
    uint32_t boxWithinMs;
    const char* text;
    bool closedFirst;  // the connection that failed is closed before the box shows
  } cases[] = {
      {"the login time-out's box: a login not answered for 30 s", kLine,
       [](TableClient& t) { t.hall.Deliver(kHallReconnect); }, 35000,
       "连接服务器失败，请检查您的网络！", false},
      {"the proxy's refusal of the game server at the hall's 22", kProxyLine,
       [](TableClient& t) {
         t.proxy->connectRefusals = 1;
         t.hall.Deliver(kHallReconnect);
       },
       2000, "通过代理连接主站失败！", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = app::testing::TestDataFolder();
    BoxShell shell(folder);
    TableClient t(c.line, &shell, folder);
    ASSERT_TRUE(t.seated);
    bool closedAtBox = false;
    int hallsLink = 0;
    BoxAnswer box([&] {
      closedAtBox = t.socket.State() != platform::Socket::kConnected;
      t.hall.Deliver(kHallReconnect);
      hallsLink = t.socket.connectCount;
      t.Run(400);  // its login goes out
    });
    c.fail(t);
    ASSERT_TRUE(RunUntilAnswered(t, box, c.boxWithinMs)) << "no box showed";
    EXPECT_EQ(box.text, c.text);
    if (c.closedFirst) {
      EXPECT_TRUE(closedAtBox) << "the refused connection was still open when the box showed";
    }
    t.Run(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.ends, 0);
    EXPECT_EQ(t.socket.connectCount, hallsLink);
    EXPECT_EQ(t.socket.State(), platform::Socket::kConnected)
        << "the box's answer closed the connection the hall's 22 opened while it was open";
    EXPECT_TRUE(SentOn(t, session::kCmdLogin, hallsLink))
        << "no login went out on the hall's new connection";
    t.LoginAnswered();
    EXPECT_TRUE(t.Seated() && t.client.session.LoggedIn)
        << "the hall's new connection did not seat the player";
  }
}

// The hall's 22 comes while the client waits for the proxy to accept a connection (a relogin
// attempt's, or an earlier 22's): each connection gets one greeting, and the hall's login goes
// through the proxy on the last one.
TEST(WaitsAndBoxes, OneProxyGreetingOnEachConnection) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> connect;  // a connection the proxy does not accept yet
  } cases[] = {
      {"a relogin attempt's connection", [](TableClient& t) { t.socket.PeerClose(); }},
      {"an earlier 22's connection", [](TableClient& t) { t.hall.Deliver(kHallReconnect); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t(kProxyLine);
    ASSERT_TRUE(t.seated);
    t.socket.connectAtOnce = false;
    const int seatedLink = t.socket.connectCount;
    int waiting = 0;  // the connection the hall's 22 came in the wait of
    bool accepted = false;
    t.watch = [&] {
      if (t.socket.State() != platform::Socket::kConnecting) return;
      if (waiting == 0 && t.socket.connectCount > seatedLink) {
        waiting = t.socket.connectCount;
        t.hall.Deliver(kHallReconnect);
      } else if (waiting != 0 && !accepted && t.socket.connectCount > waiting) {
        accepted = true;
        t.socket.state = platform::Socket::kConnected;  // the proxy accepts the hall's
      }
    };
    c.connect(t);
    t.Run(6000);
    t.watch = nullptr;
    ASSERT_TRUE(accepted) << "the hall's 22 did not come while a connection waited";
    for (int link = seatedLink + 1; link <= t.socket.connectCount; ++link) {
      const auto greetings = std::ranges::count(t.proxy->greetings, link);
      EXPECT_LE(greetings, 1) << "connection " << link << " carried " << greetings
                              << " proxy greetings";
    }
    const int last = t.socket.connectCount;
    EXPECT_TRUE(SentOn(t, session::kCmdLogin, last))
        << "the hall's login did not go through the proxy; records on the last connection: "
        << CommandsOn(t, last);
  }
}

// The props plug-in's chest round is on the table, its chests to pick, when the hall's 22 comes
// and the new login is answered: at the new table nothing of the round shows or runs on (no
// chest, no countdown or prize in its label, no prize line, no call of the plug-in's).
TEST(WaitsAndBoxes, TheChestRoundStaysWithItsTable) {
  TableClient t(kPluginLine);
  ASSERT_TRUE(t.seated);
  ASSERT_EQ(t.client.economy.PropState, 2);  // the plug-in runs, with chests
  t.Receive(app::testing::DealRecordOf(dispatch_test::kHand, 2, app::testing::kOwnSeat), 3000);
  t.plugin.score = economy_test::PlayerWins();
  t.plugin.scoreReady = 1;
  t.Receive(app::testing::Command(46));
  t.Receive(app::testing::ResultsOf(300)[0], 100);
  ASSERT_TRUE(t.client.economy.chestRoundOn);
  t.hall.Deliver(kHallReconnect);
  t.Run(400);
  t.LoginAnswered();
  ASSERT_TRUE(t.Seated());
  const size_t calls = t.plugin.calls.size();
  economy::PluginBridge& props = t.client.economyModule->plugin;
  std::vector<std::string> shown;  // what of the round showed at the new table
  for (int i = 0; i < 2000; ++i) {
    t.Run(10);
    props.ImgProp.ForEach([&](int, platform::Image& chest) {
      if (chest.Visible() && std::ranges::find(shown, "a chest") == shown.end())
        shown.push_back("a chest");
    });
    const std::string label = props.LbProp.Visible() ? props.LbProp.Caption() : "";
    if (!label.empty() && std::ranges::find(shown, label) == shown.end()) shown.push_back(label);
  }
  EXPECT_TRUE(shown.empty()) << "the old round showed at the new table: " << [&] {
    std::string all;
    for (const std::string& s : shown) all += "[" + s + "] ";
    return all;
  }();
  std::vector<std::string> lines = app::testing::ListRows(t.client.chat->Talk.Text1());
  for (int k = 0; k < 2; ++k) {
    for (const std::string& row : app::testing::ListRows(t.ui().Sysmsg[k])) lines.push_back(row);
  }
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("你得到"), std::string::npos)
        << "the old round's prize line in the log or the ticker: " << line;
  }
  for (size_t i = calls; i < t.plugin.calls.size(); ++i) {
    const std::string& call = t.plugin.calls[i];
    EXPECT_FALSE(call.starts_with("ShowGif") || call.starts_with("InitShowNext"))
        << "the plug-in was called for the old round at the new table: " << call;
  }
}

// The reconnection's attempts through a proxy that never accepts: no box at any attempt, each
// attempt's connect given its 10 s and the next made at the tick after, and none at all, nor a
// box, once the player or the hall has left during an attempt's wait for the proxy.
TEST(WaitsAndBoxes, AProxyThatDoesNotAcceptShowsNoBoxAtTheAttempts) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> leave;  // in the wait of the first attempt; none: no leave
  } cases[] = {
      {"the proxy down", nullptr},
      {"the exit dialog's confirm during an attempt", kExitConfirm.start},
      {"the hall's 1024 during an attempt", kHallsLeave.start},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t(kProxyLine);
    ASSERT_TRUE(t.seated);
    t.socket.connectAtOnce = false;
    std::vector<uint32_t> attempts;  // when each connection was opened
    int seen = t.socket.connectCount;
    int linksAtLeave = 0;
    t.watch = [&] {
      if (t.socket.connectCount > seen) {
        seen = t.socket.connectCount;
        attempts.push_back(t.clock.TickMs());
      }
      if (c.leave && linksAtLeave == 0 && t.socket.State() == platform::Socket::kConnecting) {
        linksAtLeave = t.socket.connectCount;
        c.leave(t);
      }
    };
    t.socket.PeerClose();
    t.Run(40000);
    t.watch = nullptr;
    EXPECT_TRUE(t.shell.boxes.empty())
        << t.shell.boxes.size() << " boxes at the attempts, the first \""
        << (t.shell.boxes.empty() ? "" : t.shell.boxes[0]) << "\"";
    if (c.leave) {
      ASSERT_NE(linksAtLeave, 0) << "no attempt waited for the proxy";
      EXPECT_EQ(t.socket.connectCount, linksAtLeave) << "an attempt after the player left";
      continue;
    }
    std::string times;  // the first ones
    for (size_t i = 0; i < attempts.size() && i < 8; ++i)
      times += std::to_string(attempts[i] - attempts.front()) + " ";
    EXPECT_GE(attempts.size(), 3u) << "attempts at (ms after the first): " << times;
    for (size_t i = 1; i < attempts.size(); ++i) {
      EXPECT_GE(attempts[i] - attempts[i - 1], session::kConnectTimeoutMs) << times;
      EXPECT_LE(attempts[i] - attempts[i - 1], session::kConnectTimeoutMs + 3000) << times;
    }
  }
}

// After a hand, the hall's 22 and a new login: the new table counts its own hands. Its first
// hand is hand 1 in the history and in info.qx, and the session's score starts from 0.
TEST(WaitsAndBoxes, TheNextTableCountsItsHandsFromOne) {
  TableClient t;
  ASSERT_TRUE(t.seated);
  t.HandOver(300);
  ASSERT_EQ(t.client.hand.handNo, 1);
  t.hall.Deliver(kHallReconnect);
  t.Run(400);
  t.LoginAnswered();
  ASSERT_TRUE(t.Seated());
  t.HandOver(200);
  hand::HeroForm& history = t.client.scoreWindows->Hero();
  EXPECT_EQ(t.client.hand.handNo, 1)
      << "the new table's first hand was counted as hand " << t.client.hand.handNo;
  EXPECT_EQ(app::testing::ListRows(history.Num), std::vector<std::string>{"1        "});
  EXPECT_EQ(app::testing::ListRows(history.Grade[0]), std::vector<std::string>{"200"})
      << "the history shows the old table's hands";
  EXPECT_EQ(history.sunScore[0].Caption(), "200") << "the session's score went on from the old "
                                                     "table's";
  uikit::ClassIniFile file;
  file.INIFileName = t.client.dataDir + "/" + hand::kHandRecordsFile;
  EXPECT_EQ(file.GetIniKey("juNum:1", "count( 4 )( 0 )"), "最终分：200金币");
  EXPECT_EQ(file.GetIniKey("juNum:2", "count( 4 )( 0 )"), "")
      << "the new table's first hand was saved as hand 2";
}

// The exit is confirmed with the props plug-in running, and a kick arrives in the props-saving
// wait before the leave record. The player never sees the game-over dialog over a client that
// went back to the hall, and its Cancel never brings back the table window of such a client.
TEST(WaitsAndBoxes, AKickInTheExitsPropsWaitLeavesNoGameOverDialogOverTheHall) {
  TableClient t(kPluginLine);
  ASSERT_TRUE(t.seated);
  ASSERT_EQ(t.client.economy.PropState, 2);
  bool kicked = false;
  t.watch = [&] {
    if (kicked || t.plugin.CallsOf("UpdataMyProp").empty() || AnyLeaveRecord(t)) return;
    kicked = true;
    t.socket.Deliver(Tagged(dispatch::WriteKick("您已被管理员请出房间")));
  };
  ASSERT_TRUE(t.ConfirmExit());
  t.Run(6000);
  t.watch = nullptr;
  ASSERT_TRUE(kicked) << "the props wait did not come";
  const bool atHall = t.client.mainForm->Minimized();
  platform::Form* over = t.dialogs().otherExitForm();
  const bool dialogShown = over && over->Visible();
  EXPECT_FALSE(atHall && dialogShown)
      << "the kicked table's game-over dialog shows over the hall the client went back to";
  if (!dialogShown) return;
  t.dialogs().otherCancelButton()->Click();
  QCoreApplication::processEvents();
  t.Run(500);
  EXPECT_FALSE(atHall && !t.client.mainForm->Minimized())
      << "the dialog's Cancel brought back the emptied table window of a client that had gone "
         "back to the hall";
}

// A second leave (the exit dialog's confirm, the hall's 1024) inside the first one's wait: the
// server gets one leave record.
TEST(WaitsAndBoxes, OneLeaveRecordOnAConnection) {
  for (const Leave* first : {&kExitConfirm, &kHallsLeave}) {
    for (const Leave* second : {&kExitConfirm, &kHallsLeave}) {
      SCOPED_TRACE(std::string(first->name) + ", then " + second->name);
      TableClient t;
      ASSERT_TRUE(t.seated);
      bool again = false;
      t.watch = [&] {
        if (again || !AnyLeaveRecord(t)) return;
        again = true;
        second->start(t);
      };
      first->start(t);
      t.Run(2000);
      t.watch = nullptr;
      ASSERT_TRUE(again);
      const size_t leaves =
          t.Find([](const Record& r) { return session::IsLeaveRecord(r); }).size();
      EXPECT_EQ(leaves, 1u) << "the server got " << leaves << " leave records on connection "
                            << t.socket.connectCount;
    }
  }
}

// The link is lost and the reconnection's relogin has gone out, not answered yet, when the player
// confirms the exit with the props plug-in running; the keep-alive falls due in the props wait.
// Until the relogin is accepted nothing queued goes on its connection: only the leave record,
// which tells the server the player has gone, follows the relogin. After the leave no connection
// opens.
TEST(WaitsAndBoxes, NothingButTheReloginGoesOnItsConnectionBeforeItIsAccepted) {
  TableClient t(kPluginLine);
  ASSERT_TRUE(t.seated);
  t.socket.PeerClose();
  for (int i = 0; i < 1000 && t.Find(session::kCmdRelogin).empty(); ++i) t.Run(10);
  const std::vector<size_t> relogins = t.Find(session::kCmdRelogin);
  ASSERT_FALSE(relogins.empty()) << "no relogin went out";
  const int link = t.log[relogins.front()].link;
  const session::State& st = t.client.session;
  ASSERT_TRUE(st.TimerKeepAlive.Enabled());
  while (platform::MsUntil(st.TimerKeepAlive.NthTickMs(1), t.clock.TickMs()) > 100) t.Run(10);
  ASSERT_TRUE(t.ConfirmExit());
  t.Run(5000);
  int queued = 0;  // what waited in the send queue
  int leaves = 0;
  for (const flow_test::Out& w : t.wire) {
    if (w.link != link || w.cmd() == session::kCmdRelogin) continue;
    ++(session::IsLeaveRecord(w.record) ? leaves : queued);
  }
  EXPECT_EQ(queued, 0) << "queued records went on the connection of the unanswered relogin; "
                          "records on it: "
                       << CommandsOn(t, link);
  EXPECT_LE(leaves, 1) << "records on the relogin's connection: " << CommandsOn(t, link);
  EXPECT_EQ(t.socket.connectCount, link) << "a connection opened after the player left";
}


// Steps the clock a millisecond at a time until the reconnection's next attempt is due within
// `lead` ms of now and, when `tickFirst`, before the main loop's next tick; false when it never is.
bool UpToTheNextAttempt(TableClient& t, uint32_t lead, bool tickFirst) {
  const session::State& st = t.client.session;
  for (int i = 0; i < 5000; ++i) {
    const uint32_t attempt = st.rc.TimerCount.NthTickMs(1);
    const int32_t tickToAttempt = static_cast<int32_t>(attempt - st.TimerBong.NthTickMs(1));
    const bool order = tickFirst ? tickToAttempt > 0 : tickToAttempt < 0;
    if (order && platform::MsUntil(attempt, t.clock.TickMs()) < lead) return true;
    t.clock.Advance(1);
    t.Take();
  }
  return false;
}

// The relogin's answer on connection A comes as A is lost, and the next attempt opens connection
// B between the tick that notices the loss and the tick that would take the answer. The answer is
// A's: B is not online, what was queued while the link was down still waits, and nothing but B's
// relogin goes on B until B's own answer.
TEST(WaitsAndBoxes, AReloginAnswerOfAReplacedConnectionIsNotTheNextOnes) {
  TableClient t;
  ASSERT_TRUE(t.seated);
  session::State& st = t.client.session;
  // The keep-alive falls due while the link is down: it waits in the queue.
  while (platform::MsUntil(st.TimerKeepAlive.NthTickMs(1), t.clock.TickMs()) > 100) t.Run(10);
  t.socket.PeerClose();
  for (int i = 0; i < 1000 && t.Find(session::kCmdRelogin).empty(); ++i) t.Run(10);
  ASSERT_FALSE(t.Find(session::kCmdRelogin).empty());
  const int a = t.socket.connectCount;
  ASSERT_TRUE(st.sendHeld);
  ASSERT_TRUE(UpToTheNextAttempt(t, 50, true));
  t.socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));
  t.socket.PeerClose();
  t.Run(1000);
  const int b = t.socket.connectCount;
  ASSERT_EQ(b, a + 1) << "the attempt did not come between the two ticks";
  EXPECT_FALSE(st.isOnline) << "online on a connection whose relogin is unanswered";
  EXPECT_TRUE(st.sendHeld) << "the answer of the connection before let out what waits";
  EXPECT_EQ(CommandsOn(t, b), "28") << "records queued while the link was down went after the "
                                       "unanswered relogin";
  t.socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));
  t.Run(1000);
  EXPECT_TRUE(st.isOnline) << "the connection's own answer";
  EXPECT_NE(CommandsOn(t, b), "28") << "what waited went out after the connection's own answer";
}

// Through the proxy: the relogin is accepted, and the link is lost again right away (with the
// main loop free, or held in the deal's animation meanwhile): the loss starts a series of its own,
// whose attempt's connect is its own, not the lost link's: its greeting goes out once the proxy
// accepts, and its relogin's answer brings the client back.
TEST(WaitsAndBoxes, AnAttemptsProxyConnectOutlivesTheLinkLostBeforeIt) {
  for (const bool animation : {false, true}) {
    SCOPED_TRACE(animation ? "the main loop held in the deal's animation" : "the main loop free");
    TableClient t(app::testing::kProxyLine);
    ASSERT_TRUE(t.seated);
    session::State& st = t.client.session;
    t.socket.PeerClose();
    ASSERT_TRUE(t.ReloginAccepted());
    EXPECT_FALSE(st.rc.loaded) << "the accepted relogin's attempts go on";
    t.socket.connectAtOnce = false;
    const int before = t.socket.connectCount;
    if (animation) {
      const uint32_t dealt = t.clock.TickMs();
      bool dropped = false;
      t.watch = [&] {
        if (dropped || t.clock.TickMs() - dealt < 300) return;
        dropped = true;
        t.socket.PeerClose();
      };
      t.socket.Deliver(app::testing::DealRecordOf(dispatch_test::kHand, 2, app::testing::kOwnSeat));
      t.Run(1000);
      t.watch = nullptr;
      ASSERT_TRUE(dropped);
    } else {
      t.socket.PeerClose();
    }
    ASSERT_TRUE(t.RunUntil([&] { return t.socket.connectCount > before; }, 8000));
    ASSERT_EQ(t.socket.connectCount, before + 1) << "no attempt";
    const int attempt = t.socket.connectCount;
    t.socket.state = platform::Socket::kConnected;  // the proxy accepts
    t.Run(2000);
    EXPECT_EQ(std::ranges::count(t.proxy->greetings, attempt), 1)
        << "no greeting on the attempt's connection";
    EXPECT_EQ(CommandsOn(t, attempt), "28");
    t.socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));
    t.Run(500);
    EXPECT_TRUE(st.isOnline) << "stranded offline";
  }
}

// In watch mode two players leave before the player closes the box that ends the watch: one box
// (the real one), the table stopped where it is, and the program's end once it is answered.
TEST(WaitsAndBoxes, TheWatchEndsWithOneBox) {
  const std::string folder = app::testing::TestDataFolder();
  BoxShell shell(folder);
  TableClient t(app::testing::kWatchLine, &shell, folder);
  ASSERT_TRUE(t.seated);
  t.Receive(app::testing::Left("bot2", true));
  t.Receive(app::testing::Left("bot3", true));
  QCoreApplication::processEvents();
  int boxes = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box && box->isVisible()) ++boxes;
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(t.client.session.TimerBong.Enabled());
  EXPECT_EQ(shell.ends, 0);
  QMessageBox* box = OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text().toStdString(), "有用户退出，旁观结束！");
  box->button(QMessageBox::Ok)->click();
  EXPECT_EQ(shell.ends, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the box closed goes
}


// The boxes speak the client's language, their button too: a start-up refusal's, and the
// connection's when a fresh login loses its link.
TEST(WaitsAndBoxes, TheBoxesButtonReadsChinese) {
  const std::string folder = app::testing::TestDataFolder();
  struct Case {
    const char* name;
    std::string line;
    std::string text;
  };
  for (const Case& c : {Case{"start-up refusal", "   ", "本游戏需从游戏大厅中启动！"},
                        Case{"connection lost", kLine, "连接服务器失败，请检查您的网络！"}}) {
    SCOPED_TRACE(c.name);
    BoxShell shell(folder);
    TableClient t(c.line, &shell, folder);
    if (t.seated) {
      ASSERT_TRUE(flow_test::HallsLoginOut(t));
      t.socket.PeerClose();
      t.Run(100);
    }
    QCoreApplication::processEvents();
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), c.text);
    EXPECT_EQ(box->button(QMessageBox::Ok)->text().toStdString(), "确定");
    box->button(QMessageBox::Ok)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace waits_and_boxes_test
