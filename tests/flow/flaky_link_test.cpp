// What a player on a flaky link meets, on the whole client: a fresh login whose connection ends
// before its answer, a relogin answered late or never, the exit while a relogin awaits its
// answer, and the chat button's blink over a table that is gone. Each wait ends visibly, and ends
// only what failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/records.h"
#include "flow/reconnect.h"
#include "social/chat_record.h"
#include "tests/flow/leaves_and_boxes.h"

namespace flaky_link_test {
namespace {

using app::testing::kLine;
using app::testing::kPluginLine;
using app::testing::kProxyLine;
using app::testing::Tagged;
using flow_test::kHallReconnect;
using flow_test::kHallStatus;
using flow_test::HallsLoginOut;
using flow_test::LostAndBack;
using flow_test::Posted;
using flow_test::SentOn;
using flow_test::TableClient;
using session::Record;

constexpr const char* kLoginFailedBox = "警告: 连接服务器失败，请检查您的网络！";
constexpr uint32_t kLoginTimeOutMs = 30000;

size_t Count(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

// The main loop's wakes over `ms`, by what woke it: "main loop: send queue x1142; ...".
std::string WakesOver(TableClient& t, uint32_t ms, size_t* total) {
  std::vector<std::string> wakes;
  t.clock.SetWakeLog(
      [&](const std::string& line) { wakes.push_back(line.substr(line.find(' ') + 1)); });
  const uint32_t end = t.clock.TickMs() + ms;
  while (t.clock.TickMs() != end) {
    t.clock.Advance(std::min(t.clock.MsUntilNextDue().value_or(ms), end - t.clock.TickMs()));
    t.Take();
  }
  t.clock.SetWakeLog(nullptr);
  std::map<std::string, int> counts;
  for (const std::string& w : wakes) ++counts[w];
  std::string out;
  for (const auto& [w, n] : counts) out += w + " x" + std::to_string(n) + "; ";
  *total = wakes.size();
  return out;
}

// A seated client whose boxes wait for the player's answer.
struct BoxesWait {
  explicit BoxesWait(const std::string& line = kLine) : t(line, &shell) {
    shell.answerAtOnce = false;
  }
  flow::RecordingShell shell;
  TableClient t;
};

// A client started by the hall, its first login on its way and not answered.
struct Starting : app::testing::ClientOnFakes {
  explicit Starting(const std::string& line)
      : ClientOnFakes(app::testing::TestDataFolder() + (line == kProxyLine ? "_proxy" : "")) {
    shell.answerAtOnce = false;
    if (line == kProxyLine) proxy.emplace();
    started = Start(line);
    clock.Advance(300);
    Sent();  // the proxy answers its handshake; the login goes out behind it
  }
  bool started = false;
};

// The ways a fresh login goes out: at start-up or after the hall's 22, directly or through the
// proxy.
struct FreshLogin {
  const char* name;
  const std::string& line;
  bool afterHall22;
};
const FreshLogin kFreshLogins[] = {
    {"at start-up", kLine, false},
    {"at start-up, through the proxy", kProxyLine, false},
    {"after the hall's 22", kLine, true},
    {"after the hall's 22, through the proxy", kProxyLine, true},
};

// A fresh login's connect under way, not standing: at start-up, or seated and then the hall's 22.
bool FreshConnect(app::testing::ClientOnFakes& f, const std::string& line, bool afterHall22) {
  if (line == kProxyLine) f.proxy.emplace();
  if (afterHall22 && !f.SitDown(line)) return false;
  f.socket.connectAtOnce = false;
  if (!afterHall22) return f.Start(line);
  f.hall.Deliver(kHallReconnect);
  return true;
}

// The login (18) goes out; before the server answers, the connection ends. The player is told at
// once, in the login time-out's box; no reconnection starts (none before an accepted login), the
// main loop no longer looks the hall window up, and the box's answer tells the hall, resets the
// client and gives the hall its window. The control: the answer arrived just before the end, and
// the reconnection takes the accepted login's link up again.
TEST(FlakyLink, AFreshLoginLostBeforeItsAnswerTellsThePlayerAtOnce) {
  for (const FreshLogin& c : kFreshLogins) {
    SCOPED_TRACE(c.name);
    flow::RecordingShell shell;
    shell.answerAtOnce = false;
    std::unique_ptr<Starting> starting;
    std::unique_ptr<TableClient> seated;
    app::testing::ClientOnFakes* f = nullptr;
    if (c.afterHall22) {
      seated = std::make_unique<TableClient>(c.line, &shell);
      ASSERT_TRUE(seated->seated);
      seated->hall.Deliver(kHallReconnect);
      seated->Run(500);
      ASSERT_TRUE(SentOn(*seated, session::kCmdLogin, seated->socket.connectCount));
      f = seated.get();
    } else {
      starting = std::make_unique<Starting>(c.line);
      ASSERT_TRUE(starting->started);
      f = starting.get();
    }
    flow::RecordingShell& boxes = c.afterHall22 ? shell : f->shell;
    ASSERT_TRUE(boxes.boxes.empty());
    const int connects = f->socket.connectCount;

    f->socket.PeerClose();
    f->clock.Advance(100);
    EXPECT_EQ(boxes.boxes, std::vector<std::string>{kLoginFailedBox});
    EXPECT_FALSE(f->client.session.isOnline) << "the table still acts as online";
    const size_t finds = Count(f->hall.calls, "find");
    f->clock.Advance(10000);
    EXPECT_EQ(f->socket.connectCount, connects) << "a reconnection before an accepted login";
    EXPECT_EQ(Count(f->hall.calls, "find"), finds) << "the main loop still looks the hall up";
    EXPECT_EQ(boxes.OpenBoxes(), 1u) << "a second box";

    f->hall.posted.clear();
    boxes.Answer(0);
    f->clock.Advance(100);
    EXPECT_EQ(f->hall.posted, std::vector<int32_t>{kHallReconnect});
    EXPECT_EQ(f->hall.calls.back(), "restore");
    EXPECT_TRUE(f->client.cards.custom[0].name.empty()) << "the client was not reset";
    EXPECT_EQ(boxes.ends, 0);
  }
}

// The same on the real message box: it is on the screen, modal to the program, as soon as the
// 22's login loses its connection; its OK tells the hall and empties the table.
TEST(FlakyLink, AFreshLoginLostShowsTheRealBoxAtOnce) {
  const std::string folder = app::testing::TestDataFolder();
  flow_test::BoxShell shell(folder);
  TableClient t(kLine, &shell, folder);
  const flow_test::BoxesAnsweredAtEnd leftOpen;
  ASSERT_TRUE(t.seated);
  ASSERT_TRUE(HallsLoginOut(t));
  t.socket.PeerClose();
  t.Run(100);
  QCoreApplication::processEvents();
  QMessageBox* box = flow_test::OpenBox();
  ASSERT_NE(box, nullptr) << "no box for the login lost";
  EXPECT_EQ("警告: " + box->text().toStdString(), kLoginFailedBox);
  const size_t posted = t.hall.posted.size();
  box->button(QMessageBox::Ok)->click();
  QCoreApplication::processEvents();
  t.Run(500);
  EXPECT_EQ(Posted(t, kHallReconnect, posted), 1u) << "the hall was not told";
  EXPECT_TRUE(t.client.cards.custom[1].name.empty()) << "the table was not emptied";
  EXPECT_EQ(shell.ends, 0);
}

TEST(FlakyLink, ALoginAnsweredJustBeforeItsConnectionEndsIsReconnected) {
  BoxesWait s;
  TableClient& t = s.t;
  flow::RecordingShell& shell = s.shell;
  ASSERT_TRUE(t.seated);
  t.hall.Deliver(kHallReconnect);
  t.Run(500);
  t.socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
  t.socket.connectAtOnce = false;
  t.socket.PeerClose();  // in the same tick: the answer still waits in the ring
  t.Run(200);
  EXPECT_TRUE(shell.boxes.empty());
  EXPECT_TRUE(t.client.session.LoggedIn);
  EXPECT_TRUE(t.client.session.rc.loaded) << "the accepted login's link is not tried again";
}

// The link drops in a hand; an attempt connects and the relogin (28) goes out, unanswered. After
// its 30 s the attempt has failed: its connection closed, the next attempt 3 s later on a new one
// with a new relogin, counted in the same series; no box. A relogin answered in its time
// (control) keeps its connection.
TEST(FlakyLink, AReloginUnansweredInItsTimeIsOneFailedAttempt) {
  for (const bool answered : {false, true}) {
    SCOPED_TRACE(answered ? "answered at 29 s" : "unanswered");
    BoxesWait s;
    TableClient& t = s.t;
    flow::RecordingShell& shell = s.shell;
    ASSERT_TRUE(t.seated);
    t.socket.PeerClose();
    ASSERT_TRUE(t.RunUntil([&] { return !t.Find(session::kCmdRelogin).empty(); }, 5000));
    const int link = t.socket.connectCount;
    const int16_t attempts = t.client.session.rc.ReconnectCount;
    ASSERT_EQ(attempts, 1);
    t.Run(kLoginTimeOutMs - 1000);
    EXPECT_EQ(t.socket.state, platform::Socket::kConnected);
    if (answered) {
      t.socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));
      t.Run(5000);
      EXPECT_EQ(t.socket.connectCount, link);
      EXPECT_TRUE(t.client.session.isOnline);
      EXPECT_TRUE(shell.boxes.empty());
      continue;
    }
    t.Run(1100);
    EXPECT_EQ(t.socket.state, platform::Socket::kClosed) << "the unanswered relogin's connection";
    EXPECT_TRUE(shell.boxes.empty()) << "a box though the reconnection goes on";
    ASSERT_TRUE(t.RunUntil([&] { return SentOn(t, session::kCmdRelogin, link + 1); }, 4000))
        << "no next attempt";
    EXPECT_EQ(t.client.session.rc.ReconnectCount, attempts + 1) << "the series counted anew";
    // The late answer of the first relogin went nowhere; the second is accepted.
    t.socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));
    t.Run(500);
    EXPECT_TRUE(t.client.session.isOnline);
    EXPECT_TRUE(shell.boxes.empty());
  }
}

// The link lost, the relogin out and unanswered, the exit confirmed with the props plug-in
// running: the props' save still goes out before the leave record, on the relogin's connection.
TEST(FlakyLink, TheExitInsideAReloginsWaitSendsThePropsSaveFirst) {
  TableClient t(kPluginLine);
  ASSERT_TRUE(t.seated);
  ASSERT_GT(t.client.economy.PropState, 0);
  t.plugin.saveRequest = economy_test::PropsSave();
  t.socket.PeerClose();
  ASSERT_TRUE(t.RunUntil([&] { return !t.Find(session::kCmdRelogin).empty(); }, 5000));
  const int link = t.socket.connectCount;
  ASSERT_TRUE(t.ConfirmExit());
  t.Run(3000);
  EXPECT_EQ(flow_test::CommandsOn(t, link), "28 45 16");
}

// Another seat's line lights the chat button while the chat window is closed; the table ends
// (the hall's 1024, the exit confirm, a kick): the button shows its plain picture and stays so.
TEST(FlakyLink, TheChatBlinkEndsWithItsTable) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> end;
  } cases[] = {
      {"the hall's 1024", [](TableClient& t) { t.hall.Deliver(flow_test::kHallLeave); }},
      {"the exit confirm", [](TableClient& t) { ASSERT_TRUE(t.ConfirmExit()); }},
      {"a kick", [](TableClient& t) { t.Receive(Tagged(dispatch::WriteKick("再见")), 5000); }},
  };
  constexpr int kChatButton = 1, kPlain = 2, kLit = 3;  // the button, its pictures' entries
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    platform::Image& button = t.ui().AnNiu[kChatButton];
    const auto shows = [&](int entry) {
      return app::testing::ShowsPicture(button,
                                        uikit::PicNumber(t.client.picIds.MainButtonPicId[entry]));
    };
    social::ChatRecord line{1, social::kChatLine, 0, 0, "北说道： 你好", "", 0, 0};
    t.Receive(Tagged(social::WriteChatRecord(line)), 100);
    ASSERT_TRUE(t.RunUntil([&] { return shows(kLit); }, 2000)) << "the blink did not start";
    c.end(t);
    t.Run(3000);
    EXPECT_TRUE(shows(kPlain)) << "the chat button stays lit over the empty table";
    EXPECT_FALSE(t.client.social.blinkOn);
  }
}

// A fresh login unanswered for 30 s: its box. Then its connection ends (the server closes it, the
// link drops): that login is lost, and the link is watched no longer. The main loop neither looks
// the hall window up nor tells the props plug-in "connection lost" at every tick while the box
// waits, and no second box opens.
TEST(FlakyLink, ALoginTimedOutThenItsConnectionEndsStopsWatchingTheLink) {
  for (const std::string* line : {&kLine, &kPluginLine}) {
    SCOPED_TRACE(line == &kLine ? "direct" : "with the props plug-in");
    BoxesWait s(*line);
    TableClient& t = s.t;
    flow::RecordingShell& shell = s.shell;
    ASSERT_TRUE(t.seated);
    ASSERT_TRUE(HallsLoginOut(t));
    t.Run(30500);
    ASSERT_EQ(shell.OpenBoxes(), 1u);
    t.socket.PeerClose();
    t.Run(200);
    const size_t finds = Count(t.hall.calls, "find");
    const size_t told = Count(t.plugin.calls, "rec_state 3 0");
    t.Run(10000);
    EXPECT_EQ(Count(t.hall.calls, "find"), finds) << "hall lookups in 10 s";
    EXPECT_EQ(Count(t.plugin.calls, "rec_state 3 0"), told) << "the plug-in told again and again";
    EXPECT_FALSE(t.client.session.DisconnectMonitor);
    EXPECT_EQ(shell.OpenBoxes(), 1u) << "one box, the time-out's";
  }
}

// With no link left and none to come until the player or the hall acts (a fresh login's
// connection lost, its box open; the reconnection given up, its dialog open; a kick, the
// control), the main loop sleeps: a keep-alive that waits for a link nothing carries wakes it no
// more than the keep-alive's own timer does.
TEST(FlakyLink, NoLinkLeftTheMainLoopSleeps) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> to;
  } cases[] = {
      {"the 22's login lost, its box open",
       [](TableClient& t) {
         ASSERT_TRUE(HallsLoginOut(t));
         t.socket.PeerClose();
       }},
      {"the reconnection given up between hands, its dialog open",
       [](TableClient& t) {
         t.socket.connectAtOnce = false;
         t.socket.PeerClose();
         const uint32_t start = t.clock.TickMs();
         while (t.clock.TickMs() - start < 7000000) {
           t.clock.Advance(500);
           t.Take();
           platform::Form* dialog = t.client.dialogs->otherExitForm();
           if (dialog && dialog->Visible()) break;
         }
       }},
      {"a kick (control)",
       [](TableClient& t) { t.Receive(Tagged(dispatch::WriteKick("再见")), 3000); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoxesWait s;
    TableClient& t = s.t;
    ASSERT_TRUE(t.seated);
    c.to(t);
    t.Run(1000);
    size_t wakes = 0;
    const std::string by = WakesOver(t, 60000, &wakes);
    EXPECT_LT(wakes, 30u) << "wakes in 60 s: " << by << "records queued: "
                          << t.client.session.SendRing.Waiting() / session::kRecordSize;
  }
}

// The relogin's answer arrives in the last tenth of a second of its 30 s watch, and lies in the
// receive ring until the second tick after its arrival, when the watch runs out. It is taken: the
// connection the server has just accepted stays, and the client is back online.
TEST(FlakyLink, AReloginAnswerArrivedBeforeItsWatchEndsIsTaken) {
  for (const uint32_t before : {30u, 500u}) {
    SCOPED_TRACE(std::to_string(before) + " ms before the watch's end");
    BoxesWait s;
    TableClient& t = s.t;
    ASSERT_TRUE(t.seated);
    t.socket.PeerClose();
    uint32_t sentAt = 0;
    t.socket.onSend = [&](std::span<const uint8_t> bytes) {
      if (bytes.size() == session::kRecordSize &&
          bytes[session::kCmdOffset] == session::kCmdRelogin)
        sentAt = t.clock.TickMs();
    };
    ASSERT_TRUE(t.RunUntil([&] { return sentAt != 0; }, 5000));
    t.socket.onSend = nullptr;
    const int link = t.socket.connectCount;
    t.Run(30000 - before - (t.clock.TickMs() - sentAt));
    t.socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));
    t.Run(1000);
    EXPECT_EQ(t.socket.state, platform::Socket::kConnected) << "the accepted relogin's connection";
    EXPECT_EQ(t.socket.connectCount, link);
    EXPECT_TRUE(t.client.session.isOnline);
  }
}

// A fresh login whose connect never stands (the server unreachable, its SYNs unanswered): at
// 30 s the box says the connection failed, and the login ends there: no 22 ("waiting to log in")
// goes to the hall while the box is open, and a connect that would stand later carries no login
// under the box.
TEST(FlakyLink, ALoginTimedOutBeforeItsConnectionStoodEndsThere) {
  BoxesWait s;
  TableClient& t = s.t;
  flow::RecordingShell& shell = s.shell;
  ASSERT_TRUE(t.seated);
  t.socket.connectAtOnce = false;
  t.hall.Deliver(kHallReconnect);
  t.Run(30500);
  ASSERT_EQ(shell.OpenBoxes(), 1u);
  const size_t after = t.hall.posted.size();
  t.Run(10000);
  EXPECT_EQ(Posted(t, kHallReconnect, after), 0u) << "22 posted with the failure box open";
  t.socket.state = platform::Socket::kConnected;
  t.Run(1000);
  EXPECT_FALSE(SentOn(t, session::kCmdLogin, t.socket.connectCount))
      << "the login went out after its box said the connection failed";
}

// A fresh login whose connect stands 11 s after it began (a slow route or proxy), at start-up
// and after the hall's 22, directly and through the proxy: the login goes out once the connect
// stands, as its watch gives it 30 s, and its answer seats the player; no box on the way.
TEST(FlakyLink, AFreshLoginWhoseConnectStandsAt11sIsSeated) {
  for (const FreshLogin& c : kFreshLogins) {
    SCOPED_TRACE(c.name);
    flow::RecordingShell shell;
    shell.answerAtOnce = false;
    app::testing::ClientOnFakes f(app::testing::TestDataFolder() + "_slow",
                                  app::testing::kProgramFolder, nullptr, {}, &shell);
    ASSERT_TRUE(FreshConnect(f, c.line, c.afterHall22));
    f.Sent();  // what the old connection carried
    const int link = f.socket.connectCount;
    f.clock.Advance(11000);
    ASSERT_EQ(f.socket.connectCount, link);
    f.socket.state = platform::Socket::kConnected;
    f.clock.Advance(300);
    const std::vector<Record> sent = f.Sent();
    ASSERT_FALSE(sent.empty()) << "no login once the connect stood";
    EXPECT_TRUE(session::ReadLoginMsg(sent[0]).has_value());
    f.socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
    for (int i = 0; i < 4; ++i) {
      f.socket.Deliver(app::testing::Player(app::testing::kSeats[i], app::testing::kNames[i],
                                            app::testing::kAccounts[i]));
    }
    f.clock.Advance(1000);
    EXPECT_TRUE(f.client.session.LoggedIn);
    for (const cards::SeatRecord& seat : f.client.cards.custom) EXPECT_FALSE(seat.name.empty());
    EXPECT_TRUE(shell.boxes.empty()) << shell.boxes.front();
  }
}

// The hall's 771 between hands in each state of the link.
TEST(FlakyLink, TheStatusQueryInEachStateOfTheLink) {
  const struct {
    const char* name;
    std::function<void(TableClient&)> to;
    int32_t answer;
  } cases[] = {
      {"a relogin out, unanswered",
       [](TableClient& t) {
         t.socket.PeerClose();
         ASSERT_TRUE(t.RunUntil([&] { return !t.Find(session::kCmdRelogin).empty(); }, 5000));
       },
       1126},
      {"a fresh login's connection lost, its box open",
       [](TableClient& t) {
         ASSERT_TRUE(HallsLoginOut(t));
         t.socket.PeerClose();
       },
       1024},
      {"a fresh login timed out, its box open, the link standing",
       [](TableClient& t) {
         ASSERT_TRUE(HallsLoginOut(t));
         t.Run(30500);
       },
       1126},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoxesWait s;
    TableClient& t = s.t;
    ASSERT_TRUE(t.seated);
    c.to(t);
    t.Run(300);
    const size_t posted = t.hall.posted.size();
    t.hall.Deliver(kHallStatus);
    t.Run(1500);
    EXPECT_EQ(Posted(t, c.answer, posted), 1u);
  }
}

// Each attempt's relogin met by a closed connection: one attempt every 3 s, each counted once,
// the game-over dialog after the last, no box on the way.
TEST(FlakyLink, ReloginsWhoseConnectionsEndMeetTheGiveUp) {
  BoxesWait s;
  TableClient& t = s.t;
  flow::RecordingShell& shell = s.shell;
  ASSERT_TRUE(t.seated);
  t.socket.PeerClose();
  int relogins = 0;
  const uint32_t start = t.clock.TickMs();
  bool shown = false;
  while (t.clock.TickMs() - start < 7000000 && !shown) {
    t.clock.Advance(100);
    t.Take();
    if (t.socket.state == platform::Socket::kConnected && t.client.session.loginOut) {
      ++relogins;
      t.socket.PeerClose();
    }
    platform::Form* dialog = t.client.dialogs->otherExitForm();
    shown = dialog && dialog->Visible();
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(relogins, 2001);
  EXPECT_LT(t.clock.TickMs() - start, 2002u * 3000 + 5000);
  EXPECT_TRUE(shell.boxes.empty());
  t.log.clear();
  t.wire.clear();
}

// The game-over dialog is on the screen.
bool GivenUp(TableClient& t) {
  platform::Form* dialog = t.client.dialogs->otherExitForm();
  return dialog && dialog->Visible();
}

// The link lost: how long until the client gives up, at most the series' time and a minute (0:
// not by then).
uint32_t GiveUpAfterTheLoss(TableClient& t) {
  t.socket.PeerClose();
  const uint32_t lost = t.clock.TickMs();
  while (t.clock.TickMs() - lost < flow::kSeriesMs + 60000) {
    t.clock.Advance(500);
    t.Take();
    if (GivenUp(t)) return t.clock.TickMs() - lost;
  }
  return 0;
}

// The server takes every connection and never answers a relogin: each attempt's relogin waits its
// 30 s, then the next attempt follows 3 s later. The give-up still comes about 100 minutes after
// the loss (when 2,001 attempts failing at once would have), not before: the game-over dialog
// says so, and no box opens on the way.
TEST(FlakyLink, ReloginsNeverAnsweredGiveUpAbout100MinutesAfterTheLoss) {
  BoxesWait s;
  TableClient& t = s.t;
  ASSERT_TRUE(t.seated);
  const uint32_t givenUpAfter = GiveUpAfterTheLoss(t);
  ASSERT_NE(givenUpAfter, 0u) << "still reconnecting a minute after the series' time";
  EXPECT_GE(givenUpAfter, flow::kSeriesMs);
  EXPECT_LE(givenUpAfter, flow::kSeriesMs + 34000);  // an attempt's 30 s and the next tick
  EXPECT_EQ(t.client.dialogs->otherLabel()->Caption(), flow::kReconnectFailedText);
  EXPECT_TRUE(s.shell.boxes.empty());
  const size_t relogins = t.Find(session::kCmdRelogin).size();
  EXPECT_GE(relogins, flow::kSeriesMs / 34000);
  EXPECT_LE(relogins, flow::kSeriesMs / 33000);
  t.log.clear();
  t.wire.clear();
}

// A relogin accepted before the attempts' next tick found its connection standing; the link is
// lost again 0.2 s or 2.9 s later. That loss starts a series of its own: its first attempt a
// whole wait and tick (3 s) after the loss, counted from 1, and its failed relogin counted on.
TEST(FlakyLink, ALossRightAfterAnAcceptedReloginStartsItsOwnSeries) {
  for (const uint32_t after : {200u, 2900u}) {
    SCOPED_TRACE(std::to_string(after) + " ms after the accepted relogin");
    BoxesWait s;
    TableClient& t = s.t;
    ASSERT_TRUE(t.seated);
    ASSERT_TRUE(LostAndBack(t));
    ASSERT_EQ(t.client.session.rc.ReconnectCount, 1);
    t.Run(after);
    const int links = t.socket.connectCount;
    const uint32_t lost = t.clock.TickMs();
    t.socket.PeerClose();
    ASSERT_TRUE(t.RunUntil([&] { return t.socket.connectCount > links; }, 5000));
    const uint32_t firstAttempt = t.clock.TickMs() - lost;
    EXPECT_GE(firstAttempt, 3000u);
    EXPECT_LE(firstAttempt, 3100u);
    EXPECT_EQ(t.client.session.rc.ReconnectCount, 1);
    t.Run(300);
    t.socket.PeerClose();  // its relogin fails
    ASSERT_TRUE(t.RunUntil([&] { return t.socket.connectCount > links + 1; }, 4000));
    EXPECT_EQ(t.client.session.rc.ReconnectCount, 2);
  }
}

// Each connect stands only after a while (a lossy link's SYN sent again: 4 s; a slow route or
// proxy: 11 s), directly and through the proxy: the attempts' ticks leave the connect under way
// alone, and the relogin goes out on the first attempt's connection once it stands and is
// accepted. A connect that never stands has its 10 s, and then the next attempt replaces it at the
// next tick.
TEST(FlakyLink, ASlowConnectIsGivenItsTime) {
  const struct {
    const char* name;
    const std::string& line;
    std::optional<uint32_t> standsAfterMs;
  } cases[] = {
      {"each connect stands after 4 s", kLine, 4000},
      {"each connect stands after 11 s", kLine, 11000},
      {"through the proxy, each connect stands after 4 s", kProxyLine, 4000},
      {"through the proxy, each connect stands after 11 s", kProxyLine, 11000},
      {"no connect stands", kLine, std::nullopt},
      {"through the proxy, no connect stands", kProxyLine, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoxesWait s(c.line);
    TableClient& t = s.t;
    ASSERT_TRUE(t.seated);
    t.socket.connectAtOnce = false;
    std::vector<uint32_t> connects;
    t.socket.onConnect = [&] { connects.push_back(t.clock.TickMs()); };
    t.watch = [&] {
      if (c.standsAfterMs && t.socket.state == platform::Socket::kConnecting &&
          t.clock.TickMs() - connects.back() >= *c.standsAfterMs)
        t.socket.state = platform::Socket::kConnected;
    };
    t.socket.PeerClose();
    if (c.standsAfterMs) {
      ASSERT_TRUE(t.RunUntil([&] { return !t.Find(session::kCmdRelogin).empty(); }, 30000))
          << connects.size() << " connects, no relogin";
      t.socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));
      t.Run(200);
      EXPECT_TRUE(t.client.session.isOnline);
      EXPECT_EQ(connects.size(), 1u) << "a connect under way replaced";
    } else {
      t.Run(40000);
      ASSERT_GE(connects.size(), 3u);
      for (size_t i = 1; i < connects.size(); ++i) {
        EXPECT_GE(connects[i] - connects[i - 1], session::kConnectTimeoutMs) << i;
        EXPECT_LE(connects[i] - connects[i - 1], session::kConnectTimeoutMs + 3100) << i;
      }
    }
    EXPECT_TRUE(s.shell.boxes.empty());
    t.watch = nullptr;
    t.socket.onConnect = nullptr;
  }
}

// No connect of the reconnection ever stands (the server or the proxy unreachable, every SYN
// unanswered; or the proxy accepting each connection and never answering its greeting): through
// the proxy as directly, each attempt's connect has its 10 s and the next tick makes the next,
// and the client gives up once the series has had its time, with no box on the way.
TEST(FlakyLink, ConnectsThatNeverStandGiveUpOnTheSeriesTime) {
  const struct {
    const char* name;
    const std::string& line;
    bool handshakeStalls;
  } cases[] = {
      {"direct", kLine, false},
      {"through the proxy", kProxyLine, false},
      {"through the proxy, its handshake never answered", kProxyLine, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoxesWait s(c.line);
    TableClient& t = s.t;
    ASSERT_TRUE(t.seated);
    if (c.handshakeStalls) {
      t.proxy->silent = true;
    } else {
      t.socket.connectAtOnce = false;
    }
    const int links = t.socket.connectCount;
    const size_t greetings = c.handshakeStalls ? t.proxy->greetings.size() : 0;
    const uint32_t givenUpAfter = GiveUpAfterTheLoss(t);
    ASSERT_NE(givenUpAfter, 0u) << "still reconnecting a minute after the series' time";
    EXPECT_GE(givenUpAfter, flow::kSeriesMs);
    EXPECT_LE(givenUpAfter, flow::kSeriesMs + session::kAttemptMs + 500);
    constexpr uint32_t kEachMs = 4 * session::kAttemptMs;  // its 10 s, then the next tick
    EXPECT_NEAR(t.socket.connectCount - links, flow::kSeriesMs / kEachMs, 1.0);
    if (c.handshakeStalls) {
      EXPECT_EQ(t.proxy->greetings.size() - greetings,
                static_cast<size_t>(t.socket.connectCount - links))
          << "an attempt's connection not greeted";
    }
    EXPECT_EQ(t.client.dialogs->otherLabel()->Caption(), flow::kReconnectFailedText);
    EXPECT_TRUE(s.shell.boxes.empty());
    t.log.clear();
    t.wire.clear();
  }
}

// Nothing listens on the server's port: the socket reports the refusal at once, and the player
// is told at once, in the login time-out's box, at start-up as after the hall's 22. Through the
// proxy the proxy's own box says it. A relogin attempt's refused connect is one failed attempt:
// no box, the next attempt at the next tick.
TEST(FlakyLink, ARefusedConnectionIsToldAtOnce) {
  const struct {
    const char* name;
    const std::string& line;
    bool afterHall22;
    const char* box;
  } cases[] = {
      {"at start-up", kLine, false, kLoginFailedBox},
      {"after the hall's 22", kLine, true, kLoginFailedBox},
      {"at start-up, the proxy refusing", kProxyLine, false, ": 请求代理失败！"},  // untitled
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    flow::RecordingShell shell;
    shell.answerAtOnce = false;
    app::testing::ClientOnFakes f(app::testing::TestDataFolder() + "_refused",
                                  app::testing::kProgramFolder, nullptr, {}, &shell);
    ASSERT_TRUE(FreshConnect(f, c.line, c.afterHall22));
    f.clock.Advance(100);
    ASSERT_EQ(f.socket.state, platform::Socket::kConnecting);
    f.socket.ConnectFails();
    f.clock.Advance(1000);
    EXPECT_EQ(shell.boxes, std::vector<std::string>{c.box});
    EXPECT_FALSE(f.client.session.loginPending) << "the login still waits for a connection";
  }

  // The attempts' connects refused, one after the other: each attempt 3 s after the one before,
  // no box, and the props plug-in told the link lost and the hall looked up once, at the loss.
  BoxesWait s(kPluginLine);
  TableClient& t = s.t;
  ASSERT_TRUE(t.seated);
  t.socket.connectAtOnce = false;
  t.socket.PeerClose();
  t.Run(100);
  const size_t finds = Count(t.hall.calls, "find");
  const size_t told = Count(t.plugin.calls, "rec_state 3 0");
  std::vector<uint32_t> attempts;
  for (int k = 0; k < 5; ++k) {
    const int links = t.socket.connectCount;
    ASSERT_TRUE(t.RunUntil([&] { return t.socket.connectCount > links; }, 4000));
    attempts.push_back(t.clock.TickMs());
    t.socket.ConnectFails();
  }
  for (size_t i = 1; i < attempts.size(); ++i)
    EXPECT_NEAR(attempts[i] - attempts[i - 1], 3000.0, 100.0) << i;
  EXPECT_EQ(t.client.session.rc.ReconnectCount, 5);
  EXPECT_TRUE(s.shell.boxes.empty());
  EXPECT_EQ(Count(t.hall.calls, "find"), finds) << "the hall looked up at each attempt";
  EXPECT_EQ(Count(t.plugin.calls, "rec_state 3 0"), told) << "the plug-in told at each attempt";
}

}  // namespace
}  // namespace flaky_link_test
