// The engine's countdowns, steps 8 to 10 and 12 of the main loop's tick: the tribute's, the
// clock's reveal, the turn's and the hand-viewing one. They step once a second on the time of
// day (which wraps at midnight) and act for the player when they run out: pay or return the
// tribute, pass or lead the right-most card, hide the hand-viewing notice.
#include "cards/card_code.h"
#include "cards/seat_hands.h"
#include "hand/game.h"

namespace hand {
namespace {

constexpr int kTickSoundFrom = 5;  // the last seconds tick audibly
constexpr int kReturnSlot = 26;    // the card given back, in the value order

bool IsCardElement(int element) { return element >= 0 && element < cards::kElementCount; }

}  // namespace

void Game::CountdownsTick() {
  TributeStep();
  ClockReveal();
  TurnStep();
}

void Game::WatchCardsTick() { WatchCardsStep(); }

bool Game::CountdownsRun() const {
  return hand_.tributeCountdownOn || hand_.turnCountdownOn || hand_.watchCardsOn ||
         hand_.countdownShown;
}

void Game::LowerOwnRow() {
  const cards::SeatRecord& own = cards_.custom[0];
  for (int k = 0; k < own.sum && k < cards::kSlotCount; ++k) {
    if (IsCardElement(own.cards[k].ind)) display_.LowerOwnCard(own.cards[k].ind, true);
  }
}

// One second of a running countdown, online: the clock counts it down, or the countdown has run
// out (at once out of a hand).
Game::Second Game::CountSecond(bool on, double& stamp) {
  if (!s_.session.isOnline || !on) return Second::kNotDue;
  const double now = s_.clock.SecondsOfDay();
  if (!session::CountdownDue(stamp, now)) return Second::kNotDue;
  stamp = now;
  if (!hand_.InGame) cd_.countdownSecs = 0;
  if (cd_.countdownSecs <= 0 || dispatch_.stopCountdown) return Second::kRanOut;
  --cd_.countdownSecs;
  display_.StepTurnClock(cd_.countdownSecs);
  return Second::kCounted;
}

void Game::TributeStep() {
  if (CountSecond(hand_.tributeCountdownOn, cd_.readyClockStamp) != Second::kRanOut) return;
  if (hand_.tributePhase && hand_.payTributeTurn) {
    PayOrReturnTribute(true);
  } else if (hand_.tributePhase && hand_.returnTributeTurn) {
    PayOrReturnTribute(false);
  }
  display_.HideTurnClock();
  hand_.tributeCountdownOn = false;
}

void Game::PayOrReturnTribute(bool pay) {
  table_.LockDrag();
  if (table_.cardToRestore >= 0) display_.PutBackDraggedCards();
  if (hand_.InGame) {
    const cards::SeatRecord& own = cards_.custom[0];
    for (const cards::CardSlot& slot : own.cards) {
      if (IsCardElement(slot.ind)) display_.LowerOwnCard(slot.ind, false);
    }
    display_.SortOwnHand(cards::kByValue);  // highest first
    int give = -1;
    if (pay) {
      // The highest card that is not a wild card; two wild cards at most, so one of three.
      for (int k = 0; k < 3 && give < 0; ++k) {
        if (!cards::IsWild(own.cards[k].Value, cards_.LevelCards[0])) give = k;
      }
    } else {
      give = kReturnSlot;
    }
    if (give >= 0 && IsCardElement(own.cards[give].ind)) display_.RaiseOwnCard(own.cards[give].ind);
    display_.PressTributeButton();
  }
  hand_.tributePhase = false;
  (pay ? hand_.payTributeTurn : hand_.returnTributeTurn) = false;
  // Also when the hand was cancelled: a lock left set would keep the player from dragging.
  table_.FreeDrag();
}

void Game::ClockReveal() {
  if (!hand_.countdownShown) return;
  hand_.countdownShown = false;
  display_.RevealTurnClock();
}

void Game::TurnStep() {
  const Second second = CountSecond(hand_.turnCountdownOn, hand_.turnClockStamp);
  if (second == Second::kNotDue) return;
  if (second == Second::kCounted) {
    if (!hand_.ownCountdown) hand_.countdownShown = true;
    if (cd_.countdownSecs <= kTickSoundFrom && s_.states.social.soundSystemOn) {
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
  cd_.countdownSecs = table_.turnSeconds;
  turn_.End(TurnEnd::kTimedOut);
}

void Game::TurnRanOut() {
  table_.LockDrag();
  if (table_.cardToRestore >= 0) display_.PutBackDraggedCards();
  if (!table_.restoreAtHandEnd && !table_.autoPlayOn) {
    ++cd_.timeOutAuto_Num;
    if (cd_.timeOut2F1_Num > 0 && cd_.timeOutAuto_Num >= cd_.timeOut2F1_Num) display_.BossKey();
  }
  if (hand_.InGame) {
    const cards::SeatRecord& own = cards_.custom[0];
    if (hand_.lastPlayType != 0) {
      LowerOwnRow();
      table_.OwnCardsLowered();
      SendPass();
    } else {
      LowerOwnRow();
      const int last = own.sum - 1;
      if (last >= 0 && last < cards::kSlotCount && own.cards[last].ind >= 0 &&
          own.cards[last].ind <= 32) {
        display_.RaiseOwnCard(own.cards[last].ind);
        PlaySelectedCards(false);
      }
    }
  } else {
    turn_.End(TurnEnd::kNoHandTimeOut);
  }
  table_.FreeDrag();
}

void Game::WatchCardsStep() {
  if (!hand_.watchCardsOn || !s_.session.isOnline) return;
  const double now = s_.clock.SecondsOfDay();
  if (!session::CountdownDue(hand_.watchClockStamp, now)) return;
  hand_.watchClockStamp = now;
  if (cd_.countdownSecs > 0) {
    --cd_.countdownSecs;
    display_.SetWatchCardsSeconds(cd_.countdownSecs);
  } else {
    display_.HideWatchCards();
    hand_.watchCardsOn = false;
  }
}

}  // namespace hand
