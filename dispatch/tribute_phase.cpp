// The tribute phase, command 2: the hand-viewing countdown ends; the seats that must pay or
// return get the tribute button, the others the waiting banner, and every seat the tribute
// countdown; a resisted tribute shows big jokers and the resist sign instead.
#include "dispatch/routes.h"
#include "dispatch/tribute_rules.h"
#include "table/action_row.h"
#include "table/seat_panel.h"
#include "table/tribute_display.h"
#include "table/turn_clock.h"
#include "table/watch_cards_notice.h"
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
  for (int k = seat; k <= (bothJokers ? seat + 4 : seat); k += 4)
    table::TributeDisplay(f).ShowCard(k, kBigJokerPicture);
  table::SeatPanel(f, seat).ShowSpeakingMark();
}

void StartCountdown(Context& c) {
  session::CountdownState& cd = c.session.cd;
  c.n.table.FreeDrag();
  cd.TributeCountdownStarts(c.n.table.hiddenPlay ? 1 : kTributeSeconds,
                            c.sessionCalls.Clock().SecondsOfDay());
  table::TurnClock(c.form).ShowAt(table::TurnClock::kNoSeat, cd.countdownSecs, false);
}

}  // namespace

void OnTributePhase(Context& c, const Record& m) {
  const std::optional<TributePhase> r = ReadTributePhase(m);
  if (!r) return;
  c.turn.TributeOn();
  table::MainForm& f = c.form;
  hand::State& hand = c.n.hand;

  table::WatchCardsNotice(f).Hide();
  if (!c.n.table.autoPlayOn) c.autoPlay.Hide();
  c.session.cd.TributePhaseBegins();

  const TributePhaseSeats seats = DecideTributePhase(*r, c.n.cards.custom[0].seat);
  const uint8_t kind = r->tributeKind;
  const bool pay = kind == kTributeKindPay, giving = pay || kind == kTributeKindReturn;
  table::TributeDisplay tribute(f);
  if (giving && seats.ownActs) {
    hand.TributeTurnGiven(pay);
    tribute.ShowButton(f.PicIds().TributePicId[pay ? 0 : 2]);
  }
  tribute.HideWaiting();
  if (giving && !seats.ownActs) tribute.ShowWaiting(pay ? kWaitPayPicture : kWaitReturnPicture);

  if (kind == kTributeKindResistOne || kind == kTributeKindResistTwo) {
    const bool one = kind == kTributeKindResistOne;
    ShowResist(c, seats.seatA, one);
    if (!one) ShowResist(c, seats.seatB, false);
    if (!c.hand.DelayMs(2000)) return;  // a reset ended the pause
    table::SeatPanel(f, seats.seatA).MoveSpeakingMark(kResistSignLeft, kResistSignTop);
    if (!one) table::SeatPanel(f, seats.seatB).MoveSpeakingMark(kResistSignLeft, kResistSignTop);
  }
  if (giving) StartCountdown(c);

  ShowCardCounts(c, false);
}

}  // namespace dispatch
