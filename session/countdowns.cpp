/*
 * Steps the countdowns once a second and acts for the player when one runs out. Run makes one
 * pass; each timed step waits for its switch and for CountdownDue, stores the time, then lowers
 * the count or does its final act. The timed steps share countdownSecs, and the tribute and ready
 * steps share readyClockStamp, so two running at once would take each other's seconds. The 0 is
 * shown before the act: a count of 3 shows 2, 1, 0 and acts on the fourth step.
 */
#include "session/countdowns.h"

#include "session/records.h"
#include "session/send_queue.h"

namespace session {
namespace {

constexpr int kTickSoundFrom = 5;  // the last seconds tick audibly
constexpr int kReturnSlot = 26;    // the card given back, in the value order
constexpr int kPassByte = 15;

bool IsCardElement(int element) { return element >= 0 && element < cards::kElementCount; }

}  // namespace

// The time of day falls back to 0 at midnight: with stamp 86399.5 and now 0.2 the difference is
// negative, and without the second test the countdown would stand still for almost a day. A long
// gap counts as one step, as callers then store now.
bool CountdownDue(double stamp, double now) { return now - stamp >= 1.0 || now < stamp; }

Countdowns::Countdowns(State& st, Transport& transport, Neighbours n)
    : cd_(st.cd), st_(st), transport_(transport), n_(n) {}

void Countdowns::Run() {
  TributeStep();
  // Runs before TurnStep, so a reveal that TurnStep asks for comes in the next pass.
  ClockReveal();
  TurnStep();
  ReadyStep();
  WatchCardsStep();
}

void StartReadyCountdown(CountdownState& cd, TableCalls& table, double secondsOfDay, int16_t secs) {
  cd.ReadyCountdownStarts(secs, secondsOfDay);
  table.HideTurnClock();
  table.ShowDigit(secs);
  table.RevealTurnClock();
}

void Countdowns::LowerOwnHand() {
  const cards::SeatRecord& own = n_.cards.custom[0];
  for (int k = 0; k < own.sum && k < cards::kSlotCount; ++k) {
    if (IsCardElement(own.cards[k].ind)) n_.tableCalls.LowerOwnCard(own.cards[k].ind, true);
  }
}

void Countdowns::TributeStep() {
  if (!st_.isOnline || !cd_.tributeCountdownOn) return;
  const double now = transport_.clock().SecondsOfDay();
  if (!CountdownDue(cd_.readyClockStamp, now)) return;
  cd_.readyClockStamp = now;
  // With no hand in play the remaining seconds are dropped and the step goes straight to its end.
  if (!n_.hand.InGame) cd_.countdownSecs = 0;
  if (cd_.countdownSecs > 0 && !n_.dispatch.stopCountdown) {
    --cd_.countdownSecs;
    n_.tableCalls.ShowDigit(cd_.countdownSecs);
    return;
  }
  if (n_.hand.tributePhase && n_.hand.payTributeTurn) {
    PayOrReturnTribute(true);
  } else if (n_.hand.tributePhase && n_.hand.returnTributeTurn) {
    PayOrReturnTribute(false);
  }
  n_.tableCalls.HideTurnClock();
  cd_.tributeCountdownOn = false;
}

void Countdowns::PayOrReturnTribute(bool pay) {
  n_.table.LockDrag();
  if (n_.table.cardToRestore >= 0) n_.tableCalls.PutBackCards();
  if (n_.hand.InGame) {
    const cards::SeatRecord& own = n_.cards.custom[0];
    for (const cards::CardSlot& slot : own.cards) {
      if (IsCardElement(slot.ind)) n_.tableCalls.LowerOwnCard(slot.ind, false);
    }
    // The slot numbers below count on this order: with wild cards in slots 0 and 1, slot 2 is
    // paid.
    n_.tableCalls.SortOwnHand(1);  // by value, highest first
    int give = -1;
    if (pay) {
      // The highest card that is not a wild card; two wild cards at most, so one of three.
      for (int k = 0; k < 3 && give < 0; ++k) {
        if (!cards::IsWild(own.cards[k].Value, n_.cards.LevelCards[0])) give = k;
      }
    } else {
      give = kReturnSlot;
    }
    if (give >= 0 && IsCardElement(own.cards[give].ind))
      n_.tableCalls.RaiseOwnCard(own.cards[give].ind);
    // Called even when no slot fitted and no card was raised.
    n_.tableCalls.ClickTribute();
  }
  n_.hand.TributeCountdownActed(pay);
  // Also when the hand was cancelled: a lock left set would keep the player from dragging.
  n_.table.FreeDrag();
}

void Countdowns::ClockReveal() {
  if (!cd_.countdownShown) return;
  cd_.countdownShown = false;
  n_.tableCalls.RevealTurnClock();
}

void Countdowns::TurnStep() {
  if (!st_.isOnline || !cd_.turnCountdownOn) return;
  const double now = transport_.clock().SecondsOfDay();
  if (!CountdownDue(cd_.turnClockStamp, now)) return;
  cd_.turnClockStamp = now;
  if (!n_.hand.InGame) cd_.countdownSecs = 0;
  if (cd_.countdownSecs > 0 && !n_.dispatch.stopCountdown) {
    --cd_.countdownSecs;
    n_.tableCalls.ShowDigit(cd_.countdownSecs);
    if (!cd_.ownCountdown) cd_.countdownShown = true;
    if (cd_.countdownSecs <= kTickSoundFrom && n_.social.soundSystemOn) {
      n_.socialCalls.PlayCountdownTick();
    }
    return;
  }
  n_.tableCalls.HideTurnClock();
  // Otherwise the next ClockReveal would bring back the clock just hidden.
  cd_.countdownShown = false;
  if (!n_.tableCalls.MainWindowEnabled()) n_.tableCalls.EnableMainWindow();
  // Without a connection the countdown stays on and runs out again a second later.
  if (transport_.socket().State() != platform::Socket::kConnected) return;
  n_.tableCalls.HideActionButtons();
  if (cd_.ownCountdown) TurnRanOut();
  // Refilled before End is called, so End finds the full turn length and not the count that ran
  // out.
  cd_.countdownSecs = n_.table.turnSeconds;
  n_.turn.End(TurnEnd::kTimedOut);
}

void Countdowns::TurnRanOut() {
  n_.table.LockDrag();
  if (n_.table.cardToRestore >= 0) n_.tableCalls.PutBackCards();
  // Counts only time-outs that come while both flags are off. With timeOut2F1_Num at 3, BossKey is
  // called once the count reaches 3; at 0 it is not called.
  if (!n_.table.restoreAtHandEnd && !n_.table.autoPlayOn) {
    ++cd_.timeOutAuto_Num;
    if (cd_.timeOut2F1_Num > 0 && cd_.timeOutAuto_Num >= cd_.timeOut2F1_Num) {
      n_.tableCalls.BossKey();
    }
  }
  if (n_.hand.InGame) {
    const cards::SeatRecord& own = n_.cards.custom[0];
    // A nonzero lastPlayType sends a pass; at 0 the hand's last card is played instead. Both lower
    // the whole hand first, so that no card the player had raised goes along.
    if (n_.hand.lastPlayType != 0) {
      Record pass{};
      pass[kCmdOffset] = kCmdPlay;
      pass[kSeatOffset] = own.seat;
      pass[kPassByte] = 1;
      LowerOwnHand();
      n_.table.OwnCardsLowered();
      SendMsg(st_, n_, pass);
    } else {
      LowerOwnHand();
      const int last = own.sum - 1;
      if (last >= 0 && last < cards::kSlotCount && own.cards[last].ind >= 0 &&
          own.cards[last].ind <= 32) {
        n_.tableCalls.RaiseOwnCard(own.cards[last].ind);
        n_.handCalls.PlaySelectedCards(false);
      }
    }
  } else {
    n_.turn.End(TurnEnd::kNoHandTimeOut);
  }
  n_.table.FreeDrag();
}

void Countdowns::ReadyStep() {
  if (!st_.isOnline || !cd_.readyCountdownOn) return;
  const double now = transport_.clock().SecondsOfDay();
  if (!CountdownDue(cd_.readyClockStamp, now)) return;
  cd_.readyClockStamp = now;
  if (cd_.countdownSecs > 0) {
    --cd_.countdownSecs;
    n_.tableCalls.ShowDigit(cd_.countdownSecs);
    return;
  }
  n_.tableCalls.HideTurnClock();
  // When readyDone is already set, the table is not reset a second time.
  if (!cd_.readyDone) {
    n_.tableCalls.SetStartButtonPicture(false);
    n_.table.LockStartButton();
    n_.handCalls.ResetTableForNewHand();
    n_.handCalls.ClearSeatHands();
    cd_.readyDone = true;
  }
  // The bet is settled, by chip or by skipping it, before the ready record goes out.
  if (n_.economy.skipBetOnce) {
    n_.economy.BetSkipped();
  } else {
    n_.economyCalls.ApplyChip(true);
  }
  Record ready = ReadyRecord(n_.cards.custom[0].seat);
  SendMsg(st_, n_, ready);
  if (n_.table.shufflePending && n_.table.shufflePageOk) {
    n_.tableCalls.ShowShuffleScreen();
    n_.table.ShuffleScreenRaised();
  }
  cd_.readyCountdownOn = false;
}

void Countdowns::WatchCardsStep() {
  if (!cd_.watchCardsOn || !st_.isOnline) return;
  const double now = transport_.clock().SecondsOfDay();
  if (!CountdownDue(cd_.watchClockStamp, now)) return;
  cd_.watchClockStamp = now;
  // A count of 2 gives the captions 1 and 0; the cards are hidden a second after the 0.
  if (cd_.countdownSecs > 0) {
    --cd_.countdownSecs;
    n_.tableCalls.SetWatchCardsCaption(cd_.countdownSecs);
  } else {
    n_.tableCalls.HideWatchCards();
    cd_.watchCardsOn = false;
  }
}

}  // namespace session
