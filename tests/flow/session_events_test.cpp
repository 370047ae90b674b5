// The session's pending work across its events on the whole client: what waits to be sent, the
// reconnection's attempts, a timed ready, the results held for the props plug-in and an armed
// restart, met by a lost link, a relogin, the hall's messages, a kick and leaving. Records are
// read off the fake socket with the connection they went out on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <optional>

#include "session/records.h"
#include "social/chat_record.h"
#include "table/controls.h"
#include "tests/flow/leaves_and_boxes.h"
#include "tests/flow/table_client.h"

namespace session_events_test {
namespace {

using app::testing::kLine;
using app::testing::kPluginLine;
using app::testing::ResultsOf;
using app::testing::Tagged;
using flow_test::kEnter;
using flow_test::kHallLeave;
using flow_test::kHallReconnect;
using flow_test::kHallStatus;
using flow_test::TableClient;
using session::Record;

bool IsReady(const Record& r) {
  return r[session::kCmdOffset] == session::kCmdReadyOrLeave && r[15] == 1;
}

bool IsBet(const Record& r, int32_t value) {
  return session::IsBetRecord(r) && session::ReadLe32(r, 21) == static_cast<uint32_t>(value);
}

// What the player sends while the link is down waits for the relogin: once it is accepted, it
// goes out once, on the new link, after the relogin and its reply.
TEST(SessionEvents, WhatIsQueuedWhileTheLinkIsDownGoesOutOnceAfterTheRelogin) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> before;  // the link still up
    std::function<void(TableClient&)> down;    // from the moment it drops
    std::function<bool(const Record&)> sent;
  } cases[] = {
      {"the continue button's ready, queued 2 s after the press",
       [](TableClient& t) {
         t.HandOver();
         t.Run(5000);
         t.PressStart();
         t.Run(1500);
       },
       [](TableClient&) {}, IsReady},
      {"the start button's ready, queued 2 s after the press",
       [](TableClient& t) {
         t.PressStart();
         t.Run(1500);
       },
       [](TableClient&) {}, IsReady},
      {"a chat line entered before the loss is noticed", [](TableClient&) {},
       [](TableClient& t) {
         t.ui().Chat.SetText("还在吗");
         int key = kEnter;
         t.ui().Chat.KeyPress(key);
       },
       [](const Record& r) { return r[session::kCmdOffset] == session::kCmdChat; }},
      {"a bet confirmed while the link is down",
       [](TableClient& t) { t.Receive(flow_test::CigarettesOwned(50)); },
       [](TableClient& t) {
         t.Run(1000);
         economy::BetBarControls& bar = t.client.economyModule->bar;
         bar.Txt_chip.SetText("6");
         bar.Img_chip_bt.Click();
       },
       [](const Record& r) { return IsBet(r, 6); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    c.before(t);
    ASSERT_TRUE(t.Find(c.sent).empty());
    t.socket.PeerClose();
    c.down(t);
    const std::optional<size_t> reply = t.ReloginAccepted();
    ASSERT_TRUE(reply);
    t.Run(5000);
    const size_t relogin = t.Find(session::kCmdRelogin).front();
    const std::vector<size_t> sent = t.Find(c.sent);
    EXPECT_EQ(sent.size(), 1u);
    if (sent.empty()) continue;
    EXPECT_GE(sent[0], *reply);
    EXPECT_EQ(t.log[sent[0]].link, t.log[relogin].link);
  }
}

// The hall's reconnect is a fresh login on one new connection, however long it takes to stand:
// neither a reconnection under way nor the watch on the old link turns it into a relogin.
TEST(SessionEvents, TheHallsReconnectOpensOneLinkAndLogsInAfresh) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> before;
  } cases[] = {
      {"logged in", [](TableClient&) {}},
      {"while the reconnection retries",
       [](TableClient& t) {
         t.socket.PeerClose();
         t.Run(3500);  // the first attempt is connecting
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    t.socket.connectAtOnce = false;
    c.before(t);
    const int links = t.socket.connectCount;
    const size_t from = t.log.size();
    t.hall.Deliver(kHallReconnect);
    t.Run(4000);
    t.socket.state = platform::Socket::kConnected;  // the new link stands at last
    t.Run(500);
    EXPECT_EQ(t.socket.connectCount, links + 1);
    ASSERT_LT(from, t.log.size());
    EXPECT_EQ(t.log[from].cmd(), session::kCmdLogin);
    EXPECT_EQ(t.log[from].link, t.socket.connectCount);
  }
}

// Once the player has left, no game connection opens: not when the link was lost, nor when
// the relogin was accepted moments before.
TEST(SessionEvents, NoGameConnectionOpensAfterThePlayerLeft) {
  enum class Moment { kLinkLost, kJustRelogged };
  const struct {
    const char* name;
    Moment moment;
    std::optional<Record> withLoss;  // arrives as the link drops
    std::function<void(TableClient&)> leave;
  } cases[] = {
      {"the exit dialog's confirm, the link lost",
       Moment::kLinkLost,
       {},
       [](TableClient& t) { ASSERT_TRUE(t.ConfirmExit()); }},
      {"the hall's leave, the link lost",
       Moment::kLinkLost,
       {},
       [](TableClient& t) { t.hall.Deliver(kHallLeave); }},
      {"the hall's status query outside a hand, the link lost",
       Moment::kLinkLost,
       {},
       [](TableClient& t) { t.hall.Deliver(kHallStatus); }},
      {"a kick's OK, the kick arriving as the link drops", Moment::kLinkLost,
       Tagged(dispatch::WriteKick("再见")),
       [](TableClient& t) {
         ASSERT_NE(t.dialogs().okButton(), nullptr);
         t.dialogs().okButton()->Click();
         QCoreApplication::processEvents();
       }},
      {"the exit dialog's confirm just after a relogin",
       Moment::kJustRelogged,
       {},
       [](TableClient& t) { ASSERT_TRUE(t.ConfirmExit()); }},
      {"the hall's leave just after a relogin",
       Moment::kJustRelogged,
       {},
       [](TableClient& t) { t.hall.Deliver(kHallLeave); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    if (c.withLoss) t.socket.Deliver(*c.withLoss);
    t.socket.PeerClose();
    t.Run(200);
    if (c.moment == Moment::kJustRelogged) {
      ASSERT_TRUE(t.ReloginAccepted());
    }
    const int links = t.socket.connectCount;
    c.leave(t);
    t.Run(10000);
    EXPECT_EQ(t.socket.connectCount, links);
  }
}

// The ready the continue button timed belongs to its table: after the hall's reconnect none
// goes out at the next table until the player readies there.
TEST(SessionEvents, TheContinueButtonsReadyStaysWithItsTable) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> end;
  } cases[] = {
      {"the hall's reconnect a second after the press",
       [](TableClient& t) {
         t.Run(1000);
         t.hall.Deliver(kHallReconnect);
       }},
      {"a kick, its dialog left open, then the hall's reconnect",
       [](TableClient& t) {
         t.Receive(Tagged(dispatch::WriteKick("再见")), 500);
         t.hall.Deliver(kHallReconnect);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    t.HandOver();
    t.Run(5000);
    t.PressStart();
    const size_t from = t.log.size();
    c.end(t);
    t.Run(400);
    t.LoginAnswered();
    ASSERT_TRUE(t.Seated());
    t.Run(20000);
    EXPECT_TRUE(t.Find(IsReady, from).empty());
    t.PressStart();
    t.Run(5000);
    EXPECT_EQ(t.Find(IsReady, from).size(), 1u);
  }
}

// The results the props plug-in holds for its chest round belong to their table: when it
// answers only after the hall's reconnect and the new login, the new table shows no result,
// runs no ready countdown and sends no ready.
TEST(SessionEvents, ResultsHeldForThePluginStayWithTheirTable) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> end;
  } cases[] = {
      {"the hall's reconnect", [](TableClient& t) { t.hall.Deliver(kHallReconnect); }},
      {"a kick, its dialog left open, then the hall's reconnect",
       [](TableClient& t) {
         t.Receive(Tagged(dispatch::WriteKick("再见")), 500);
         t.hall.Deliver(kHallReconnect);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t(kPluginLine);
    ASSERT_TRUE(t.seated);
    ASSERT_EQ(t.client.economy.PropState, 2);  // the plug-in runs, with chests
    t.Receive(app::testing::DealRecordOf(dispatch_test::kHand, 2, app::testing::kOwnSeat), 3000);
    t.Receive(app::testing::Command(46));  // a chest round after this hand
    for (const Record& r : ResultsOf(100)) t.Receive(r);
    ASSERT_EQ(t.client.hand.handNo, 0);  // held for the plug-in's answer
    c.end(t);
    t.Run(400);
    t.LoginAnswered();
    ASSERT_TRUE(t.Seated());
    const size_t from = t.log.size();
    t.plugin.score.names[0] = "宝箱奖励00000255";
    t.plugin.score.values[0] = 100;
    t.plugin.scoreReady = 1;
    bool clockShown = false;
    for (int i = 0; i < 3000; ++i) {
      t.Run(10);
      clockShown |= t.ui().Shape2.Visible() || t.ui().imgNum.Visible();
    }
    EXPECT_EQ(t.client.hand.handNo, 0);
    EXPECT_TRUE(app::testing::ListRows(t.client.scoreWindows->Hero().Grade[0]).empty());
    EXPECT_FALSE(clockShown);
    EXPECT_TRUE(t.Find(IsReady, from).empty());
  }
}

// The hall's reconnect that arrives while a leave waits for its record to go out is the hall's
// last word: after the wait the client is connected, has logged in, and the reply seats it.
TEST(SessionEvents, TheHallsReconnectDuringALeavesWaitIsHonoured) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> leave;
  } cases[] = {
      {"the hall's leave", [](TableClient& t) { t.hall.Deliver(kHallLeave); }},
      {"the hall's status query outside a hand",
       [](TableClient& t) { t.hall.Deliver(kHallStatus); }},
      {"the exit dialog's confirm", [](TableClient& t) { ASSERT_TRUE(t.ConfirmExit()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    const size_t from = t.log.size();
    c.leave(t);
    t.Take();
    ASSERT_FALSE(t.Find([](const Record& r) { return session::IsLeaveRecord(r); }).empty());
    ASSERT_TRUE(t.client.flow->leaving.UnderWay());  // the leave waits for its record
    t.hall.Deliver(kHallReconnect);
    t.Run(500);
    EXPECT_EQ(t.socket.State(), platform::Socket::kConnected);
    size_t logins = 0;  // on the link that stands
    for (size_t at : t.Find(session::kCmdLogin, from))
      logins += t.log[at].link == t.socket.connectCount;
    EXPECT_EQ(logins, 1u);
    t.LoginAnswered();
    EXPECT_TRUE(t.Seated());
  }
}

// Cancelling the "game over" dialog arms a restart for the table it ended; after the hall's
// reconnect and a new login the start button readies the player at the new table, the link, the
// seats and the window kept.
TEST(SessionEvents, TheGameOverDialogsCancelLeavesTheNextTableAlone) {
  TableClient t;
  ASSERT_TRUE(t.seated);
  t.Receive(Tagged(dispatch::WriteKick("再见")), 3000);
  ASSERT_NE(t.dialogs().otherCancelButton(), nullptr);
  t.dialogs().otherCancelButton()->Click();
  QCoreApplication::processEvents();
  t.hall.Deliver(kHallReconnect);
  t.Run(400);
  t.LoginAnswered();
  ASSERT_TRUE(t.Seated());
  const int link = t.socket.connectCount;
  const int window = t.client.mainForm->WindowState();
  const size_t from = t.log.size();
  t.PressStart();
  t.Run(3000);
  const std::vector<size_t> readies = t.Find(IsReady, from);
  EXPECT_EQ(readies.size(), 1u);
  for (size_t at : readies) EXPECT_EQ(t.log[at].link, link);
  EXPECT_EQ(t.socket.State(), platform::Socket::kConnected);
  EXPECT_EQ(t.socket.connectCount, link);
  EXPECT_TRUE(t.Seated());
  EXPECT_EQ(t.client.mainForm->WindowState(), window);
}

// An emoticon goes with the table it showed on. Shown just before the player leaves (a farewell)
// or the session at the table ends, it is still within its 3 s when the main loop that would end
// it stops with the table; the table's emptying takes it down, and the next table shows none. A
// kick pauses 2 s for the history and 2 s for the session's end, and the loop's tick that took it
// ends the emoticons due by then: minimised, the kick pauses only for the session's end, so its
// emoticons are still up when the loop stops, and the case checks that they are.
TEST(SessionEvents, AnEmoticonGoesWithItsTable) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> end;
  } cases[] = {
      {"the hall's leave", [](TableClient& t) { t.hall.Deliver(kHallLeave); }},
      {"the exit dialog's confirm", [](TableClient& t) { ASSERT_TRUE(t.ConfirmExit()); }},
      {"a kick while minimised, its dialog left open until the hall's reconnect",
       [](TableClient& t) {
         t.client.mainForm->SetWindowState(1);
         t.Receive(Tagged(dispatch::WriteKick("再见")));
         EXPECT_GT(t.ui().ucAni_BBQS[0].FrameCount(), 0)
             << "the own seat's, up until the table goes";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    uikit::UcAniGif& own = t.ui().ucAni_BBQS[0];
    uikit::UcAniGif& west = t.ui().ucAni_BBQS[3];
    t.Receive(Tagged(social::WriteChatRecord({2, social::kChatEmoticon, 0, 18, "", "bot3", 0, 0})));
    t.client.dispatch.Detail[0].gold = 1000;  // enough for an emoticon of one's own
    t.ui().imgword1.Click();
    t.client.chat->frmBiaoqing.ucAni_DBQ(2).Click();  // the player's farewell
    t.Run(500);
    ASSERT_GT(own.FrameCount(), 0);
    ASSERT_GT(west.FrameCount(), 0);
    c.end(t);
    t.Run(1000);
    t.hall.Deliver(kHallReconnect);
    t.Run(400);
    t.LoginAnswered();
    ASSERT_TRUE(t.Seated());
    t.Run(5000);
    EXPECT_EQ(own.FrameCount(), 0);
    EXPECT_EQ(west.FrameCount(), 0);
  }
}
}  // namespace
}  // namespace session_events_test
