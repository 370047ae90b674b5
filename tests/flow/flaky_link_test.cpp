// What a player on a flaky link meets, on the whole client: a fresh login whose connection ends
// before its answer, a relogin answered late or never, the exit while a relogin awaits its
// answer, and the chat button's blink over a table that is gone. Each wait ends visibly, and ends
// only what failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dispatch/records.h"
#include "social/chat_record.h"
#include "tests/flow/leaves_and_boxes.h"

namespace flaky_link_test {
namespace {

using app::testing::kLine;
using app::testing::kPluginLine;
using app::testing::kProxyLine;
using app::testing::Tagged;
using flow_test::kHallReconnect;
using flow_test::SentOn;
using flow_test::TableClient;
using session::Record;

constexpr const char* kLoginFailedBox = "警告: 连接服务器失败，请检查您的网络！";
constexpr uint32_t kLoginTimeOutMs = 30000;

size_t Count(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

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

// The login (18) goes out; before the server answers, the connection ends. The player is told at
// once, in the login time-out's box; no reconnection starts (none before an accepted login), the
// main loop no longer looks the hall window up, and the box's answer tells the hall, resets the
// client and gives the hall its window. The control: the answer arrived just before the end, and
// the reconnection takes the accepted login's link up again.
TEST(FlakyLink, AFreshLoginLostBeforeItsAnswerTellsThePlayerAtOnce) {
  const struct {
    const char* name;
    const std::string& line;
    bool afterHall22;
  } cases[] = {
      {"at start-up", kLine, false},
      {"at start-up, through the proxy", kProxyLine, false},
      {"after the hall's 22", kLine, true},
      {"after the hall's 22, through the proxy", kProxyLine, true},
  };
  for (const auto& c : cases) {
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

TEST(FlakyLink, ALoginAnsweredJustBeforeItsConnectionEndsIsReconnected) {
  flow::RecordingShell shell;
  shell.answerAtOnce = false;
  TableClient t(kLine, &shell);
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
    flow::RecordingShell shell;
    shell.answerAtOnce = false;
    TableClient t(kLine, &shell);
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

}  // namespace
}  // namespace flaky_link_test
