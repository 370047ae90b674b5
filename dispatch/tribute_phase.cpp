// The tribute phase, command 2: the hand-viewing countdown ends; the seats that must pay or
// return get the tribute button, the others the waiting banner, and every seat the tribute
// countdown; a resisted tribute shows big jokers and the resist sign instead.
#include "dispatch/routes.h"
#include "dispatch/tribute_rules.h"
#include "uikit/pic_ids.h"

namespace dispatch {
namespace {

constexpr int kWaitPayPicture = 127;
constexpr int kWaitReturnPicture = 128;
constexpr int kBigJokerPicture = 17;
constexpr double kResistSignLeft = 880, kResistSignTop = 160;  // table pixels, not scaled
constexpr int16_t kTributeSeconds = 20;

// The big joker face at a resisting seat (both its pictures when it holds both jokers) and its
// resist sign.
void ShowResist(Context& c, int seat, bool bothJokers) {
  table::MainForm& f = c.form;
  for (int k = seat; k <= (bothJokers ? seat + 4 : seat); k += 4) {
    f.LoadGifRes(kBigJokerPicture, f.imggpai[k]);
    f.imggpai[k].SetVisible(true);
    f.imggpai[k].ZOrder(0);
  }
  f.Speak[seat].SetVisible(true);
  f.Speak[seat].ZOrder(0);
}

void StartCountdown(Context& c) {
  table::MainForm& f = c.form;
  session::CountdownState& cd = c.session.cd;
  c.n.table.dragLock = false;
  cd.tributeCountdownOn = true;
  cd.countdownSecs = c.n.table.hiddenPlay ? 1 : kTributeSeconds;
  cd.readyClockStamp = c.flow.transport.clock().SecondsOfDay();  // the countdown's one stamp
  c.n.tableCalls.ShowDigit(cd.countdownSecs);
  f.Shape2.SetVisible(true);
  f.Shape2.ZOrder(0);
  f.imgNum.SetVisible(true);
  f.imgNum.ZOrder(0);
  f.imgDirection.SetVisible(false);
}

}  // namespace

void OnTributePhase(Context& c, const Record& m) {
  const std::optional<TributePhase> r = ReadTributePhase(m);
  if (!r) return;
  c.n.turn.TributeOn();
  table::MainForm& f = c.form;
  hand::State& hand = c.n.hand;

  f.imgWatchCards.SetVisible(false);
  f.lbWatchCards.SetVisible(false);
  f.shapeWatchCards.SetVisible(false);
  if (!c.n.table.autoPlayOn) c.n.tableCalls.HideAutoPlayOverlay();
  c.session.cd.watchCardsOn = false;

  const TributePhaseSeats seats = DecideTributePhase(*r, c.n.cards.custom[0].seat);
  const uint8_t kind = r->tributeKind;
  const bool pay = kind == kTributeKindPay, giving = pay || kind == kTributeKindReturn;
  if (giving && seats.ownActs) {
    (pay ? hand.payTributeTurn : hand.returnTributeTurn) = true;
    hand.tributePhase = true;
    f.LoadGifRes(f.PicIds().TributePicId[pay ? 0 : 2], f.imggong);
    f.imggong.SetTop(f.Operation[0].Top());
    f.imggong.SetLeft(462 * f.TableScale().x);
    f.imggong.SetEnabled(true);
    f.imggong.SetVisible(true);
    f.imggong.ZOrder(0);
  }
  f.imgdedai.SetVisible(false);
  if (giving && !seats.ownActs) {
    f.LoadGifRes(pay ? kWaitPayPicture : kWaitReturnPicture, f.imgdedai);
    f.imgdedai.SetVisible(true);
    f.imgdedai.ZOrder(0);
  }

  if (kind == kTributeKindResistOne || kind == kTributeKindResistTwo) {
    const bool one = kind == kTributeKindResistOne;
    ShowResist(c, seats.seatA, one);
    if (!one) ShowResist(c, seats.seatB, false);
    if (!c.hand.DelayMs(2000)) return;  // a reset ended the pause
    f.Speak[seats.seatA].Move(kResistSignLeft, kResistSignTop);
    if (!one) f.Speak[seats.seatB].Move(kResistSignLeft, kResistSignTop);
  }
  if (giving) StartCountdown(c);

  ShowCardCounts(c, false);
}

}  // namespace dispatch
