// The hall's messages, one table of cases: message x hand running x connected-and-login-sent x
// hall present -> the reply the hall receives and what the client does. Sent by the stand-in
// hall, received over the real link by the whole client on a fake socket and clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "platform/hall_qt.h"
#include "session/records.h"
#include "tests/hall/hall_process.h"
#include "tests/support/fake_socket.h"
#include "tests/support/sent_records.h"
#include "tests/support/test_client.h"

namespace session_test {
namespace {

constexpr const char* kCaption = "决策大厅";

struct Row {
  int msg;
  bool inGame;
  bool disconnectFlag;
  bool hallPresent;
  bool connected;
  const char* reply;  // the hall's log line, "" none
  bool leaveRecord;   // the leave record went to the socket
  bool reset;
  bool reconnect;
};

const Row kRows[] = {
    {1125, true, false, true, true, "recv 1125", false, false, false},
    {1125, false, false, true, true, "recv 1024", false, false, false},
    {1125, true, false, false, true, "", false, false, false},
    {771, true, true, true, true, "recv 1126", false, false, false},
    {771, false, true, true, true, "recv 1126", false, false, false},
    {771, true, false, true, true, "recv 1125", false, false, false},
    {771, false, false, true, true, "recv 1024", true, true, false},
    {771, false, false, true, false, "recv 1024", false, true, false},
    {771, false, false, false, true, "", false, false, false},
    {1024, true, true, true, true, "", true, true, false},
    {1024, false, false, false, false, "", false, true, false},
    {22, false, false, true, false, "", false, false, true},
    {22, true, true, false, true, "", false, false, true},
    {1126, false, false, true, true, "", false, false, false},  // not one of the hall's
};

TEST(HallDecisions, EachMessageGetsItsReplyAndAction) {
  const QString dir = hall_test::TestHallDir("decisions");
  hall_test::HallProcess hall(dir, kCaption);
  ASSERT_TRUE(hall.started());
  const std::string dataDir = app::testing::TestDataFolder();

  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message()
                 << row.msg << " inGame=" << row.inGame << " Disconnect_Flag=" << row.disconnectFlag
                 << " hall=" << row.hallPresent << " connected=" << row.connected);
    app::testing::ClientFakes fakes;
    fakes.clock.onPump = [] { QCoreApplication::processEvents(); };
    platform::FakeSocket& socket = fakes.socket;
    socket.state = row.connected ? platform::Socket::kConnected : platform::Socket::kClosed;
    platform::QtHallLink link(dir.toStdString());
    app::ClientOptions options = app::testing::OnFakes(fakes, {.dataDir = dataDir});
    options.hallLink = &link;
    app::Client client(options);
    flow::Flow& flow = *client.flow;
    client.cards.custom[0].seat = 2;
    flow.st.hallCaption = kCaption;
    flow.st.LoginMsg[session::kCmdOffset] = session::kCmdRelogin;  // as after relogin attempts
    flow.st.RecvRing.PutByte(7);                                   // a cut-off record
    flow.st.Disconnect_Flag = row.disconnectFlag;
    flow.st.loginOut = row.connected;  // the connection has carried its login
    client.hand.InGame = row.inGame;
    client.States().tableSteps.LockStartButton();
    ASSERT_EQ(client.mainForm->WindowState(), 0);
    int handled = 0;
    ASSERT_TRUE(link.Listen(kCaption, [&](const platform::HallFrame& f) {
      flow.MainWndProc(f);
      ++handled;
    }));
    ASSERT_TRUE(hall.WaitFor("client registered"));

    if (!row.hallPresent) {
      hall.Command("hide");
      ASSERT_TRUE(hall.WaitFor("hidden"));
    }
    hall.Command(QString("send %1").arg(row.msg));
    QDeadlineTimer deadline(5000);
    while (handled == 0 && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_EQ(handled, 1);
    if (row.reset) fakes.clock.Advance(1000);  // the leave's wait
    if (!row.hallPresent) {
      hall.Command("show");
      ASSERT_TRUE(hall.WaitFor("shown"));
    }
    // A reply is waited for; that none comes is seen once the hall has handled its input.
    if (*row.reply) {
      EXPECT_TRUE(hall.WaitUntil([&](const QStringList& l) { return l.contains(row.reply); }));
    }
    hall.Settle();
    QStringList replies;
    for (const QString& line : hall.TakeLines()) {
      if (line.startsWith("recv ")) replies << line;
    }
    EXPECT_EQ(replies, *row.reply ? QStringList{row.reply} : QStringList{});

    const auto sent = SentRecords(socket);
    const bool leave = sent.size() == 1 && session::IsLeaveRecord(sent[0]) && sent[0][6] == 2;
    EXPECT_EQ(leave, row.leaveRecord);
    EXPECT_EQ(socket.sent.empty(), !row.leaveRecord);
    const bool reset = client.mainForm->Minimized();  // the reset minimises the table
    EXPECT_EQ(reset, row.reset);
    EXPECT_EQ(socket.connectCount > 0, row.reconnect);
    if (row.reconnect) {
      // A fresh login from empty rings, sent once the socket stands.
      EXPECT_EQ(flow.st.RecvRing.Waiting(), 0u);
      EXPECT_EQ(flow.st.LoginMsg[session::kCmdOffset], session::kCmdLogin);
      EXPECT_TRUE(flow.st.loginPending && flow.st.TimerBong.Enabled());
      EXPECT_FALSE(client.table.AnNiuUsed[2]);  // the start button is offered again
    }
    EXPECT_EQ(fakes.shell.ends, 0);
    link.StopListening();
  }
}

}  // namespace
}  // namespace session_test
