// Leaving and the exit dialogs' actions on a fake socket, clock and hall.
#include <gtest/gtest.h>

#include "flow/startup.h"
#include "platform/hall.h"
#include "session/records.h"
#include "session/send_queue.h"
#include "table/exit_picture.h"
#include "tests/support/session_doubles.h"

namespace session_test {
namespace {

// Members are built in the order they are declared, so `flow`, which is handed the fakes and the
// states, has to stay last, and `cards` must follow `n`, whose state it refers to.
class FlowTest : public ::testing::Test {
 protected:
  FlowTest() {
    // The leave test expects this 8 back in the leave record. No hand is running unless a test
    // sets `InGame` itself.
    cards.custom[0].seat = 8;
    n.s.hand.InGame = false;
  }

  platform::FakeClock clock;
  platform::FakeSocket socket;
  platform::FakeHallLink hall;
  flow::RecordingShell shell;
  Neighbours n{st, clock, socket};  // st is only bound here, not read
  cards::State& cards = n.s.cards;
  session::State st;
  flow::Flow flow{{clock, socket, hall, shell, st, n.ports()}};
};

// With the connection up exactly one record goes out, the leave record; the keep-alive queued
// before it must not reach the socket. The wait runs with or without a connection: 400 ms
// normally, 800 ms with `slowLeave`, and it has to end less than 100 ms after that.
TEST_F(FlowTest, LeaveTableWritesTheLeaveRecordDirectlyAndWaits) {
  struct Case {
    bool slowLeave;
    bool connected;
    uint32_t minWaitMs;
  } cases[] = {{false, true, 400}, {true, true, 800}, {false, false, 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slowLeave);
    // The sent bytes pile up in the fake socket, so without this the second case would count two
    // records.
    socket.sent.clear();
    socket.state = c.connected ? platform::Socket::kConnected : platform::Socket::kClosed;
    flow.st.slowLeave = c.slowLeave;
    session::QueueRecord(flow.st, session::KeepAliveRecord(8));  // waits in the send ring
    cards.custom[3].name = "east";
    const uint32_t start = clock.TickMs();
    flow.leaving.LeaveTable();
    EXPECT_GE(clock.TickMs() - start, c.minWaitMs);
    EXPECT_LT(clock.TickMs() - start, c.minWaitMs + 100);
    const auto sent = SentRecords(socket);
    if (c.connected) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], session::LeaveRecord(8));
    } else {
      EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(cards.custom[3].name, "east");  // only the reset clears seat 3
    EXPECT_FALSE(flow.st.TimerBong.Enabled() || flow.st.LoggedIn);
  }
}

// `PropState` 0 must give no "exit dll 0" and 1 must give it. All four seats are filled first,
// with the seat values 1, 2, 4 and 8, so that a seat the reset skipped would show.
TEST_F(FlowTest, ResetReturnsToAFreshStartBehindTheHall) {
  for (int16_t prop : {0, 1}) {
    SCOPED_TRACE(prop);
    for (int i = 0; i < 4; ++i) {
      cards.custom[i].name = "p" + std::to_string(i);
      cards.custom[i].seat = static_cast<uint8_t>(1 << i);
    }
    n.economy.calls.clear();
    n.s.economy.PropState = prop;
    socket.state = platform::Socket::kConnected;
    flow.st.Disconnect_Flag = flow.st.HoldLeaveMsg = true;
    n.s.social.DBQ_clicked = true;  // an emoticon sent: the next one waits no longer
    n.s.social.DBQ_click_time = 5;
    flow.leaving.ResetGameClient();
    EXPECT_FALSE(n.s.social.DBQ_clicked);
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(cards.custom[i].name.empty());
      EXPECT_EQ(cards.custom[i].seat, 0);
    }
    EXPECT_EQ(socket.State(), platform::Socket::kClosed);
    EXPECT_FALSE(flow.st.Disconnect_Flag || flow.st.HoldLeaveMsg);
    EXPECT_EQ(n.table.calls.back(), "minimise main");
    // The count turns into a bool here, so one call and several pass alike.
    const bool exited = std::count(n.economy.calls.begin(), n.economy.calls.end(), "exit dll 0");
    EXPECT_EQ(exited, prop > 0);
  }
}

TEST_F(FlowTest, ConfirmLeaveUpdatesThePluginFirstAndReturnsToTheHall) {
  // With an empty caption the hall window calls never reach the link, as the last test shows, and
  // neither the restore nor the end of the program could be seen here.
  flow.st.hallCaption = "大厅";
  n.s.economy.PropState = 1;
  socket.state = platform::Socket::kConnected;
  const uint32_t start = clock.TickMs();
  flow.exits.ConfirmLeave();
  EXPECT_GE(clock.TickMs() - start, 250u + 400u);  // the plug-in's 0.25 s, then the leave's 0.4 s
  EXPECT_EQ(SentRecords(socket).size(), 1u);
  EXPECT_TRUE(flow.st.leavingTable);
  ASSERT_FALSE(hall.calls.empty());
  EXPECT_EQ(hall.calls.back(), "restore");
  EXPECT_EQ(shell.ends, 0);

  hall.present = false;
  flow.exits.ConfirmLeave();
  EXPECT_EQ(shell.ends, 1);  // the hall is gone: the program ends after the reset
}

// During a hand the cancel is refused: it returns false and leaves `restartPending` alone. The
// same call goes through once `InGame` is false.
TEST_F(FlowTest, ConnectionLostDialogButtons) {
  flow.st.hallCaption = "大厅";
  n.s.hand.InGame = true;
  EXPECT_FALSE(flow.exits.OtherExitCancel());  // during a hand: nothing
  EXPECT_FALSE(flow.st.restartPending);
  n.s.hand.InGame = false;
  EXPECT_TRUE(flow.exits.OtherExitCancel());
  EXPECT_TRUE(flow.st.restartPending);
  EXPECT_EQ(n.table.calls.back(), "normal main");

  // The socket is connected so that the missing leave record comes from the flow's choice; on a
  // closed socket nothing would be sent anyway.
  socket.state = platform::Socket::kConnected;
  flow.exits.OtherExitOk();
  EXPECT_TRUE(SentRecords(socket).empty());  // no leave record from here
  EXPECT_EQ(socket.State(), platform::Socket::kClosed);
  ASSERT_FALSE(hall.calls.empty());
  EXPECT_EQ(hall.calls.back(), "restore");
}

// The picture needs the first argument true and the second false; changing either one of them
// turns it off.
TEST_F(FlowTest, ExitDialogPicture) {
  EXPECT_TRUE(table::ShowsInHandPicture(true, false));
  EXPECT_FALSE(table::ShowsInHandPicture(false, false));
  EXPECT_FALSE(table::ShowsInHandPicture(true, true));
}

TEST_F(FlowTest, HallGoneAtRestoreOrMinimiseEndsButAnEmptyCaptionDoesNothing) {
  // The hall is absent from the start, yet while the caption is empty no call reaches the link and
  // the window counts as present. Setting the caption is all it takes for the same restore to end
  // the program.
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
}  // namespace session_test
