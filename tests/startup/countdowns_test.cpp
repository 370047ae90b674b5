// The countdowns on a fake time of day, run by the real main loop over a fake socket: the ready
// countdown of the session and the hand's engine's tribute, turn and hand-viewing countdowns,
// what they show each second, and the records they send when they run out.
#include "flow/countdowns.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cards/notation.h"
#include "session/records.h"
#include "tests/support/session_doubles.h"

namespace session {
namespace {

using session_test::SentRecords;

constexpr const char* kHand =
    "BJ SJ Ah Ad Kc Ks Qh Qd Jc Js Th Td 9c 9s 8h 8d 7c 7s 6h 6d 5c 5s 4h 4d 3c 3s 2d";
constexpr uint8_t kOwnSeat = 4;
constexpr SessionTagBytes kTag = {0xAB, 0xCD};
constexpr uint8_t kOptcheck = 0x5A;

// Runs flow::Countdowns inside the real Transport on a fake clock and socket. Each test sets flags
// and seconds in the shared states, advances the clock, then reads the recorded calls and the sent
// records.
class CountdownTest : public ::testing::Test {
 protected:
  // The transport reaches the countdowns through this hook. The two need each other: Transport
  // takes the hooks and Countdowns takes the transport, so the pointer stays null until the
  // fixture's constructor body sets it.
  struct Hooks : session::Hooks {
    flow::Countdowns* countdowns = nullptr;
    void Countdowns() override { countdowns->Run(); }
  };

  // Leaves the state of a running hand with the connection up. Tests then switch on the one
  // countdown they want, or take away one of these conditions to see what stops.
  CountdownTest() {
    hooks.countdowns = &countdowns;
    st.TimerBong.Start();
    socket.state = platform::Socket::kConnected;
    st.isOnline = true;
    n.s.dispatch.SessionTag = kTag;
    n.s.dispatch.optcheck = kOptcheck;
    cards.custom[0].seat = kOwnSeat;
    Deal(kHand, 2);
    n.s.hand.InGame = true;
  }

  // Fills the whole slot array, not just the dealt cards: slots past the hand get Value 0, so a
  // second Deal in the same test leaves no card of the earlier hand behind. Every slot's ind is
  // its own index, and sum is the number of cards dealt.
  void Deal(const char* hand, int level) {
    std::vector<cards::CardCode> dealt = cards::Cards(hand, level);
    cards.LevelCards[0] = static_cast<int16_t>(level);
    cards::SeatRecord& own = cards.custom[0];
    for (size_t k = 0; k < own.cards.size(); ++k) {
      own.cards[k].Value = k < dealt.size() ? dealt[k] : 0;
      own.cards[k].ind = static_cast<int16_t>(k);
    }
    own.sum = static_cast<int16_t>(dealt.size());
  }

  // 50 ms on the clock: one tick of the main loop.
  void Tick() { clock.Advance(50); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }

  // Sets the flags of an own turn but no clock stamp, so a test that cares when the first step
  // falls due sets hand.turnClockStamp itself. A lastPlayType of 0 makes the turn a lead, which
  // must play a card; the tests pass 3 for a turn that may be passed.
  void StartOwnTurn(int16_t seconds, int16_t lastPlayType) {
    cd.countdownSecs = seconds;
    hand.turnCountdownOn = hand.ownCountdown = true;
    n.s.hand.myTurn = true;
    n.s.hand.lastPlayType = lastPlayType;
  }

  // Ticks until the turn countdown has run out.
  void RunOutTurn() {
    // The bound is 800 ticks of 50 ms, 40 seconds, so a countdown that never ends fails the
    // assertion below instead of hanging. That assertion leaves this helper but not the calling
    // test.
    for (int i = 0; i < 20 * 40 && hand.turnCountdownOn; ++i) Tick();
    ASSERT_FALSE(hand.turnCountdownOn);
  }

  // What the table was told with this prefix: the ready countdown through the session's table
  // calls, the hand's countdowns through the engine's display.
  std::vector<std::string> TableCalls(const std::string& prefix) {
    // The result is grouped by recorder, the session's table first and then the display, so it
    // does not show the order in time between the two.
    std::vector<std::string> out;
    for (const auto* calls : {&n.table.calls, &n.s.display.calls}) {
      for (const auto& c : *calls) {
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
      }
    }
    return out;
  }
  // The play actions the turn's expiry ran: each play it sent.
  std::vector<std::string> PlayActions() {
    std::vector<std::string> out;
    // A play may still be queued or may already have gone out, so both places are searched. The
    // ring is copied because TakeRecord removes what it reads, and the real queue must stay as it
    // was.
    ByteRing queued = st.SendRing;
    std::vector<Record> records = SentRecords(socket);
    for (Record r; queued.Waiting() >= kRecordSize;) {
      queued.TakeRecord(r);
      records.push_back(r);
    }
    for (const Record& r : records) {
      // A pass has the same command as a play; byte 15 tells them apart, so passes are left out
      // here.
      if (r[kCmdOffset] == kCmdPlay && r[15] == hand::kPlayStatusPlay) out.push_back("play");
    }
    return out;
  }

  // Members are built in this order, and the later ones hold references to the earlier: the
  // neighbours to st, clock and socket, the transport to the hooks, the countdowns to the
  // transport. Moving one up would hand out a reference to an object not yet built.
  State st;
  platform::FakeSocket socket;
  platform::FakeClock clock;
  session_test::Neighbours n{st, clock, socket};
  cards::State& cards = n.s.cards;
  hand::State& hand = n.s.hand;
  hand_test::RecordingDisplay& display = n.s.display;
  HallPort hall;
  Hooks hooks;
  Transport transport{st, socket, clock, n.s.refs, hall, hooks};
  // A reference into st, so "cd = CountdownState{}" in the tests resets the session's own
  // countdown state.
  CountdownState& cd = st.cd;
  flow::Countdowns countdowns{st, transport, n.ports()};
};

// The bytes not set here stay zero, so comparing whole records also checks that nothing else was
// filled in. A pass carries kOptcheck in byte7, the ready record 0.
Record Expected(uint8_t cmd, uint8_t byte7, uint8_t byte15) {
  Record r{};
  r[kCmdOffset] = cmd;
  r[kSeatOffset] = kOwnSeat;
  r[kOptcheckOffset] = byte7;
  r[15] = byte15;
  r[kTagOffset] = kTag[0];
  r[kTagOffset + 1] = kTag[1];
  return r;
}

TEST_F(CountdownTest, TurnCountsDownOnceASecondTicksTheLastSixAndPasses) {
  StartOwnTurn(20, /*lastPlayType=*/3);
  std::vector<int> stepTicks;
  // 440 ticks are 22 seconds, one more than the 21 steps need. Take has to empty the log, so that
  // a tick is noted only when it brought new calls.
  for (int tick = 0; tick < 20 * 22 && hand.turnCountdownOn; ++tick) {
    Tick();
    if (!display.Take().empty()) stepTicks.push_back(tick);
  }
  // 20 steps showing 19..0, one a second, then the expiry a second later.
  ASSERT_EQ(stepTicks.size(), 21u);
  for (size_t i = 1; i < stepTicks.size(); ++i) EXPECT_EQ(stepTicks[i] - stepTicks[i - 1], 20);
  EXPECT_EQ(n.s.sounds.ticks, 6);  // at 5, 4, 3, 2, 1 and 0

  Ticks(2);  // the send step takes the queued pass
  ASSERT_EQ(SentRecords(socket).size(), 1u);
  EXPECT_EQ(SentRecords(socket)[0], Expected(kCmdPlay, kOptcheck, 1));
  EXPECT_EQ(cd.countdownSecs, 20);  // turnSeconds, ready for the next turn
  EXPECT_FALSE(n.s.hand.myTurn);
  EXPECT_EQ(cd.timeOutAuto_Num, 1);
  EXPECT_FALSE(n.s.table.dragLock);
}

// With stopCountdown set, the first step ends the countdown although ten seconds are left, and no
// digit is shown on the way.
TEST_F(CountdownTest, StoppedCountdownEndsAtItsNextStepWhateverItsSeconds) {
  struct Case {
    const char* name;
    bool tribute;
  } cases[] = {{"turn", false}, {"tribute", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cd = CountdownState{};
    display.calls.clear();
    socket.sent.clear();
    n.s.dispatch.stopCountdown = true;
    if (c.tribute) {
      hand.tributeCountdownOn = n.s.hand.tributePhase = n.s.hand.payTributeTurn = true;
      cd.countdownSecs = 10;
    } else {
      StartOwnTurn(10, 3);
    }
    Tick();
    EXPECT_TRUE(TableCalls("digit").empty());
    EXPECT_FALSE(hand.turnCountdownOn || hand.tributeCountdownOn);
    EXPECT_EQ(TableCalls("tribute").size(), c.tribute ? 1u : 0u);
    Ticks(2);
    // The tribute's record is the tribute button's to send; the pass is sent from here.
    ASSERT_EQ(SentRecords(socket).size(), c.tribute ? 0u : 1u);
    if (!c.tribute) {
      EXPECT_EQ(SentRecords(socket)[0][15], 1);
    }
  }
}

// No card lies on the table to pass on, so the expiry raises slot 26, the last of the 27 dealt,
// and sends it as a play.
TEST_F(CountdownTest, LeadThatRunsOutPlaysTheRightMostCard) {
  StartOwnTurn(1, /*lastPlayType=*/0);
  RunOutTurn();
  EXPECT_EQ(TableCalls("raise"), std::vector<std::string>{"raise 26"});
  EXPECT_EQ(PlayActions(), std::vector<std::string>{"play"});
}

TEST_F(CountdownTest, TwoUnansweredTurnsInARowSwitchAutomaticPlayOn) {
  struct Case {
    const char* name;
    bool autoPlayOn;
    bool answeredBetween;
    int bossKeys;
  } cases[] = {
      {"two in a row", false, false, 1},
      {"answered between", false, true, 0},
      {"automatic play already on", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cd = CountdownState{};
    // The limit of unanswered turns. Two expiries take timeOutAuto_Num from 0 through 1 to 2 and
    // press the boss key once; with a reset before each turn the count gets no further than 1.
    cd.timeOut2F1_Num = 2;
    n.s.table.autoPlayOn = c.autoPlayOn;
    n.s.table.restoreAtHandEnd = false;
    display.calls.clear();
    for (int turn = 0; turn < 2; ++turn) {
      if (c.answeredBetween) cd.timeOutAuto_Num = 0;  // the player's own play resets it
      StartOwnTurn(1, 3);
      RunOutTurn();
    }
    // The log is cleared per case, not per turn, so this counts over both turns.
    EXPECT_EQ(std::count(display.calls.begin(), display.calls.end(), "boss key"), c.bossKeys);
  }
}

TEST_F(CountdownTest, TributeGivesTheHighestNonWildCardOrReturnsSlot26) {
  struct Case {
    const char* name;
    const char* hand;
    int level;
    bool pay;
    const char* given;
  } cases[] = {
      {"pay: big joker first", kHand, 2, true, "BJ"},
      {"pay: two wild cards on top",
       "W W Ah Ad Kc Ks Qh Qd Jc Js Th Td 9c 9s 8h 8d 7c 7s 6h 6d 4h 4d 3c 3s 2d 2c 5c", 5, true,
       "5c"},
      {"return: slot 26, not the last",
       "BJ SJ Ah Ad Kc Ks Qh Qd Jc Js Th Td 9c 9s 8h 8d 7c 7s 6h 6d 5c 5s 4h 4d 3c 2s Ac Kd", 9,
       false, "3c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(c.hand, c.level);
    display.calls.clear();
    n.s.hand.tributePhase = true;
    n.s.hand.payTributeTurn = c.pay;
    n.s.hand.returnTributeTurn = !c.pay;
    hand.tributeCountdownOn = true;
    // No seconds left and a stamp of 0 make the very next tick both due and the last, so one Tick
    // runs the whole expiry.
    cd.countdownSecs = 0;
    cd.readyClockStamp = 0;
    Tick();
    std::vector<std::string> raised = TableCalls("raise");
    ASSERT_EQ(raised.size(), 1u);
    // "raise " is six characters; the slot number follows.
    int slot = std::stoi(raised[0].substr(6));
    EXPECT_EQ(cards::CardName(cards.custom[0].cards[slot].Value), c.given);
    EXPECT_EQ(display.calls.back(), "hide clock");
    EXPECT_EQ(std::count(display.calls.begin(), display.calls.end(), "tribute"), 1);
    EXPECT_FALSE(hand.tributeCountdownOn || n.s.hand.tributePhase || n.s.hand.payTributeTurn ||
                 n.s.hand.returnTributeTurn || n.s.table.dragLock);
  }
}

TEST_F(CountdownTest, TributeAfterACancelledHandOnlyClearsItsState) {
  n.s.hand.InGame = false;
  n.s.hand.tributePhase = n.s.hand.payTributeTurn = hand.tributeCountdownOn = true;
  cd.countdownSecs = 5;  // cut to 0 because no hand runs
  Ticks(3);
  EXPECT_TRUE(TableCalls("raise").empty());
  EXPECT_TRUE(TableCalls("tribute").empty());
  EXPECT_FALSE(hand.tributeCountdownOn || n.s.hand.tributePhase || n.s.hand.payTributeTurn);
  EXPECT_FALSE(n.s.table.dragLock);  // no lock left behind
  EXPECT_TRUE(socket.sent.empty());
  EXPECT_TRUE(st.TimerBong.Enabled());
}

TEST_F(CountdownTest, StepsOnceASecondAcrossMidnight) {
  // Three ticks of 50 ms reach 86,399.95, only 0.15 past the stamp. The fourth wraps the clock to
  // 0.0, which is tick 0 of the loop below.
  clock.dayMs = platform::kMsPerDay - 200;  // 86,399.8
  hand.turnClockStamp = 86399.8;
  StartOwnTurn(10, 3);
  hand.turnClockStamp = 86399.8;
  Ticks(3);  // the clock reads 86,399.95, not yet due
  EXPECT_TRUE(TableCalls("digit").empty());
  std::vector<int> stepTicks;
  for (int tick = 0; tick < 20 * 3; ++tick) {
    Tick();
    if (!TableCalls("digit").empty()) stepTicks.push_back(tick);
    display.calls.clear();
  }
  // Due as soon as the clock has wrapped (0.0 < stamp), then every second.
  ASSERT_EQ(stepTicks.size(), 3u);
  EXPECT_EQ(stepTicks[0], 0);
  EXPECT_EQ(stepTicks[1] - stepTicks[0], 20);
  EXPECT_EQ(stepTicks[2] - stepTicks[1], 20);
}

// A step is due one second after its stamp, or as soon as the time of day is below the stamp. So
// 86399.8 to 0.3 is due after only half a second, while 0 to 0.5 is not.
TEST_F(CountdownTest, DueRule) {
  struct Case {
    double stamp, now;
    bool due;
  } cases[] = {{100, 100.99, false}, {100, 101, true}, {86399.8, 0.3, true}, {0, 0.5, false}};
  for (const auto& c : cases) EXPECT_EQ(CountdownDue(c.stamp, c.now), c.due) << c.stamp;
}

TEST_F(CountdownTest, ReadyRunsOutAndReadiesTheNextHand) {
  struct Case {
    const char* name;
    bool readyDone;
    bool skipBet;
    bool shuffle;
    std::vector<std::string> hand;
    std::vector<std::string> economy;
  } cases[] = {
      {"first ready", false, false, false, {"reset table", "clear hands"}, {"apply chip forced"}},
      {"table already reset", true, false, false, {}, {"apply chip forced"}},
      {"bet skipped once", true, true, true, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    socket.sent.clear();
    display.calls.clear();
    n.economy.calls.clear();
    n.table.calls.clear();
    st.cd.readyDone = c.readyDone;
    n.s.economy.skipBetOnce = c.skipBet;
    // Both flags are set together, and one shuffle call must follow. The pending flag has to be
    // down afterwards, or the next ready would shuffle again.
    n.s.table.shufflePending = n.s.table.shufflePageOk = c.shuffle;
    cd.readyCountdownOn = true;
    cd.countdownSecs = 1;
    for (int i = 0; i < 20 * 4 && cd.readyCountdownOn; ++i) Tick();
    Ticks(2);
    ASSERT_EQ(SentRecords(socket).size(), 1u);
    EXPECT_EQ(SentRecords(socket)[0], Expected(kCmdReadyOrLeave, 0, 1));
    EXPECT_EQ(display.calls, c.hand);
    EXPECT_EQ(n.economy.calls, c.economy);
    EXPECT_TRUE(st.cd.readyDone);
    EXPECT_FALSE(n.s.economy.skipBetOnce);
    EXPECT_EQ(TableCalls("shuffle").size(), c.shuffle ? 1u : 0u);
    EXPECT_FALSE(n.s.table.shufflePending);
  }
}

// The number is lowered before it is shown: six seconds give 5 to 0, and the seventh step hides
// the display. The loop's ten seconds leave room for all seven.
TEST_F(CountdownTest, WatchCardsCountFromSixThenHide) {
  hand.watchCardsOn = true;
  cd.countdownSecs = 6;
  for (int i = 0; i < 20 * 10 && hand.watchCardsOn; ++i) Tick();
  EXPECT_EQ(display.calls, (std::vector<std::string>{"watch 5", "watch 4", "watch 3", "watch 2",
                                                     "watch 1", "watch 0", "hide watch"}));
}

TEST_F(CountdownTest, NothingStepsOfflineAndAnExpiryWaitsForTheSocket) {
  st.isOnline = false;
  StartOwnTurn(1, 3);
  Ticks(20 * 3);
  EXPECT_TRUE(display.calls.empty());

  st.isOnline = true;
  socket.state = platform::Socket::kClosed;
  Ticks(20 * 3);
  EXPECT_TRUE(hand.turnCountdownOn);  // ran out, tried again each second
  EXPECT_TRUE(socket.sent.empty());
  socket.state = platform::Socket::kConnected;
  RunOutTurn();
  Ticks(2);
  // One record after several failed tries shows that a try on a closed socket leaves nothing
  // queued to go out later.
  EXPECT_EQ(SentRecords(socket).size(), 1u);
}

}  // namespace
}  // namespace session
