// Plays and passes, command 6: the play shown, the pass voiced and cleared off the table, the
// turn handed to the next seat (the own turn opened, or passed by itself when the own hand
// cannot follow), the card count and the finishing badges brought up to date.
#include "dispatch/hand_records.h"
#include "dispatch/hand_rules.h"
#include "dispatch/routes.h"
#include "hand/records.h"
#include "session/send_queue.h"

namespace dispatch {
namespace {

constexpr int kFirstOutPicture = 802;
constexpr int kLastPlacePicture = 801;
constexpr int kFirstArrowPicture = 1120;  // relative seats 0 to 3: 1120 to 1123
constexpr int kFinishFirstOut = 1, kFinishRemoved = 2;
constexpr const char* kFirstOutText = "头游";
constexpr const char* kLastPlaceText = "末游";

// Where the turn clock's arrow points at each relative seat, in unscaled table pixels.
constexpr table::Point kArrowPlaces[4] = {{492, 394}, {436, 352}, {492, 296}, {534, 352}};

void ShowTurnClock(Context& c, int seat, bool moveArrow) {
  table::MainForm& f = c.form;
  f.Shape2.ZOrder(0);
  f.Shape2.SetVisible(true);
  c.n.tableCalls.ShowDigit(c.session.cd.countdownSecs);
  f.imgNum.ZOrder(0);
  f.imgNum.SetVisible(true);
  if (moveArrow) {
    f.imgDirection.Move(kArrowPlaces[seat].left, kArrowPlaces[seat].top);
    f.LoadGifRes(kFirstArrowPicture + seat, f.imgDirection);
  }
  f.imgDirection.SetVisible(true);
  f.imgDirection.ZOrder(0);
  c.session.cd.turnClockStamp = c.flow.transport.clock().SecondsOfDay();
}

void OpenOwnTurn(Context& c, bool newTrick) {
  table::MainForm& f = c.form;
  table::State& table = c.n.table;
  if (!table.autoPlayOn) {
    const double x = 400 * f.TableScale().x;
    const double pass = f.Operation[2].Width();
    if (newTrick) {
      // Play and hint only, centred where the three buttons would stand.
      f.Operation[0].SetLeft(x + 0.5 * pass);
      f.Operation[1].SetLeft(x + 2.1 * pass);
    } else {
      const double step = 1.3 * f.Operation[0].Width();
      f.Operation[0].SetLeft(x);
      f.Operation[1].SetLeft(x + step);
      f.Operation[2].SetLeft(x + 2 * step);
    }
    for (int i = 0; i < (newTrick ? 2 : 3); ++i) {
      f.Operation[i].SetEnabled(true);
      f.Operation[i].SetVisible(true);
      f.Operation[i].ZOrder(0);
    }
  }
  table.hintIndex = 0;
  table.hintBuilt = false;
  ShowTurnClock(c, 0, true);
  c.n.turn.Open();
  c.hand.UpdatePlayButton();
}

void AutoPass(Context& c) {
  c.n.table.swipeActive = false;
  c.hand.EndOwnTurn(session::TurnEnd::kPassed);
  if (!c.hand.WaitSeconds(1)) return;
  session::Record pass = hand::WritePlayRecord(hand::PassRecord(c.n.cards.custom[0].seat));
  session::SendMsg(c.session, c.n, pass);
}

// The own turn; false when the record ends here.
bool OwnTurnArrives(Context& c, const PlayedRecord& r) {
  hand::State& hand = c.n.hand;
  c.n.dispatch.optcheck = r.optcheck;
  c.n.table.swipeActive = true;
  c.n.table.dragLock = false;
  c.hand.HideSeatCards(0, hand.prevTableCards);
  c.hand.HideCurrentTrick(0);
  const uint32_t epoch = hand.tableEpoch;
  c.flow.transport.clock().PumpEvents();
  if (hand.tableEpoch != epoch) return false;
  const bool newTrick = r.playStatus == kStatusTrickOver || r.playStatus == kStatusHandOver;
  if (newTrick) {
    hand.lastPlayType = 0;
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
  table::MainForm& f = c.form;
  const int16_t sum = c.n.cards.custom[seat].sum;
  f.ImgNumpai[seat - 1].SetVisible(sum > 0);
  f.lblNumpai[seat - 1].SetVisible(sum > 0);
  if (sum <= 0) return;
  f.lblNumpai[seat - 1].ZOrder(0);
  f.lblNumpai[seat - 1].SetCaption(std::to_string(sum));
}

void SetBadge(Context& c, int seat, int picture, const char* kind, int number) {
  table::MainForm& f = c.form;
  f.LoadGifRes(picture, f.Imglxcs[seat]);
  f.lbllxcs[seat].SetCaption(std::to_string(number));
  f.lbllxcs[seat].ZOrder(0);
  c.n.dispatch.finishText[seat] = kind + std::to_string(number) + "次";
}

void ClearBadge(Context& c, int seat) {
  c.form.Imglxcs[seat].SetVisible(false);
  c.form.lbllxcs[seat].SetCaption("");
  c.form.lbllxcs[seat].SetVisible(false);
  c.n.dispatch.finishText[seat].clear();
}

void UpdateBadges(Context& c, const PlayedRecord& r, int acting) {
  const uint8_t own = c.n.cards.custom[0].seat;
  const bool out = r.playStatus == kStatusSeatOut, over = r.playStatus == kStatusHandOver;
  if (out && acting == 0) c.form.Imglxcs[4].SetVisible(false);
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

  f.imgWatchCards.SetVisible(false);
  f.lbWatchCards.SetVisible(false);
  f.shapeWatchCards.SetVisible(false);
  if (!table.autoPlayOn) c.n.tableCalls.HideAutoPlayOverlay();
  cd.watchCardsOn = false;
  table.dragDisabled = false;
  cd.countdownShown = false;
  c.n.tableCalls.HideTurnClock();
  for (int i = 0; i < 8; ++i) f.imggpai[i].SetVisible(false);
  const int acting = cards::RelativeSeat(r.seatBit, own.seat);
  // Before anything of the record waits: every record closes the own turn, and the own seat's
  // record ends it, for it is the turn's one play or pass (the server's own when its clock ran
  // out first): a press while the record's animations and pauses run sends nothing more.
  c.n.turn.End(acting == 0 ? session::TurnEnd::kServerPlayed : session::TurnEnd::kSeatPlayed);
  if (r.playStatus == kStatusTrickOver || r.playStatus == kStatusHandOver) {
    for (int s = 0; s < 4; ++s) {
      if (hand.tableCards[s][hand::kTableCountEntry] > 0) c.hand.HideCurrentTrick(s);
    }
  }
  const bool ownNext = r.playNextSeat == own.seat;
  cd.countdownSecs = TurnSeconds(false, ownNext, table.autoTurn);

  if (r.playCount > 0) {
    // The last cards of a seat that went out stay until the next play.
    if (hand.finishedSeat >= 0) {
      c.hand.HideCurrentTrick(hand.finishedSeat);
      hand.finishedSeat = -1;
    }
    c.hand.DaPai({r.seatBit, r.playStatus, r.playCount, r.playType, r.playCards});
    if (hand.tableEpoch != epoch) return;  // a reset ran during the play's animation
  } else {
    if (!hand.firstTurnOfHand) {
      if (acting == 0 && !table.autoPlayOn) {
        for (int i = 0; i < own.sum && i < cards::kSlotCount; ++i) {
          if (platform::Image* card = f.cardImage0.Find(own.cards[i].ind)) card->SetEnabled(true);
        }
      }
      if (c.n.social.soundOn) c.sounds.PassVoice(acting);
    } else {
      cd.countdownSecs = TurnSeconds(true, ownNext, table.autoTurn);
      hand.firstTurnOfHand = false;
    }
    c.hand.MoveToPreviousTrick(acting);
  }

  if (ownNext) {
    if (!OwnTurnArrives(c, r)) return;
  } else {
    table.swipeActive = false;
    const int next = cards::RelativeSeat(r.playNextSeat, own.seat);
    // A next seat whose low bits name the own seat while the whole byte does not leaves the
    // arrow where it was.
    ShowTurnClock(c, next, next != 0);
    c.n.turn.Watch();
  }
  UpdateCount(c, acting);
  UpdateBadges(c, r, acting);
}

}  // namespace dispatch
