// The own turn's owner: each event from each phase of the turn, the flags it leaves and what a
// click or a record that waited learns from it.
#include "hand/turn.h"

#include <gtest/gtest.h>

#include <string>

namespace hand {
namespace {

using session::TurnEnd;

// The turn's four flags: myTurn, ownTurn, the clock running, the clock the own.
struct Flags {
  bool my, own, clock, ownClock;
  bool operator==(const Flags&) const = default;
};

std::string Show(const Flags& f) {
  return std::string("my=") + (f.my ? "1" : "0") + " own=" + (f.own ? "1" : "0") +
         " clock=" + (f.clock ? "1" : "0") + " ownClock=" + (f.ownClock ? "1" : "0");
}

// The phases the turn passes through.
constexpr Flags kIdle{false, false, false, false};         // no clock, no turn
constexpr Flags kWatching{false, false, true, false};      // another seat's clock runs
constexpr Flags kOpen{true, true, true, true};             // the own turn, its clock running
constexpr Flags kGivenUp{true, false, false, true};        // played or passed, not yet queued
constexpr Flags kQueued{false, false, false, true};        // the play or pass is on its way
constexpr Flags kClosedByRecord{true, false, true, true};  // another seat's record in a wait
constexpr Flags kRanOut{false, true, false, true};         // clock out, turn never given up
constexpr Flags kTakenOver{false, false, true, true};      // the server played for the seat
constexpr Flags kNoHandClicked{false, true, true, true};   // a click found no hand on
constexpr Flags kNoHandRanOut{false, true, true, false};   // the own clock ran out, no hand on
constexpr Flags kClockOff{true, true, false, true};        // the turn open, its clock stopped

// The events, as the handlers tell the owner.
void Open(Turn& t) { t.Open(); }
void Watch(Turn& t) { t.Watch(); }
void Play(Turn& t) { t.End(TurnEnd::kPlayed); }
void Pass(Turn& t) { t.End(TurnEnd::kPassed); }
void TimeOut(Turn& t) { t.End(TurnEnd::kTimedOut); }
void ServerPlayed(Turn& t) { t.End(TurnEnd::kServerPlayed); }
void SeatPlayed(Turn& t) { t.End(TurnEnd::kSeatPlayed); }
void NoHandClick(Turn& t) { t.End(TurnEnd::kNoHand); }
void NoHandTimeOut(Turn& t) { t.End(TurnEnd::kNoHandTimeOut); }
void Reset(Turn& t) { t.End(TurnEnd::kReset); }
void Queued(Turn& t) { t.PlayQueued(); }
void StopClock(Turn& t) { t.StopClock(); }

struct Case {
  const char* name;
  Flags before;
  void (*event)(Turn&);
  Flags after;
  bool mayAct;  // a click that waited may still play or pass
  bool isOpen;  // the play button follows the raised cards
};

const Case kCases[] = {
    {"own turn opens from idle", kIdle, Open, kOpen, true, true},
    {"own turn opens after another seat's clock", kWatching, Open, kOpen, true, true},
    {"another seat's clock after the own play", kQueued, Watch, kWatching, false, false},
    {"play gives the turn up, the queue still may send", kOpen, Play, kGivenUp, true, false},
    {"pass gives the turn up the same way", kOpen, Pass, kGivenUp, true, false},
    {"the queued play ends the turn", kGivenUp, Queued, kQueued, false, false},
    {"a click after the queued play sends nothing", kQueued, Queued, kQueued, false, false},
    {"time-out: clock off, no action left", kOpen, TimeOut, kRanOut, false, false},
    {"time-out of another seat's clock", kWatching, TimeOut, kIdle, false, false},
    {"the server played for the player", kOpen, ServerPlayed, kTakenOver, false, false},
    {"the own record after the own play", kQueued, ServerPlayed, kQueued, false, false},
    {"another seat's record arrives in a wait", kOpen, SeatPlayed, kClosedByRecord, true, false},
    {"a click with no hand on", kOpen, NoHandClick, kNoHandClicked, false, false},
    {"the own clock runs out with no hand on", kOpen, NoHandTimeOut, kNoHandRanOut, false, false},
    {"start-up reset", kOpen, Reset, kRanOut, false, false},
    {"start-up reset from idle", kIdle, Reset, kIdle, false, false},
    {"a new deal or the hand's end stops the clock", kOpen, StopClock, kClockOff, true, true},
    {"leaving stops another seat's clock", kWatching, StopClock, kIdle, false, false},
};

TEST(Turn, EachEventFromEachPhase) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    State hand;
    session::CountdownState cd;
    hand.myTurn = c.before.my;
    hand.ownTurn = c.before.own;
    cd.turnCountdownOn = c.before.clock;
    cd.ownCountdown = c.before.ownClock;
    Turn turn(hand, cd);
    c.event(turn);
    const Flags after{hand.myTurn, hand.ownTurn, cd.turnCountdownOn, cd.ownCountdown};
    EXPECT_EQ(after, c.after) << Show(after);
    EXPECT_EQ(turn.MayAct(), c.mayAct);
    EXPECT_EQ(turn.IsOpen(), c.isOpen);
  }
}

}  // namespace
}  // namespace hand
