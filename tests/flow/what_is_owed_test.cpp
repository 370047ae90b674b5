// What the client owes the hall, the server and the player when a second event comes while it
// waits, on the whole client: the answer and the wait of a leave that another leave follows, the
// seats and the boxes that belong to one table or one login, the dialogs of a table already left
// and the props' save. Only what the hall, the server and the player see is looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/records.h"
#include "hand/hand_records.h"
#include "session/records.h"
#include "tests/flow/leaves_and_boxes.h"

namespace what_is_owed_test {
namespace {

using app::testing::kLine;
using app::testing::kOwnSeat;
using app::testing::kPluginLine;
using app::testing::kProxyLine;
using app::testing::Tagged;
using flow_test::AnyLeaveRecord;
using flow_test::BoxesAnsweredAtEnd;
using flow_test::BoxShell;
using flow_test::kExitConfirm;
using flow_test::kHallLeave;
using flow_test::kHallReconnect;
using flow_test::kHallsLeave;
using flow_test::kHallStatus;
using flow_test::HallsLoginOut;
using flow_test::Leave;
using flow_test::OpenBox;
using flow_test::Posted;
using flow_test::SentOn;
using flow_test::TableClient;
using session::Record;

constexpr const char* kTimeOutText = "连接服务器失败，请检查您的网络！";
constexpr uint32_t kLoginTimeOutMs = 30000;

const Leave kHallsStatus{"the hall's 771 outside a hand",
                         [](TableClient& t) { t.hall.Deliver(kHallStatus); }};

// A second leave comes 0.1 s into the first one's wait for its record (0.4 s, 0.8 s after an
// accepted relogin). The first leave's record is the only one, the socket closes only once that
// wait has run out, and each 771 of the hall is answered once (1024), whichever leave comes last.
TEST(WhatIsOwed, ALeaveInsideAnothersWaitKeepsTheWaitAndTheAnswerOwed) {
  const struct {
    const Leave* first;
    const Leave* second;  // none: the leave alone
    bool relogged;        // after an accepted relogin
  } cases[] = {
      // clang-format off
      {&kExitConfirm, nullptr, false},
      {&kHallsStatus, nullptr, false},
      {&kHallsLeave, nullptr, true},
      {&kExitConfirm, &kExitConfirm, false},
      {&kExitConfirm, &kHallsLeave, false},
      {&kHallsLeave, &kExitConfirm, false},
      {&kHallsStatus, &kHallsStatus, false},
      {&kHallsStatus, &kHallsLeave, false},
      {&kHallsStatus, &kExitConfirm, false},
      {&kExitConfirm, &kHallsLeave, true},
      // clang-format on
  };
  constexpr uint32_t kSecondAfterMs = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first->name) + (c.second ? ", then " : "") +
                 (c.second ? c.second->name : "") + (c.relogged ? ", after a relogin" : ""));
    TableClient t;
    ASSERT_TRUE(t.seated);
    if (c.relogged) {
      t.socket.PeerClose();
      ASSERT_TRUE(t.ReloginAccepted());
    }
    const uint32_t waitMs = c.relogged ? 800 : 400;
    const size_t posted = t.hall.posted.size();
    const int closes = t.socket.closeCount;
    const uint32_t leaveAt = t.clock.TickMs();
    c.first->start(t);
    t.Take();
    ASSERT_TRUE(AnyLeaveRecord(t)) << "the leave record did not go out at once";
    bool again = false;
    std::optional<uint32_t> closedAfter;  // ms after the leave record
    t.watch = [&] {
      const uint32_t since = t.clock.TickMs() - leaveAt;
      if (c.second && !again && since >= kSecondAfterMs) {
        again = true;
        c.second->start(t);
      }
      if (!closedAfter && t.socket.closeCount > closes) closedAfter = since;
    };
    t.Run(3000);
    t.watch = nullptr;
    if (c.second) {
      ASSERT_TRUE(again);
    }
    if (!closedAfter) {
      ADD_FAILURE() << "the socket was never closed";
    } else {
      EXPECT_GE(*closedAfter, waitMs)
          << "the socket closed " << *closedAfter
          << " ms after the leave record, before the record's " << waitMs << " ms had passed";
    }
    const size_t leaves = t.Find([](const Record& r) { return session::IsLeaveRecord(r); }).size();
    EXPECT_EQ(leaves, 1u) << "the server got " << leaves << " leave records";
    const size_t statuses = (c.first == &kHallsStatus) + (c.second == &kHallsStatus);
    EXPECT_EQ(Posted(t, kHallLeave, posted), statuses)
        << "the hall asked 771 " << statuses << " times and got " << Posted(t, kHallLeave, posted)
        << " answers (1024)";
  }
}

// The own seat and one new player, as the server seats a table the player comes to anew.
void NewTableSeated(TableClient& t) {
  t.socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
  t.socket.Deliver(app::testing::Player(kOwnSeat, "玩家", "player1"));
  t.socket.Deliver(app::testing::Player(dispatch_test::kSeat1, "来客", "guest7"));
  t.Run(1000);
}

// The two seats across and left of the own (north, west) declared ready and shown with a VIP
// badge, as the server's information on them says.
void ReadyVipsOpposite(TableClient& t) {
  for (int i : {2, 3}) {
    dispatch::PlayerInfo info = app::testing::PlayerAt(
        app::testing::kSeats[i], app::testing::kNames[i], app::testing::kAccounts[i]);
    info.ready = true;
    info.detail.vip = 3;
    t.Receive(Tagged(dispatch::WritePlayerInfo(info)));
  }
}

bool Shows(platform::Control* c) { return c && c->Visible(); }
std::string NameAt(TableClient& t, int seat) {
  const platform::Label* name = t.ui().Nid.Find(seat);
  return name ? name->Caption() : "";
}

// The hall's 22 comes inside a leave's wait, the new login is answered, and the new table seats
// the own player and one other. The seats it leaves empty are empty: no name, no ready mark, no
// VIP badge; no player of the old table shows on any seat.
TEST(WhatIsOwed, TheOldTablesPlayersDoNotSitAtTheNextOne) {
  for (const Leave* leave : {&kHallsLeave, &kExitConfirm}) {
    SCOPED_TRACE(leave->name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    ReadyVipsOpposite(t);
    ASSERT_TRUE(Shows(t.ui().OK.Find(2)) && Shows(t.ui().img_vip.Find(2)));
    const uint32_t leaveAt = t.clock.TickMs();
    leave->start(t);
    t.Take();
    ASSERT_TRUE(AnyLeaveRecord(t));
    ASSERT_TRUE(t.RunUntil([&] { return t.clock.TickMs() - leaveAt >= 100; }, 200));
    ASSERT_TRUE(HallsLoginOut(t)) << "no login on the hall's connection";
    NewTableSeated(t);
    EXPECT_NE(NameAt(t, 1).find("来客"), std::string::npos) << "the new player is not seated";
    std::string old;  // what of the old table's players shows
    for (int s = 0; s < 4; ++s) {
      const std::string& player = t.client.cards.custom[static_cast<size_t>(s)].name;
      for (int p = 1; p < 4; ++p) {
        if (NameAt(t, s).find(app::testing::kNames[p]) != std::string::npos ||
            player == app::testing::kAccounts[p]) {
          old += "[seat " + std::to_string(s) + ": " + NameAt(t, s) + " " + player + "] ";
        }
      }
    }
    for (int s : {2, 3}) {
      if (Shows(t.ui().OK.Find(s))) old += "[seat " + std::to_string(s) + ": ready mark] ";
      if (Shows(t.ui().img_vip.Find(s))) old += "[seat " + std::to_string(s) + ": VIP badge] ";
      EXPECT_EQ(NameAt(t, s) + t.client.cards.custom[static_cast<size_t>(s)].name, "")
          << "seat " << s << ", empty at the new table, is not empty";
    }
    EXPECT_EQ(old, "") << "the old table's players show at the new table";
  }
}

// The hall's 22 at the table, without a leave, reconnects to the same table: its seats stay as
// they are until the seating records say otherwise.
TEST(WhatIsOwed, TheHallsReconnectAtTheTableKeepsItsSeatsUntilTheSeatingRecords) {
  TableClient t;
  ASSERT_TRUE(t.seated);
  ReadyVipsOpposite(t);
  ASSERT_TRUE(HallsLoginOut(t));
  t.socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
  t.Run(1000);
  for (int s = 1; s < 4; ++s) {
    EXPECT_NE(NameAt(t, s).find(app::testing::kNames[s]), std::string::npos)
        << "seat " << s << " emptied before any seating record: \"" << NameAt(t, s) << "\"";
    EXPECT_EQ(t.client.cards.custom[static_cast<size_t>(s)].name, app::testing::kAccounts[s]);
  }
  t.LoginAnswered();
  EXPECT_TRUE(t.Seated());
}

// At the table on the real message boxes: the hall's 22, its login unanswered until the
// time-out's box shows.
struct LoginTimedOut {
  LoginTimedOut() : shell(folder), t(kLine, &shell, folder) {}
  // The box shows, with its text.
  bool Boxed() {
    if (!t.seated) return false;
    t.hall.Deliver(kHallReconnect);
    return t.RunUntil([] { return OpenBox() != nullptr; }, kLoginTimeOutMs + 5000) &&
           OpenBox()->text().toStdString() == kTimeOutText;
  }

  const std::string folder = app::testing::TestDataFolder();
  BoxShell shell;
  TableClient t;
  const BoxesAnsweredAtEnd leftOpen;
};

// The hall's 22, its login unanswered 30 s: the time-out's box shows, modal to the program. The
// box goes once its login is over: the client reset behind the hall's 1024, or the hall's next
// 22 with its login answered. Left open, it would block every click on the new table.
TEST(WhatIsOwed, TheLoginTimeOutsBoxGoesWithItsLogin) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> then;
  } cases[] = {
      {"the hall's 1024",
       [](TableClient& t) {
         t.hall.Deliver(kHallLeave);
         t.Run(1000);
       }},
      {"the hall's 22, its login answered",
       [](TableClient& t) {
         ASSERT_TRUE(HallsLoginOut(t));
         t.LoginAnswered();
         EXPECT_TRUE(t.Seated());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoginTimedOut s;
    ASSERT_TRUE(s.Boxed()) << "no time-out box for the login unanswered";
    c.then(s.t);
    QCoreApplication::processEvents();
    const QMessageBox* box = OpenBox();
    EXPECT_EQ(box, nullptr) << "the box \"" << (box ? box->text().toStdString() : "")
                            << "\" of a login that is over is still on the screen, modal to the "
                               "program";
  }
}

// Nothing after the time-out's box: it stays until the player answers it, and its answer tells
// the hall (22) and resets the client, which closes the socket and empties the seats.
TEST(WhatIsOwed, TheLoginTimeOutsBoxStaysUntilAnsweredAndItsAnswerResets) {
  LoginTimedOut s;
  ASSERT_TRUE(s.Boxed());
  TableClient& t = s.t;
  t.Run(5000);
  QCoreApplication::processEvents();
  QMessageBox* box = OpenBox();
  ASSERT_NE(box, nullptr) << "the box closed without an answer";
  EXPECT_EQ(box->text().toStdString(), kTimeOutText);
  const size_t posted = t.hall.posted.size();
  const int closes = t.socket.closeCount;
  box->button(QMessageBox::Ok)->click();
  QCoreApplication::processEvents();
  t.Run(500);
  EXPECT_EQ(Posted(t, kHallReconnect, posted), 1u) << "the hall was not told";
  EXPECT_GT(t.socket.closeCount, closes) << "the answer did not close the socket";
  EXPECT_EQ(NameAt(t, 1), "") << "the answer did not empty the seats";
}

// At the table through a proxy, the hall's 22: the proxy takes the connection, then refuses. Its
// one box shows; no login went out, so none times out: 35 s on there is still only that box, and
// the client neither resets itself (the seats stay) nor asks the hall for a reconnect (22).
TEST(WhatIsOwed, AProxyRefusalAtTheHallsReconnectShowsItsBoxAlone) {
  const struct {
    const char* name;
    int methodRefusals;
    int connectRefusals;
    std::vector<std::string> boxes;  // "title: text"
  } cases[] = {
      {"the proxy refuses the methods", 1, 0, {": 请求代理失败！"}},
      {"the proxy refuses the CONNECT", 0, 1, {": 通过代理连接主站失败！"}},
      {"the proxy goes through, the login is answered", 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t(kProxyLine);
    ASSERT_TRUE(t.seated);
    const size_t posted = t.hall.posted.size();
    t.proxy->methodRefusals = c.methodRefusals;
    t.proxy->connectRefusals = c.connectRefusals;
    t.hall.Deliver(kHallReconnect);
    if (c.boxes.empty()) {
      ASSERT_TRUE(
          t.RunUntil([&] { return SentOn(t, session::kCmdLogin, t.socket.connectCount); }, 2000));
      t.LoginAnswered();
    }
    t.Run(35000);
    std::string shown;
    for (const std::string& b : t.shell.boxes) shown += "[" + b + "] ";
    EXPECT_EQ(t.shell.boxes, c.boxes) << "the boxes shown: " << shown;
    EXPECT_EQ(Posted(t, kHallReconnect, posted), 0u)
        << "the client asked the hall for a reconnect (22) after the boxes " << shown;
    EXPECT_TRUE(t.Seated()) << "the client reset itself (its seats emptied) after the boxes "
                            << shown;
  }
}

// The time-out of a login counts from the hall's 22 that asked for it, whatever came before: an
// earlier 22 whose login is unanswered, a leave or a kick while a login was unanswered. No box
// and no close of the new connection before 30 s, then the box once 30 s have passed since the
// login went out.
TEST(WhatIsOwed, EveryLoginTimesOutThirtySecondsAfterItsOwn22) {
  const auto unansweredThen = [](std::function<void(TableClient&)> leave) {
    return [leave](TableClient& t) {
      ASSERT_TRUE(HallsLoginOut(t));
      t.Run(5000);
      leave(t);
      t.Run(60000);
    };
  };
  const struct {
    const char* name;
    std::function<void(TableClient&)> before;  // what comes before the hall's 22
  } cases[] = {
      {"the 22 alone", [](TableClient&) {}},
      {"a 22 whose login is unanswered, 20 s before",
       [](TableClient& t) {
         ASSERT_TRUE(HallsLoginOut(t));
         t.Run(20000);
       }},
      {"the hall's 1024 while a login was unanswered, a minute before",
       unansweredThen([](TableClient& t) { t.hall.Deliver(kHallLeave); })},
      {"the exit dialog's confirm while a login was unanswered, a minute before",
       unansweredThen([](TableClient& t) { ASSERT_TRUE(t.ConfirmExit()); })},
      {"a kick while a login was unanswered, a minute before", unansweredThen([](TableClient& t) {
         t.socket.Deliver(Tagged(dispatch::WriteKick("再见")));
       })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    c.before(t);
    ASSERT_TRUE(t.shell.boxes.empty()) << "a box before the 22: " << t.shell.boxes[0];
    const uint32_t hallAt = t.clock.TickMs();
    t.hall.Deliver(kHallReconnect);
    const int link = t.socket.connectCount;
    const int closes = t.socket.closeCount;  // the 22 closed the connection before
    std::optional<uint32_t> loginAt, boxAt, closedAt;
    t.watch = [&] {
      const uint32_t now = t.clock.TickMs();
      if (!loginAt && SentOn(t, session::kCmdLogin, link)) loginAt = now;
      if (!boxAt && !t.shell.boxes.empty()) boxAt = now;
      if (!closedAt && t.socket.closeCount > closes) closedAt = now;
    };
    t.Run(kLoginTimeOutMs + 2000);
    t.watch = nullptr;
    if (!boxAt) {
      ADD_FAILURE() << "the login unanswered 30 s showed no box";
      continue;
    }
    EXPECT_GE(*boxAt - hallAt, kLoginTimeOutMs)
        << "the login time-out's box came " << *boxAt - hallAt << " ms after the hall's 22";
    if (!loginAt) {
      ADD_FAILURE() << "no login went out on the hall's connection before the box";
    } else {
      EXPECT_LE(*boxAt - *loginAt, kLoginTimeOutMs + 100)
          << "the box came " << *boxAt - *loginAt << " ms after the login went out";
    }
    if (closedAt) {
      EXPECT_GE(*closedAt - hallAt, kLoginTimeOutMs)
          << "the hall's new connection closed " << *closedAt - hallAt << " ms after the 22";
    }
  }
}

// A kick shows the game-over dialog (and leaves an exit dialog the player had opened); the hall's
// 22 opens a new connection, and before its login is answered the player answers the old table's
// dialog. The new connection stays, and its login's answer seats the player.
TEST(WhatIsOwed, TheOldTablesDialogsLeaveTheHallsNewConnectionAlone) {
  const struct {
    const char* name;
    bool exitOpen;  // the player opened the exit dialog before the kick
    std::function<void(TableClient&)> answer;
  } cases[] = {
      {"the game-over dialog's OK", false, [](TableClient& t) { t.dialogs().okButton()->Click(); }},
      {"the game-over dialog's Cancel, then the start button", false,
       [](TableClient& t) {
         t.dialogs().otherCancelButton()->Click();
         QCoreApplication::processEvents();
         t.Run(200);
         t.PressStart();
       }},
      {"the exit dialog's confirm", true,
       [](TableClient& t) { t.dialogs().confirmButton()->Click(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    if (c.exitOpen) t.ui().AnNiu[8].Click();
    t.Receive(Tagged(dispatch::WriteKick("再见")), 3000);
    ASSERT_TRUE(t.dialogs().otherExitForm() && t.dialogs().otherExitForm()->Visible());
    if (c.exitOpen) {
      ASSERT_TRUE(t.dialogs().exitForm() && t.dialogs().exitForm()->Visible());
    }
    ASSERT_TRUE(HallsLoginOut(t));
    const int link = t.socket.connectCount;
    const int closes = t.socket.closeCount;
    const size_t from = t.log.size();
    c.answer(t);
    QCoreApplication::processEvents();
    t.Run(1000);
    EXPECT_EQ(t.socket.closeCount, closes)
        << "the kicked table's dialog closed the connection the hall's 22 opened";
    EXPECT_EQ(t.socket.State(), platform::Socket::kConnected);
    EXPECT_EQ(t.socket.connectCount, link);
    EXPECT_TRUE(t.Find([](const Record& r) { return session::IsLeaveRecord(r); }, from).empty())
        << "a leave record went out on the hall's new connection";
    t.LoginAnswered();
    EXPECT_TRUE(t.Seated()) << "the new login's answer did not seat the player";
  }
}

// The kick's dialog answered OK without a reconnect: the client resets behind the hall, the seats
// emptied and no connection opened.
TEST(WhatIsOwed, TheGameOverDialogsOkResetsTheClient) {
  TableClient t;
  ASSERT_TRUE(t.seated);
  t.Receive(Tagged(dispatch::WriteKick("再见")), 3000);
  ASSERT_NE(t.dialogs().okButton(), nullptr);
  const int links = t.socket.connectCount;
  t.dialogs().okButton()->Click();
  QCoreApplication::processEvents();
  t.Run(1000);
  EXPECT_EQ(t.socket.State(), platform::Socket::kClosed);
  EXPECT_EQ(t.socket.connectCount, links);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(NameAt(t, s), "") << "seat " << s;
}

// With the props plug-in running, the exit dialog's confirm asks it to save the props, and it
// queues the save for the server. The save goes out before the leave record, on its connection,
// also when the confirm comes inside a wait of the hand that runs within the main loop's step.
TEST(WhatIsOwed, ThePropsSaveGoesOutBeforeTheLeaveRecord) {
  const auto dealt = [](TableClient& t) {
    t.Receive(app::testing::DealRecordOf(dispatch_test::kHand, 2, kOwnSeat), 3000);
  };
  const struct {
    const char* name;
    std::function<void(TableClient&)> before;
    std::optional<Record> wait;  // the record whose handling waits; none: the confirm at once
  } cases[] = {
      {"between hands", [](TableClient&) {}, std::nullopt},
      {"the deal's flights", [](TableClient&) {},
       app::testing::DealRecordOf(dispatch_test::kHand, 2, kOwnSeat)},
      {"the resisted tribute's pause", dealt,
       Tagged(hand::WriteTributePhase({hand::kTributeKindResistOne, dispatch_test::kSeat1, 0}))},
      {"the tribute exchange's pause", dealt,
       dispatch_test::Shown(dispatch_test::kSeat1, 13, 1, 1, dispatch_test::kSeat1, kOwnSeat)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t(kPluginLine);
    ASSERT_TRUE(t.seated);
    ASSERT_GT(t.client.economy.PropState, 0);
    t.plugin.saveRequest = economy_test::PropsSave();
    c.before(t);
    const size_t from = t.log.size();
    if (c.wait) {
      bool confirmed = false;
      const int pumps = t.clock.pumpCount;
      t.watch = [&] {
        if (confirmed || t.clock.pumpCount == pumps) return;  // not yet inside the wait
        confirmed = true;
        ASSERT_TRUE(t.ConfirmExit());
      };
      t.socket.Deliver(*c.wait);
      t.Run(3000);
      t.watch = nullptr;
      ASSERT_TRUE(confirmed) << "the hand did not wait";
    } else {
      ASSERT_TRUE(t.ConfirmExit());
      t.Run(3000);
    }
    ASSERT_FALSE(t.plugin.CallsOf("UpdataMyProp").empty()) << "the plug-in was not asked to save";
    const std::vector<size_t> leaves =
        t.Find([](const Record& r) { return session::IsLeaveRecord(r); }, from);
    ASSERT_EQ(leaves.size(), 1u);
    const std::vector<size_t> saves = t.Find(session::kCmdPlugin, from);
    if (saves.empty()) {
      ADD_FAILURE() << "the props' save never reached the server; records on the leave's "
                       "connection: "
                    << flow_test::CommandsOn(t, t.log[leaves[0]].link);
      continue;
    }
    EXPECT_LT(saves[0], leaves[0]) << "the props' save went out after the leave record";
    EXPECT_EQ(t.log[saves[0]].link, t.log[leaves[0]].link);
  }
}

// Between hands the player confirms the exit, then presses the start button inside the leave
// record's wait, the socket still open. The leave's later steps come after that wait, as the
// table is left: the client ends up not ready, so the next table readies it anew.
TEST(WhatIsOwed, TheLeavesStepsAfterItsRecordComeAfterItsWait) {
  for (const bool press : {false, true}) {
    SCOPED_TRACE(press ? "the start button inside the wait" : "nothing inside the wait");
    TableClient t;
    ASSERT_TRUE(t.seated);
    t.HandOver();
    t.Run(500);
    ASSERT_TRUE(t.ConfirmExit());
    t.Run(100);
    ASSERT_TRUE(AnyLeaveRecord(t));
    if (press) t.PressStart();
    t.Run(1500);
    EXPECT_FALSE(t.client.session.cd.readyDone) << "still ready after leaving the table";
  }
}

// The hall's status query (771) between hands is answered "online" (1126) only while a login is
// under way on a connection that stands, or on the link of an accepted login that the
// reconnection takes up again; once a connection carrying a fresh login has ended, the client
// leaves, resets and answers 1024.
TEST(WhatIsOwed, TheStatusQueryAfterAConnectionEnds) {
  const struct {
    const char* name;
    const std::string& line;
    std::function<void(TableClient&)> end;
    int32_t answer;
  } cases[] = {
      {"a 22's login unanswered, its connection lost", kLine,
       [](TableClient& t) {
         ASSERT_TRUE(HallsLoginOut(t));
         t.socket.PeerClose();
       },
       1024},
      {"a 22's login unanswered, then a kick", kLine,
       [](TableClient& t) {
         ASSERT_TRUE(HallsLoginOut(t));
         t.Receive(Tagged(dispatch::WriteKick("再见")), 3000);
       },
       1024},
      {"the proxy refusing the 22's connection", kProxyLine,
       [](TableClient& t) {
         t.proxy->methodRefusals = 1;
         t.hall.Deliver(kHallReconnect);
       },
       1024},
      {"a 22's login unanswered (control)", kLine,
       [](TableClient& t) { ASSERT_TRUE(HallsLoginOut(t)); }, 1126},
      {"an accepted relogin's link lost again: the reconnection goes on", kLine,
       [](TableClient& t) {
         t.socket.PeerClose();
         ASSERT_TRUE(t.ReloginAccepted());
         t.socket.connectAtOnce = false;
         t.socket.PeerClose();
       },
       1126},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t(c.line);
    ASSERT_TRUE(t.seated);
    c.end(t);
    t.Run(500);
    const size_t posted = t.hall.posted.size();
    t.hall.Deliver(kHallStatus);
    t.Run(1500);
    EXPECT_EQ(Posted(t, c.answer, posted), 1u);
    EXPECT_EQ(Posted(t, c.answer == 1024 ? 1126 : 1024, posted), 0u);
  }
}

}  // namespace
}  // namespace what_is_owed_test
