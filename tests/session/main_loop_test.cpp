/*
 * Drives the transport's main loop over the fixture's socket, clock, hall and hooks, and checks
 * what each tick does and in which order. Records enter the receive ring through Deliver or the
 * send ring through SendMsg, and ticks take them out again; the steps write to one shared log,
 * which Only filters by kind. Some tests call Tick by hand, so TimerBong need not run, while
 * others start the timer and advance the clock, where one tick is 50 ms. The flags and counters in
 * st are often set directly, to put the loop in the wanted state without playing through what
 * leads there.
 */
#include <gtest/gtest.h>

#include "session/send_queue.h"
#include "tests/session/transport_fixture.h"

namespace session::testing {
namespace {

using MainLoopTest = TransportTest;

// The keep-alive queued before the login waits for it: a connection carries its login first.
TEST_F(MainLoopTest, StepsRunInTickOrder) {
  socket.Connect("10.0.0.1", 5000);
  Record ka = KeepAliveRecord(1);
  SendMsg(st, others.refs, ka);
  Deliver(Rec(23));
  st.recvTicks = 1;  // the record arrived long enough ago
  st.LoginMsg = *BuildLoginMsg("abc", "k");
  st.loginPending = true;
  // The login step acts on every fourth tick, so a count of 3 makes it due on this one.
  st.loginTicks = 3;
  st.blinkDueMs = clock.TickMs();
  bool stoppedDuringTick = false;
  // Samples the timer from inside the tick: Tick stops TimerBong while its steps run and starts it
  // again at the end, which the two checks below tell apart.
  hooks.onDispatch = [&](Record&) { stoppedDuringTick = !st.TimerBong.Enabled(); };
  st.TimerBong.Start();

  transport.Tick();

  EXPECT_EQ(log, (Log{"per-tick", "dispatch 23", "post 22", "post 771", "send 18",
                      "rec_state on", "blink", "countdowns", "prop", "display"}));
  EXPECT_TRUE(stoppedDuringTick);
  EXPECT_TRUE(st.TimerBong.Enabled());
  // The first tick spent its send on the login, command 18, so the older keep-alive, command 24,
  // goes out only now.
  transport.Tick();
  EXPECT_EQ(Only("send"), (Log{"send 18", "send 24"}));
}

TEST_F(MainLoopTest, OneRecordOutPerTickOldestFirst) {
  LoggedInLink();
  for (uint8_t cmd : {30, 31, 32}) {
    Record r = Rec(cmd);
    SendMsg(st, others.refs, r);
  }
  transport.Tick();
  EXPECT_EQ(Only("send"), (Log{"send 30"}));
  transport.Tick();
  transport.Tick();
  EXPECT_EQ(Only("send"), (Log{"send 30", "send 31", "send 32"}));
  // The flag outlasts the last record: sending the third one does not clear it, only a tick that
  // finds nothing left to send.
  EXPECT_TRUE(st.sendPending);
  transport.Tick();  // finds the ring empty
  EXPECT_FALSE(st.sendPending);
  EXPECT_EQ(socket.sendSizes, (std::vector<size_t>{272, 272, 272}));
}

TEST_F(MainLoopTest, RecordsWaitWhileTheSocketIsClosed) {
  Record r = Rec(40);
  SendMsg(st, others.refs, r);
  Ticks(3);
  EXPECT_TRUE(socket.sent.empty());
  EXPECT_TRUE(st.sendPending);
  socket.Connect("h", 1);
  transport.Tick();
  EXPECT_TRUE(socket.sent.empty()) << "before the connection's login";
  // An open socket is not enough for the send step; this flag, which the login step sets once the
  // login is sent, opens the way for other records.
  st.loginOut = true;
  transport.Tick();
  EXPECT_EQ(Only("send"), (Log{"send 40"}));
}

TEST_F(MainLoopTest, DispatchWaitsForAPauseAfterArrival) {
  // Three records in one data event: the first on the second tick after it, then one a tick.
  std::vector<uint8_t> three;
  for (uint8_t cmd : {1, 2, 3}) {
    const Record r = Rec(cmd);
    three.insert(three.end(), r.begin(), r.end());
  }
  Deliver(three);
  transport.Tick();
  EXPECT_TRUE(hooks.dispatched.empty());
  transport.Tick();
  EXPECT_EQ(Only("dispatch"), (Log{"dispatch 1"}));
  Ticks(2);
  EXPECT_EQ(Only("dispatch"), (Log{"dispatch 1", "dispatch 2", "dispatch 3"}));
  // Spare ticks, to show that no record is dispatched twice.
  Ticks(3);
  EXPECT_EQ(hooks.dispatched.size(), 3u);
}

TEST_F(MainLoopTest, RecordSplitAcrossReadsIsTakenWhenComplete) {
  Record r = Rec(6);
  // Byte 3 holds the command; the others follow a pattern that differs from byte to byte, so a
  // piece stored at the wrong place or a lost byte fails the comparison below.
  for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<uint8_t>(i == 3 ? 6 : i * 7);
  const std::span<const uint8_t> all(r);
  Deliver(all.subspan(0, 100));
  // Long enough for the pause after arrival to pass, so only the missing bytes can hold the record
  // back. The pieces are 100 + 100 + 72 = 272 bytes.
  Ticks(3);
  Deliver(all.subspan(100, 100));
  Ticks(3);
  EXPECT_TRUE(hooks.dispatched.empty());
  Deliver(all.subspan(200, 72));
  Ticks(2);
  ASSERT_EQ(hooks.dispatched.size(), 1u);
  EXPECT_EQ(hooks.dispatched[0], r);
}

TEST_F(MainLoopTest, PartialRecordWaitsBehindAWholeOne) {
  // One whole record of 272 bytes and the first 28 of the next.
  std::vector<uint8_t> bytes(300, 0);
  bytes[3] = 9;
  Deliver(bytes);
  EXPECT_EQ(st.RecvRing.writePos, 300u);
  Ticks(4);
  EXPECT_EQ(hooks.dispatched.size(), 1u);
  EXPECT_EQ(st.RecvRing.Waiting(), 28u);
}

TEST_F(MainLoopTest, HeldPlayerLeftRecordWaitsAsideWithWhatComesBehindIt) {
  st.HoldLeaveMsg = true;
  Deliver(Rec(kCmdPlayerLeft));
  Deliver(Rec(kCmdChat));
  Deliver(Rec(20));
  Deliver(Rec(kCmdPlayerLeft));
  Ticks(10);
  // Chat, command 19, overtakes the held leave, while command 20 and the second leave, command 21,
  // queue up behind the first.
  EXPECT_EQ(Only("dispatch"), (Log{"dispatch 19"}));
  // The kept records have left the ring, so a long hold does not fill it.
  EXPECT_EQ(st.RecvRing.Waiting(), 0u);
  st.HoldLeaveMsg = false;
  Deliver(Rec(kCmdChat));
  Ticks(10);
  // The kept records go first, oldest first, then the ring again.
  EXPECT_EQ(Only("dispatch"),
            (Log{"dispatch 19", "dispatch 21", "dispatch 20", "dispatch 21", "dispatch 19"}));
}

TEST_F(MainLoopTest, TagsAreTakenInOrderOfArrivalWhateverTheOrderOfDispatch) {
  st.HoldLeaveMsg = true;
  Deliver(Rec(kCmdPlayerLeft, 1));
  Deliver(Rec(20, 2));
  Deliver(Rec(kCmdChat, 3));
  Ticks(6);
  // The tag is taken as a record leaves the ring, even when the record is then put aside: 1 and 2
  // are kept here and only 3 is dispatched.
  EXPECT_EQ(hooks.tags, (std::vector<int>{1, 2, 3}));
  st.HoldLeaveMsg = false;
  Ticks(4);
  EXPECT_EQ(Only("dispatch"), (Log{"dispatch 19", "dispatch 21", "dispatch 20"}));
  EXPECT_EQ(hooks.tags, (std::vector<int>{1, 2, 3}));  // none taken again when let go
}

TEST_F(MainLoopTest, TheHoldEndsWhenTheResultItWaitsForCanNoLongerCome) {
  Record start = Rec(16);
  start[15] = 0;
  struct Case {
    const char* what;
    std::vector<Record> behind;  // what arrives behind the held leave
    uint32_t waitMs;             // then the clock moves on, ticking
    // Empty when the hold must still be on at the end of the case.
    Log dispatched;
  } cases[] = {
      {"a deal",
       {Rec(20), Rec(1), Rec(6)},
       0,
       {"dispatch 21", "dispatch 20", "dispatch 1", "dispatch 6"}},
      {"a table start", {Rec(23), start}, 0, {"dispatch 21", "dispatch 23", "dispatch 16"}},
      {"nothing more, until the limit",
       {Rec(20)},
       kLeaveHoldLimitMs,
       {"dispatch 21", "dispatch 20"}},
      {"nothing more, short of the limit", {Rec(20)}, kLeaveHoldLimitMs - 500, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    st.HoldLeaveMsg = true;
    Deliver(Rec(kCmdPlayerLeft));
    for (const Record& r : c.behind) Deliver(r);
    // Two ticks for each record behind the leave and four to spare, so the ring is drained before
    // the clock moves and again after it.
    Ticks(2 * static_cast<int>(c.behind.size()) + 4);
    for (uint32_t t = 0; t < c.waitMs; t += 50) {
      clock.tickMs += 50;
      transport.Tick();
    }
    Ticks(2 * static_cast<int>(c.behind.size()) + 4);
    EXPECT_EQ(Only("dispatch"), c.dispatched);
    EXPECT_EQ(st.HoldLeaveMsg, c.dispatched.empty());
    // Clears the rings and the hold, so that nothing kept in this case is dispatched in the next.
    ResetNetQueues(st);
    st.EndLeaveHold();
  }
}

TEST_F(MainLoopTest, ARecordPastTheBoundOfTheKeptEndsTheProgramAsAFullRingDoes) {
  st.HoldLeaveMsg = true;
  st.TimerBong.Start();
  // One record a tick: two bursts that the ring holds, within the hold's limit.
  const int half = static_cast<int>(kMaxKept) / 2;
  Deliver(Rec(kCmdPlayerLeft));
  for (int burst = 0; burst < 2; ++burst) {
    // The first burst starts at 1 because the leave record counts as one of its half. Both bursts
    // together then fill the kept list to exactly kMaxKept.
    for (int i = burst == 0 ? 1 : 0; i < half; ++i) Deliver(Rec(20));
    // One 50 ms tick for each record, plus two ticks for the pause after arrival.
    clock.Advance(static_cast<uint32_t>(half) * 50 + 100);
  }
  EXPECT_EQ(st.leaveHold.kept.size(), kMaxKept);
  EXPECT_TRUE(Only("end").empty());
  // One record more than the kept list may hold: the program ends, and none of the kept records is
  // dispatched on the way out.
  Deliver(Rec(23));
  clock.Advance(200);
  EXPECT_EQ(Only("restore"), (Log{"restore hall"}));
  EXPECT_EQ(Only("end"), (Log{"end"}));
  EXPECT_TRUE(Only("dispatch").empty());
}

TEST(ByteRing, DropPartialRecordKeepsTheWholeRecords) {
  struct Case {
    const char* what;
    uint32_t readPos, waiting;
    // Bytes left after the call: waiting rounded down to whole records of 272, so 644 = 2 * 272 +
    // 100 leaves 544.
    uint32_t left;
  } cases[] = {
      {"empty", 0, 0, 0},
      {"only a cut-off record", 0, 100, 0},
      {"two whole records", 544, 544, 544},
      {"two whole records and a cut-off one", 0, 644, 544},
      {"wrapped past the end", kRingSize - 300, 644, 544},
      {"the cut-off part wrapped", kRingSize - 600, 644, 544},
  };
  for (const auto& c : cases) {
    ByteRing ring;
    ring.readPos = c.readPos;
    // Wraps like the ring itself. In the last case the two whole records end 56 bytes before the
    // ring's end, so the cut-off 100 bytes lie 56 before it and 44 after, and the write position
    // has to move back across the end.
    ring.writePos = (c.readPos + c.waiting) % kRingSize;
    ring.DropPartialRecord();
    // The cut is made at the write end; moving the read position would lose the oldest record
    // instead.
    EXPECT_EQ(ring.readPos, c.readPos) << c.what;
    EXPECT_EQ(ring.Waiting(), c.left) << c.what;
  }
}

TEST_F(MainLoopTest, AStepThatStopsTheLoopLeavesItStopped) {
  struct Case {
    const char* what;
    bool stop, start;
    bool running;
  } cases[] = {
      {"nothing stops it", false, false, true},
      {"a forced exit stops it", true, false, false},
      {"stopped, then started again by the hall's reconnect", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hooks.onDispatch = [&](Record&) {
      // The tick has already stopped the timer when this runs, so Tick cannot learn from Enabled()
      // alone that a step wants the loop stopped. It must tell this Stop from its own, or it would
      // start the loop again.
      if (c.stop) st.TimerBong.Stop();
      if (c.start) st.TimerBong.Start();
    };
    st.TimerBong.Start();
    Deliver(Rec(22));
    st.recvTicks = 1;
    // The log is not cleared between cases, so ticks are counted from here.
    const size_t before = Only("per-tick").size();
    clock.Advance(50);
    EXPECT_EQ(st.TimerBong.Enabled(), c.running);
    clock.Advance(500);
    // One tick in the first 50 ms and ten in the next 500, or just the one that was stopped.
    EXPECT_EQ(Only("per-tick").size() - before, c.running ? 11u : 1u);
    st.TimerBong.Stop();
  }
}

TEST_F(MainLoopTest, AHeldPlayerLeftRecordOfAGoneTableIsDroppedWithWhatCameBehindIt) {
  st.HoldLeaveMsg = true;
  Deliver(Rec(kCmdPlayerLeft));
  Deliver(Rec(kCmdPlayerInfo));
  // Moves both records out of the ring into the kept list, so it is the drop below that discards
  // them.
  Ticks(6);
  st.DropLeaveHold();
  Ticks(6);
  EXPECT_TRUE(hooks.dispatched.empty());
}

TEST_F(MainLoopTest, PluginRecordsOfTheHeldKindsAreKeptBack) {
  LoggedInLink();
  auto plugin = [](uint16_t item) {
    Record r = Rec(kCmdPlugin);
    WriteBe16(r, kArgsOffset, item);
    return r;
  };
  // Each flag keeps back one record and then clears itself: the first 1035 is kept and the second
  // is sent, and 3090 is kept before 3088 arrives.
  st.holdPropMsg1 = true;
  st.holdPropMsg2 = true;
  for (uint16_t item : {1035, 40000, 1035, 3090, 3088}) {
    Record r = plugin(item);
    SendMsg(st, others.refs, r);
  }
  Ticks(5);
  EXPECT_EQ(PluginItemNumber(st.HeldPropMsg1), 1035);
  EXPECT_EQ(PluginItemNumber(st.HeldPropMsg2), 3090);
  EXPECT_FALSE(st.holdPropMsg1);
  EXPECT_FALSE(st.holdPropMsg2);
  // Sent: 40000, the second 1035, 3088.
  ASSERT_EQ(socket.sent.size(), 3 * kRecordSize);
  // The item number is at bytes 8 and 9 of a record, high byte first: 40000 is 0x9C40. The next
  // records start at 272 and 544.
  EXPECT_EQ(socket.sent[8] << 8 | socket.sent[9], 40000);
  EXPECT_EQ(socket.sent[272 + 8] << 8 | socket.sent[272 + 9], 1035);
  EXPECT_EQ(socket.sent[544 + 8] << 8 | socket.sent[544 + 9], 3088);
}

TEST_F(MainLoopTest, LeaveRecordFromTheRingHandsBackToTheHall) {
  for (bool present : {true, false}) {
    log.clear();
    hall.present = present;
    LoggedInLink();
    Record r = LeaveRecord(1);
    SendMsg(st, others.refs, r);
    st.TimerBong.Start();
    transport.Tick();
    if (present) {
      // With the hall there, the tick goes on through its remaining steps and the timer is started
      // again. Without it, the tick breaks off right after the send and the timer stays stopped.
      EXPECT_EQ(log, (Log{"per-tick", "send 16", "minimize", "restore hall", "countdowns", "prop",
                          "display"}));
      EXPECT_TRUE(st.TimerBong.Enabled());
    } else {
      EXPECT_EQ(log, (Log{"per-tick", "send 16", "end"}));
      EXPECT_FALSE(st.TimerBong.Enabled());
    }
  }
}

TEST_F(MainLoopTest, LoginStepPostsUntilConnectedThenSendsTheLogin) {
  st.LoginMsg = *BuildLoginMsg("abc", "k");
  st.LoginMsg[9] = 0x77;  // bytes 8 to 11 go out as 0
  st.cmdLine.ServerIP = "10.0.0.1";
  st.cmdLine.ServerPort = 5000;
  // Keeps the connection under way, so that the step's waiting can be seen: 12 ticks give three
  // posts of 22, one every fourth tick.
  socket.connectAtOnce = false;
  transport.ConnectDirect();
  EXPECT_EQ(socket.host, "10.0.0.1");
  EXPECT_EQ(socket.port, 5000);
  Ticks(12);
  EXPECT_EQ(hall.posts, (std::vector<int>{22, 22, 22}));
  socket.state = platform::Socket::kConnected;
  // Set after the login record was built, so the tag at offset 260 must be filled in as the login
  // goes out.
  others.dispatch.SessionTag = {0xAA, 0xBB};
  Ticks(4);
  EXPECT_EQ(hall.posts, (std::vector<int>{22, 22, 22, 22, 771}));
  Record sent;
  ASSERT_EQ(socket.sent.size(), kRecordSize);
  std::copy(socket.sent.begin(), socket.sent.end(), sent.begin());
  EXPECT_EQ(Dump(sent),
            Dump(Golden({{2, "0012"}, {14, "01"}, {16, "616263"}, {32, "6b"}, {260, "aabb"}})));
  EXPECT_TRUE(st.Disconnect_Flag);
  EXPECT_TRUE(st.DisconnectMonitor);
  EXPECT_FALSE(st.loginPending);
  EXPECT_TRUE(st.loginOut);
  // Two more rounds of the login step, in which it must stay quiet.
  Ticks(8);
  EXPECT_EQ(hall.posts.size(), 5u);
}

TEST_F(MainLoopTest, LoginStepWaitsForAnEmptyReceiveRing) {
  socket.Connect("h", 1);
  st.loginPending = true;
  // Less than a record, so dispatch cannot take it and the ring stays non-empty until it is reset.
  std::vector<uint8_t> partial(100, 0);
  Deliver(partial);
  Ticks(8);
  EXPECT_TRUE(hall.posts.empty());
  EXPECT_TRUE(st.loginPending);
  ResetNetQueues(st);
  Ticks(4);
  EXPECT_FALSE(st.loginPending);
}

TEST_F(MainLoopTest, ConnectionLostAfterLoginStartsReconnectionOnce) {
  socket.Connect("h", 1);
  st.DisconnectMonitor = true;
  st.LoggedIn = true;
  st.isOnline = true;
  Ticks(2);
  EXPECT_TRUE(Only("reconnect").empty());
  socket.PeerClose();
  EXPECT_EQ(socket.closeCount, 1);  // the close event closes this side too
  // The first tick that sees the loss clears DisconnectMonitor, which keeps the later ones from
  // starting a second reconnection.
  Ticks(3);
  EXPECT_EQ(Only("reconnect"), (Log{"reconnect"}));
  EXPECT_EQ(Only("rec_state"), (Log{"rec_state off"}));
  EXPECT_FALSE(st.DisconnectMonitor);
}

// LoggedIn is left unset here, and without it the loss is noted on each tick but the monitor stays
// armed.
TEST_F(MainLoopTest, ConnectionLostBeforeLoginAcceptedStartsNothing) {
  st.DisconnectMonitor = true;
  Ticks(3);
  EXPECT_TRUE(Only("reconnect").empty());
  EXPECT_EQ(Only("rec_state").size(), 3u);  // checked again every tick
  EXPECT_TRUE(st.DisconnectMonitor);
}

TEST_F(MainLoopTest, ConnectionLostWhileTheHallIsGoneEndsTheProgram) {
  st.DisconnectMonitor = true;
  st.LoggedIn = true;
  hall.present = false;
  st.TimerBong.Start();
  transport.Tick();
  EXPECT_EQ(Only("end"), (Log{"end"}));
  EXPECT_TRUE(Only("reconnect").empty());
  EXPECT_TRUE(Only("display").empty());
  EXPECT_FALSE(st.TimerBong.Enabled());
}

TEST_F(MainLoopTest, ReceiveRingWrapsAndEndsTheProgramWhenFull) {
  st.RecvRing.readPos = 272;
  // The last index of the ring: the next byte is stored here and the write position wraps to 0.
  st.RecvRing.writePos = 139263;
  const std::vector<uint8_t> one{0xAB};
  Deliver(one);
  EXPECT_EQ(st.RecvRing.writePos, 0u);
  EXPECT_EQ(st.RecvRing.bytes[139263], 0xAB);
  Deliver(one);
  EXPECT_EQ(st.RecvRing.writePos, 1u);
  // 1 + 270 = 271, one short of the read position. That last byte has to stay free, because equal
  // positions mean an empty ring.
  const std::vector<uint8_t> fill(270, 0);
  Deliver(fill);
  EXPECT_EQ(st.RecvRing.writePos, 271u);
  EXPECT_TRUE(Only("end").empty());
  Deliver(one);  // would make the write position meet the read position
  EXPECT_EQ(Only("end"), (Log{"end"}));
  EXPECT_EQ(Only("restore"), (Log{"restore hall"}));
  EXPECT_EQ(st.RecvRing.writePos, 271u);
}

TEST_F(MainLoopTest, TimersRunOnTheClockInTimeOrder) {
  st.TimerBong.Start();
  st.TimerKeepAlive.Start();
  LoggedInLink();
  // 4990 / 50 gives 99 whole ticks, and the keep-alive's 5 s are not yet up.
  clock.Advance(4990);
  EXPECT_EQ(Only("per-tick").size(), 99u);
  EXPECT_EQ(st.SendRing.Waiting(), 0u);
  // At 5 s the main loop's 100th tick comes first, then the keep-alive is queued; the next
  // tick sends it.
  clock.Advance(10);
  EXPECT_EQ(Only("per-tick").size(), 100u);
  EXPECT_EQ(st.SendRing.Waiting(), kRecordSize);
  clock.Advance(50);
  EXPECT_EQ(Only("send"), (Log{"send 24"}));
  st.TimerBong.Stop();
  clock.Advance(500);
  EXPECT_EQ(Only("per-tick").size(), 101u);
}

// While no link carries it, one keep-alive waits; the next ones are not queued behind it, so a
// long reconnection does not fill the ring with them. Once the link carries again it goes out.
TEST_F(MainLoopTest, OneKeepAliveWaitsForTheLink) {
  st.TimerBong.Start();
  st.TimerKeepAlive.Start();
  // Twelve keep-alive intervals pass, yet a single record may wait.
  clock.Advance(60000);  // no connection
  EXPECT_EQ(st.SendRing.Waiting(), kRecordSize);
  LoggedInLink();
  clock.Advance(100);
  EXPECT_EQ(Only("send"), (Log{"send 24"}));
  EXPECT_EQ(st.SendRing.Waiting(), 0u);
}

TEST_F(MainLoopTest, BytesDuringTheProxyHandshakeNeverReachTheRing) {
  st.ProxyDone = false;
  // An arbitrary mark: an arrival that touched the pause counter would change it.
  st.recvTicks = 5;
  Deliver(Rec(18));
  EXPECT_EQ(st.RecvRing.Waiting(), 0u);
  EXPECT_FALSE(st.dataArrived);
  EXPECT_EQ(st.recvTicks, 5);
}

}  // namespace
}  // namespace session::testing
