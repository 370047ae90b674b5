// Plays and passes, command 6: the play shown, the pass voiced and cleared off the table, the
// turn handed to the next seat (the own turn opened, or passed by itself when the own hand
// cannot follow), the card count and the finishing badges brought up to date.
#include "dispatch/hand_records.h"
#include "dispatch/hand_rules.h"
#include "dispatch/routes.h"
#include "hand/records.h"
#include "session/send_queue.h"
#include "table/action_row.h"
#include "table/card_counts.h"
#include "table/finishing_marks.h"
#include "table/own_hand.h"
#include "table/tribute_display.h"
#include "table/turn_clock.h"
#include "table/watch_cards_notice.h"

namespace dispatch {
namespace {

constexpr int kFirstOutPicture = 802;
constexpr int kLastPlacePicture = 801;
constexpr int kFinishFirstOut = 1, kFinishRemoved = 2;
constexpr const char* kFirstOutText = "头游";
constexpr const char* kLastPlaceText = "末游";

void ShowTurnClock(Context& c, int seat, bool moveArrow) {
  table::TurnClock(c.form).ShowAt(seat, c.session.cd.countdownSecs, moveArrow);
  c.session.cd.TurnClockShown(c.sessionCalls.Clock().SecondsOfDay());
}

void OpenOwnTurn(Context& c, bool newTrick) {
  table::State& table = c.n.table;
  // A new trick cannot be passed: play and hint only.
  if (!table.autoPlayOn) table::ActionRow(c.form).ShowForTurn(!newTrick);
  table.OwnTurnOpens();
  ShowTurnClock(c, 0, true);
  c.turn.Open();
  c.hand.UpdatePlayButton();
}

void AutoPass(Context& c) {
  c.n.table.EndSwipe();
  c.hand.EndOwnTurn(session::TurnEnd::kPassed);
  if (!c.hand.WaitSeconds(1)) return;
  session::Record pass = hand::WritePlayRecord(hand::PassRecord(c.n.cards.custom[0].seat));
  session::SendMsg(c.session, c.n, pass);
}

// The own turn; false when the record ends here.
bool OwnTurnArrives(Context& c, const PlayedRecord& r) {
  hand::State& hand = c.n.hand;
  c.n.dispatch.optcheck = r.optcheck;
  c.n.table.OwnTurnArrives();
  c.hand.HideSeatCards(0, hand.prevTableCards);
  c.hand.HideCurrentTrick(0);
  const uint32_t epoch = hand.tableEpoch;
  c.sessionCalls.Clock().PumpEvents();
  if (hand.tableEpoch != epoch) return false;
  const bool newTrick = r.playStatus == kStatusTrickOver || r.playStatus == kStatusHandOver;
  if (newTrick) {
    hand.OwnLeadOnNewTrick();
    // A pause after the own four jokers before the player leads again.
    if (hand.fourJokersPlayed && !c.hand.DelayMs(2000)) return false;
  }
  switch (DecideOwnTurn(r.playStatus, r.optcheck, hand.lastPlayType, hand.lastPlayCount,
                        c.n.cards.custom[0].sum)) {
    case OwnTurn::kUnchecked:
      return false;
    case OwnTurn::kAutoPass:
      AutoPass(c);
      return hand.tableEpoch == epoch;
    case OwnTurn::kOpen:
      OpenOwnTurn(c, newTrick);
      return true;
    case OwnTurn::kNone:
      break;
  }
  return true;
}

void UpdateCount(Context& c, int seat) {
  if (seat == 0) return;
  const int16_t sum = c.n.cards.custom[seat].sum;
  table::CardCounts counts(c.form);
  if (sum > 0) {
    counts.Show(seat, sum, true);
  } else {
    counts.Hide(seat);
  }
}

void SetBadge(Context& c, int seat, int picture, const char* kind, int number) {
  table::FinishingMarks(c.form).Set(seat, picture, number);
  c.n.dispatch.finishText[seat] = kind + std::to_string(number) + "次";
}

void ClearBadge(Context& c, int seat) {
  table::FinishingMarks(c.form).Clear(seat);
  c.n.dispatch.finishText[seat].clear();
}

void UpdateBadges(Context& c, const PlayedRecord& r, int acting) {
  const uint8_t own = c.n.cards.custom[0].seat;
  const bool out = r.playStatus == kStatusSeatOut, over = r.playStatus == kStatusHandOver;
  if (out && acting == 0) table::FinishingMarks(c.form).HideFifthBadge();
  if (out || over) {
    if (r.playFinishKind == kFinishRemoved) {
      ClearBadge(c, acting);
    } else if (r.playFinishKind == kFinishFirstOut) {
      SetBadge(c, acting, kFirstOutPicture, kFirstOutText, r.playFinishCount);
      // One seat carries the first-out badge.
      for (int i = 0; i < 4; ++i) {
        if (i != acting && c.n.dispatch.finishText[i].starts_with(kFirstOutText)) ClearBadge(c, i);
      }
    }
  }
  if (!over) return;
  SetBadge(c, cards::RelativeSeat(r.playLastSeat, own), kLastPlacePicture, kLastPlaceText,
           r.playLastCount);
  if (r.playLastSeat2 != 0) {
    SetBadge(c, cards::RelativeSeat(r.playLastSeat2, own), kLastPlacePicture, kLastPlaceText,
             r.playLastCount2);
  }
}

}  // namespace

void OnPlayed(Context& c, const Record& m) {
  const std::optional<PlayedRecord> record = ReadPlayed(m);
  if (!record) return;
  const PlayedRecord& r = *record;
  table::MainForm& f = c.form;
  hand::State& hand = c.n.hand;
  table::State& table = c.n.table;
  session::CountdownState& cd = c.session.cd;
  const cards::SeatRecord& own = c.n.cards.custom[0];
  const uint32_t epoch = hand.tableEpoch;

  table::WatchCardsNotice(f).Hide();
  if (!table.autoPlayOn) c.autoPlay.Hide();
  cd.PlayArrived();
  table.PlayArrived();
  table::TurnClock(c.form).Hide();
  table::TributeDisplay(f).HideCards();
  const int acting = cards::RelativeSeat(r.seatBit, own.seat);
  // Before anything of the record waits: every record closes the own turn, and the own seat's
  // record ends it, for it is the turn's one play or pass (the server's own when its clock ran
  // out first): a press while the record's animations and pauses run sends nothing more.
  c.turn.End(acting == 0 ? session::TurnEnd::kServerPlayed : session::TurnEnd::kSeatPlayed);
  if (r.playStatus == kStatusTrickOver || r.playStatus == kStatusHandOver) {
    for (int s = 0; s < 4; ++s) {
      if (hand.tableCards[s][hand::kTableCountEntry] > 0) c.hand.HideCurrentTrick(s);
    }
  }
  const bool ownNext = r.playNextSeat == own.seat;
  cd.NextTurnSeconds(TurnSeconds(false, ownNext, table.autoTurn));

  if (r.playCount > 0) {
    // The last cards of a seat that went out stay until the next play.
    if (hand.finishedSeat >= 0) {
      c.hand.HideCurrentTrick(hand.finishedSeat);
      hand.FinishedSeatCleared();
    }
    c.hand.DaPai({r.seatBit, r.playStatus, r.playCount, r.playType, r.playCards});
    if (hand.tableEpoch != epoch) return;  // a reset ran during the play's animation
  } else {
    if (!hand.firstTurnOfHand) {
      if (acting == 0 && !table.autoPlayOn) {
        for (int i = 0; i < own.sum && i < cards::kSlotCount; ++i) {
          table::OwnHand(f).Enable(own.cards[i].ind, true);
        }
      }
      if (c.n.social.soundOn) c.sounds.PassVoice(acting);
    } else {
      cd.NextTurnSeconds(TurnSeconds(true, ownNext, table.autoTurn));
      hand.FirstTurnPassed();
    }
    c.hand.MoveToPreviousTrick(acting);
  }

  if (ownNext) {
    if (!OwnTurnArrives(c, r)) return;
  } else {
    table.EndSwipe();
    const int next = cards::RelativeSeat(r.playNextSeat, own.seat);
    // A next seat whose low bits name the own seat while the whole byte does not leaves the
    // arrow where it was.
    ShowTurnClock(c, next, next != 0);
    c.turn.Watch();
  }
  UpdateCount(c, acting);
  UpdateBadges(c, r, acting);
}

}  // namespace dispatch
