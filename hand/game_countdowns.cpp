// The engine's countdowns, which the main loop's tick steps in this order: the tribute's, the
// clock's reveal, the turn's, the ready countdown between hands and the hand-viewing one. Each
// counts its own seconds and steps once a second on the time of day (which wraps at midnight);
// each acts for the player when it runs out: pay or return the tribute, pass or lead the
// right-most card, ready the player for the next hand, hide the hand-viewing notice.
#include <algorithm>
#include <optional>
#include <vector>

#include "cards/card_code.h"
#include "cards/seat_hands.h"
#include "hand/game.h"
#include "hand/tribute_rule.h"

namespace hand {
namespace {

constexpr int kTickSoundFrom = 5;  // the last seconds tick audibly

}  // namespace

void Game::CountdownsTick() {
  TributeStep();
  ClockReveal();
  TurnStep();
  ReadyStep();
  WatchCardsStep();
}

// Offline the clocks do not step; only the clock's reveal has work.
uint32_t Game::MsUntilCountdownStep() const {
  if (hand_.countdownShown) return 0;
  if (!s_.session.isOnline) return platform::kNoDeadline;
  // The time of day costs a time-zone lookup: asked only once a countdown runs.
  std::optional<double> now;
  uint32_t next = platform::kNoDeadline;
  const auto second = [&](bool on, double stamp) {
    if (!on) return;
    if (!now) now = s_.clock.SecondsOfDay();
    next = std::min(next, session::MsUntilCountdownDue(stamp, *now));
  };
  second(hand_.tributeCountdownOn, hand_.tributeClockStamp);
  second(hand_.turnCountdownOn, hand_.turnClockStamp);
  second(hand_.readyCountdownOn, hand_.readyClockStamp);
  second(hand_.watchCardsOn, hand_.watchClockStamp);
  return next;
}

void Game::LowerOwnRow() {
  const cards::SeatRecord& own = cards_.custom[0];
  for (int k = 0; k < own.sum && k < cards::kSlotCount; ++k) LowerOwn(own.cards[k].ind, true);
}

bool Game::SecondDue(bool on, double& stamp) {
  if (!s_.session.isOnline || !on) return false;
  const double now = s_.clock.SecondsOfDay();
  if (!session::CountdownDue(stamp, now)) return false;
  stamp = now;
  return true;
}

// One second of the tribute's or the turn's countdown, online: the clock counts it down, or the
// countdown has run out (at once out of a hand).
Game::Second Game::CountSecond(bool on, int16_t& secs, double& stamp) {
  if (!SecondDue(on, stamp)) return Second::kNotDue;
  if (!hand_.InGame) secs = 0;
  if (secs <= 0 || dispatch_.stopCountdown) return Second::kRanOut;
  --secs;
  display_.StepTurnClock(secs);
  return Second::kCounted;
}

void Game::TributeStep() {
  const Second second =
      CountSecond(hand_.tributeCountdownOn, hand_.tributeSecs, hand_.tributeClockStamp);
  if (second != Second::kRanOut) return;
  if (hand_.tributePhase && hand_.payTributeTurn) {
    PayOrReturnTribute(true);
  } else if (hand_.tributePhase && hand_.returnTributeTurn) {
    PayOrReturnTribute(false);
  }
  display_.HideTurnClock();
  hand_.tributeCountdownOn = false;
}

void Game::PayOrReturnTribute(bool pay) {
  tableSteps_.LockDrag();
  if (table_.cardToRestore >= 0) display_.PutBackDraggedCards();
  if (hand_.InGame) {
    cards::SeatRecord& own = cards_.custom[0];
    for (const cards::CardSlot& slot : own.cards) LowerOwn(slot.ind, false);
    const int n = std::clamp<int>(own.sum, 0, cards::kSlotCount);
    const int level = cards_.LevelCards[0];
    cards::SortByValue(cards_, 0, n, level);  // highest first
    display_.SortOwnHand(cards::kByValue);
    std::vector<cards::CardCode> held;
    for (int i = 0; i < n; ++i) held.push_back(own.cards[i].Value);
    // The countdown's card raised, and given as the tribute button gives it.
    if (const std::optional<cards::CardCode> card = ExpiryTributeCard(held, level, pay)) {
      for (int i = 0; i < n; ++i) {
        if (own.cards[i].Value != *card) continue;
        RaiseOwn(own.cards[i].ind);
        break;
      }
    }
    TributeButtonPressed(raised_);
  }
  hand_.tributePhase = false;
  (pay ? hand_.payTributeTurn : hand_.returnTributeTurn) = false;
  // Also when the hand was cancelled: a lock left set would keep the player from dragging.
  tableSteps_.FreeDrag();
}

void Game::ClockReveal() {
  if (!hand_.countdownShown) return;
  hand_.countdownShown = false;
  display_.RevealTurnClock();
}

void Game::TurnStep() {
  const Second second = CountSecond(hand_.turnCountdownOn, hand_.turnSecs, hand_.turnClockStamp);
  if (second == Second::kNotDue) return;
  if (second == Second::kCounted) {
    if (!hand_.ownCountdown) hand_.countdownShown = true;
    if (hand_.turnSecs <= kTickSoundFrom && s_.states.social.soundSystemOn) {
      s_.sounds.PlayCountdownTick();
    }
    return;
  }
  display_.HideTurnClock();
  hand_.countdownShown = false;
  display_.EnableMainWindow();
  // Without a connection the countdown stays on and runs out again a second later.
  if (s_.socket.State() != platform::Socket::kConnected) return;
  display_.HidePlayButtons();
  if (hand_.ownCountdown) TurnRanOut();
  hand_.turnSecs = table_.turnSeconds;
  turn_.End(TurnEnd::kTimedOut);
}

void Game::TurnRanOut() {
  tableSteps_.LockDrag();
  if (table_.cardToRestore >= 0) display_.PutBackDraggedCards();
  if (!table_.restoreAtHandEnd && !table_.autoPlayOn && cd_.OwnTurnTimedOut()) display_.BossKey();
  if (hand_.InGame) {
    const cards::SeatRecord& own = cards_.custom[0];
    if (hand_.lastPlayType != 0) {
      LowerOwnRow();
      tableSteps_.OwnCardsLowered();
      SendPass();
    } else {
      LowerOwnRow();
      const int last = own.sum - 1;
      if (last >= 0 && last < cards::kSlotCount && own.cards[last].ind >= 0 &&
          own.cards[last].ind <= 32) {
        RaiseOwn(own.cards[last].ind);
        PlaySelectedCards(raised_, false);
      }
    }
  } else {
    turn_.End(TurnEnd::kNoHandTimeOut);
  }
  tableSteps_.FreeDrag();
}

void Game::StartReadyCountdown(int16_t secs) {
  hand_.readyCountdownOn = true;
  hand_.readySecs = secs;
  hand_.readyClockStamp = s_.clock.SecondsOfDay();
  display_.HideTurnClock();
  display_.StepTurnClock(secs);
  display_.RevealTurnClock();
}

void Game::EndReadyCountdown() {
  StopReadyCountdown();
  display_.HideTurnClock();
}

void Game::StopReadyCountdown() { hand_.readyCountdownOn = false; }

// The clock shows the turn's countdown (another seat's, due to come up at the next tick, counts
// too), the tribute's or the ready countdown. An interruption that ends the first two
// (turnAndTribute) or the third (ready) takes it down when it shows one of those it ends, and
// whenever it ends them all.
void Game::ClockGoesWith(bool turnAndTribute, bool ready) {
  const bool showsOneThatEnds =
      (turnAndTribute &&
       (hand_.turnCountdownOn || hand_.countdownShown || hand_.tributeCountdownOn)) ||
      (ready && hand_.readyCountdownOn);
  if (showsOneThatEnds || (turnAndTribute && ready)) display_.HideTurnClock();
}

// The ready countdown does not ask whether a hand runs: it readies the player for the next one.
void Game::ReadyStep() {
  if (!SecondDue(hand_.readyCountdownOn, hand_.readyClockStamp)) return;
  if (hand_.readySecs > 0) {
    --hand_.readySecs;
    display_.StepTurnClock(hand_.readySecs);
    return;
  }
  display_.HideTurnClock();
  if (!cd_.readyDone) {
    display_.ShowStartPicture(false);
    tableSteps_.LockStartButton();
  }
  ReadyUp(ReadyBy::kCountdown);
  StopReadyCountdown();
}

void Game::ReadyByStartButton() { ReadyUp(ReadyBy::kStartButton); }

void Game::ReadyUp(ReadyBy by) {
  if (!cd_.readyDone) ReadyTable();
  economy::State& bets = s_.states.economy;
  if (bets.skipBetOnce) {
    bets.BetSkipped();
  } else {
    s_.bets.ApplyChip(true);
  }
  if (by == ReadyBy::kCountdown) {
    outbox_.Ready(cards_.custom[0].seat);
  } else {
    s_.bets.SkipJadeAnim();
  }
  if (table_.shufflePending && table_.shufflePageOk) display_.RaiseShuffleScreen();
}

// The hand-viewing seconds end, run out or ended by the tribute phase, a play record or an
// interruption: the notice goes. Dragging is the play record's to give back (OnPlayed).
void Game::EndWatchCards() {
  hand_.watchCardsOn = false;
  display_.HideWatchCards();
}

void Game::WatchCardsStep() {
  if (!SecondDue(hand_.watchCardsOn, hand_.watchClockStamp)) return;
  if (hand_.watchCardsSecs <= 0) return EndWatchCards();
  --hand_.watchCardsSecs;
  display_.SetWatchCardsSeconds(hand_.watchCardsSecs);
}

}  // namespace hand
