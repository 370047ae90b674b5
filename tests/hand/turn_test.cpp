// The own turn's and the hand's owner: each event from each phase of the turn and of the hand,
// the flags it leaves and what a click or a record that waited learns from it.
#include "hand/turn.h"

#include <gtest/gtest.h>

#include <string>

namespace hand {
namespace {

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
constexpr Flags kRanOut{false, true, false, true};         // clock out, turn never given up
constexpr Flags kClosedByRecord{false, false, true, true};  // a play record: the turn over
constexpr Flags kNoHandClicked{false, true, true, true};   // a click found no hand on
constexpr Flags kNoHandRanOut{false, true, true, false};   // the own clock ran out, no hand on
constexpr Flags kInterrupted{false, false, false, true};   // an interruption: turn and clock over

// The events, as the handlers tell the owner.
void Open(Turn& t) { t.Open(); }
void Watch(Turn& t) { t.Watch(); }
void Play(Turn& t) { t.End(TurnEnd::kPlayed); }
void Pass(Turn& t) { t.End(TurnEnd::kPassed); }
void TimeOut(Turn& t) { t.End(TurnEnd::kTimedOut); }
void PlayRecord(Turn& t) { t.End(TurnEnd::kPlayRecord); }
void NoHandClick(Turn& t) { t.End(TurnEnd::kNoHand); }
void NoHandTimeOut(Turn& t) { t.End(TurnEnd::kNoHandTimeOut); }
void Reset(Turn& t) { t.End(TurnEnd::kReset); }
void Queued(Turn& t) { t.PlayQueued(); }
void Closed(Turn& t) { t.End(TurnEnd::kClosed); }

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
    {"the server played for the player", kOpen, PlayRecord, kClosedByRecord, false, false},
    {"the own record after the own play", kQueued, PlayRecord, kQueued, false, false},
    // The own seat's record lost or never sent: another seat acting shows the turn over.
    {"another seat's record in the own turn", kOpen, PlayRecord, kClosedByRecord, false, false},
    {"another seat's record after the own play", kGivenUp, PlayRecord, kQueued, false, false},
    {"a click with no hand on", kOpen, NoHandClick, kNoHandClicked, false, false},
    {"the own clock runs out with no hand on", kOpen, NoHandTimeOut, kNoHandRanOut, false, false},
    {"start-up reset", kOpen, Reset, kRanOut, false, false},
    {"start-up reset from idle", kIdle, Reset, kIdle, false, false},
    // An interruption ends the turn and the turn clock, whoever's it was.
    {"an interruption closes the open turn", kOpen, Closed, kInterrupted, false, false},
    {"an interruption in another seat's turn", kWatching, Closed, kIdle, false, false},
    {"an interruption after the own play was given up", kGivenUp, Closed, kQueued, false, false},
};

TEST(Turn, EachEventFromEachPhase) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    State hand;
    hand.myTurn = c.before.my;
    hand.ownTurn = c.before.own;
    hand.turnCountdownOn = c.before.clock;
    hand.ownCountdown = c.before.ownClock;
    int16_t handStarted = 0;
    bool inHandForShop = false;
    Turn turn(hand, handStarted, inHandForShop);
    c.event(turn);
    const Flags after{hand.myTurn, hand.ownTurn, hand.turnCountdownOn, hand.ownCountdown};
    EXPECT_EQ(after, c.after) << Show(after);
    EXPECT_EQ(turn.MayAct(), c.mayAct);
    EXPECT_EQ(turn.IsOpen(), c.isOpen);
  }
}

// The hand's four flags: InGame, handDealt, HandStarted, inHandForShop.
struct HandFlags {
  bool inGame, dealt;
  int16_t started;
  bool shop;
  bool operator==(const HandFlags&) const = default;
};

std::string Show(const HandFlags& f) {
  return "inGame=" + std::to_string(f.inGame) + " dealt=" + std::to_string(f.dealt) +
         " started=" + std::to_string(f.started) + " shop=" + std::to_string(f.shop);
}

using P = HandPhase;

// Each phase as the records bring a fresh login's hand there.
void Reach(Turn& t, HandPhase p) {
  if (p == P::kNone) return;
  t.DealArrived();
  t.DealAccepted();
  if (p == P::kDealt) return;
  t.HandOn();
  if (p == P::kTribute) t.TributeOn();
  if (p == P::kResult) t.HandResult();
}

// The hand's events, as the handlers tell the owner.
void DealArrived(Turn& t) { t.DealArrived(); }
void DealAccepted(Turn& t) { t.DealAccepted(); }
void HandOn(Turn& t) { t.HandOn(); }
void TributeOn(Turn& t) { t.TributeOn(); }
void HandResult(Turn& t) { t.HandResult(); }
void DealCleared(Turn& t) { t.DealCleared(); }
void ShopWaitsNoMore(Turn& t) { t.ShopWaitsNoMore(); }
void NewLogin(Turn& t) { t.NewLogin(); }
void ResetHand(Turn& t) { t.ResetHand(); }
void Off(Turn& t) { t.HandOff(); }
void CoinsShort(Turn& t) {
  t.HandOff();
  t.ShopWaitsNoMore();
}
// The deal of the next hand: its new-hand reset clears the deal before it is taken.
void NextDeal(Turn& t) {
  t.DealArrived();
  t.DealCleared();
  t.DealAccepted();
}
void ResultEnd(Turn& t) {
  t.HandOff();
  t.DealCleared();
}
void ClientReset(Turn& t) {
  t.HandOff();
  t.DealCleared();
  t.ShopWaitsNoMore();
}
void StartUp(Turn& t) {
  t.End(TurnEnd::kReset);
  t.NewLogin();
  t.ResetHand();
}

struct HandCase {
  const char* name;
  HandPhase before;
  void (*event)(Turn&);
  HandPhase after;
  HandFlags flags;
};

constexpr HandFlags kFresh{false, false, 0, false};      // nothing since the login
constexpr HandFlags kTaken{false, true, 1, true};        // dealt, not on (yet or any more)
constexpr HandFlags kOn{true, true, 1, true};            // dealt and on: tribute and playing
constexpr HandFlags kFreed{true, true, 1, false};        // on, purchases free: the result
constexpr HandFlags kTakenFreed{false, true, 1, false};  // dealt, not on, purchases free

const HandCase kHandCases[] = {
    // The hand's course.
    {"a deal record holds purchases", P::kNone, DealArrived, P::kNone, {false, false, 0, true}},
    {"the deal accepted", P::kNone, DealAccepted, P::kDealt, kTakenFreed},
    {"a second deal only holds purchases", P::kPlaying, DealArrived, P::kPlaying, kOn},
    {"the deal's end: the hand on", P::kDealt, HandOn, P::kPlaying, kOn},
    {"the tribute record", P::kPlaying, TributeOn, P::kTribute, kOn},
    {"a tribute record before the deal's end", P::kDealt, TributeOn, P::kTribute, kTaken},
    {"the deal's end after an early tribute record", P::kTribute, HandOn, P::kTribute, kOn},
    {"a tribute record with no hand", P::kNone, TributeOn, P::kNone, kFresh},
    {"the own turn opened ends the tribute", P::kTribute, Open, P::kPlaying, kOn},
    {"another seat's clock ends the tribute", P::kTribute, Watch, P::kPlaying, kOn},
    {"a result record frees purchases", P::kPlaying, HandResult, P::kResult, kFreed},
    {"a result record during the tribute", P::kTribute, HandResult, P::kResult, kFreed},
    {"the further result records", P::kResult, HandResult, P::kResult, kFreed},
    {"a result record after the result's end", P::kNone, HandResult, P::kNone, kFresh},
    {"the result's end", P::kResult, ResultEnd, P::kNone, {false, false, 1, false}},
    {"the next deal after the result", P::kResult, NextDeal, P::kDealt, {true, true, 1, true}},
    {"the table's start after the time limit", P::kDealt, ShopWaitsNoMore, P::kDealt, kTakenFreed},
    // The turn's events leave the hand as it is.
    {"the own turn opened", P::kPlaying, Open, P::kPlaying, kOn},
    {"the own turn opened in the result", P::kResult, Open, P::kResult, kFreed},
    {"the own turn opened with no hand", P::kNone, Open, P::kNone, kFresh},
    {"another seat's clock", P::kPlaying, Watch, P::kPlaying, kOn},
    {"play", P::kPlaying, Play, P::kPlaying, kOn},
    {"pass", P::kPlaying, Pass, P::kPlaying, kOn},
    {"the queued play", P::kPlaying, Queued, P::kPlaying, kOn},
    {"time-out", P::kPlaying, TimeOut, P::kPlaying, kOn},
    {"a play record", P::kPlaying, PlayRecord, P::kPlaying, kOn},
    {"a play record in a wait of the tribute", P::kTribute, PlayRecord, P::kTribute, kOn},
    {"a click with no hand on", P::kDealt, NoHandClick, P::kDealt, kTaken},
    {"the own clock runs out with no hand on", P::kDealt, NoHandTimeOut, P::kDealt, kTaken},
    {"the turn closed", P::kResult, Closed, P::kResult, kFreed},
    // Each way the hand goes off, and each reset.
    // A player left, the seats' hands emptied, a deal while leaving, an interruption.
    {"off", P::kPlaying, Off, P::kNone, kTaken},
    {"off in the tribute", P::kTribute, Off, P::kNone, kTaken},
    {"off after the deal", P::kDealt, Off, P::kNone, kTaken},
    {"off: a coin shortage frees purchases", P::kPlaying, CoinsShort, P::kNone, kTakenFreed},
    {"off: the result shown", P::kResult, Off, P::kNone, kTakenFreed},
    {"the new-hand reset", P::kPlaying, DealCleared, P::kNone, {true, false, 1, true}},
    {"the client reset", P::kPlaying, ClientReset, P::kNone, {false, false, 1, false}},
    {"the reset's purchase step", P::kDealt, ResetHand, P::kNone, kTakenFreed},
    {"a new login", P::kPlaying, NewLogin, P::kPlaying, {true, true, 0, true}},
    {"start-up", P::kNone, StartUp, P::kNone, kFresh},
    {"start-up over a hand", P::kPlaying, StartUp, P::kNone, {true, true, 0, false}},
};

TEST(Turn, EachHandEventFromEachPhase) {
  for (const HandCase& c : kHandCases) {
    SCOPED_TRACE(c.name);
    State hand;
    int16_t handStarted = 0;
    bool inHandForShop = false;
    Turn turn(hand, handStarted, inHandForShop);
    Reach(turn, c.before);
    ASSERT_EQ(turn.Phase(), c.before);
    c.event(turn);
    const HandFlags after{hand.InGame, hand.handDealt, handStarted, inHandForShop};
    EXPECT_EQ(turn.Phase(), c.after);
    EXPECT_EQ(after, c.flags) << Show(after);
  }
}

}  // namespace
}  // namespace hand
