// The deal, command 1: taken when it names the own seat and no hand is dealt yet; it releases
// what the result screen held back, resets the table, takes the cards with the deal animation,
// shows the levels, opens the hand's buttons and starts the seven seconds to look at the hand.
#include "dispatch/hand_records.h"
#include "dispatch/hand_rules.h"
#include "dispatch/keep_alive.h"
#include "dispatch/routes.h"
#include "session/send_queue.h"
#include "table/action_row.h"
#include "table/big_plays.h"
#include "table/card_counts.h"
#include "table/level_board.h"
#include "table/main_buttons.h"
#include "table/seat_panel.h"
#include "table/shop_strip.h"
#include "table/watch_cards_notice.h"
#include "table/wealth_display.h"
#include "uikit/pic_ids.h"

namespace dispatch {
namespace {

constexpr int16_t kWatchCardsSeconds = 7;

void ShowLevels(Context& c) {
  const cards::State& cards = c.n.cards;
  const bool ours = OwnTeamsLevel(c.n.dispatch.LevelOwnerSeat, cards.custom[0].seat);
  std::array<std::optional<std::string>, 3> captions;  // this hand, our side, the opponents
  for (int i = 0; i < 3; ++i) captions[i] = LevelCaption(cards.LevelCards[i]);
  table::LevelBoard(c.form).Show(captions, ours);
}

}  // namespace

void ShowCardCounts(Context& c, bool cardBacks) {
  table::CardCounts counts(c.form);
  for (int seat = 1; seat <= 3; ++seat) counts.Show(seat, c.n.cards.custom[seat].sum, cardBacks);
}

void OnDeal(Context& c, const Record& m) {
  const std::optional<DealRecord> deal = ReadDeal(m);
  if (!deal) return;
  table::MainForm& f = c.form;
  session::State& st = c.session;
  hand::State& hand = c.n.hand;
  table::State& table = c.n.table;
  dispatch::State& d = c.n.dispatch;
  cards::State& cards = c.n.cards;
  ApplyKeepAlive(KeepAliveAfter(m, cards.custom[0].seat, hand.handDealt), st);

  table::BombAnimation bomb(f);
  bomb.Hide();
  bomb.Clear();
  table::ShopStrip(f).ShowBankButton();
  d.SeatedCount = 4;
  hand.DealArrived();
  table.DealArrived();
  d.stopCountdown = false;
  c.turn.DealArrived();  // cigarette purchases wait for the result
  c.calls.economy.OnDeal();
  if (c.n.social.soundOn) c.sounds.StartSound();
  if (!AcceptDeal(deal->seatBit, cards.custom[0].seat, hand.handDealt)) return;

  // Result records still held for the plug-in's round belong to the hand before: dropped.
  c.n.economy.ForgetSavedResults();
  // The plug-in's records held back during the result screen go out once.
  for (session::Record& held : st.EndHoldsAtDeal()) {
    if (held[session::kCmdOffset] != 0) session::SendMsg(c.session, c.n, held);
  }
  // Nothing of an earlier hand's tribute can be received in this one.
  d.tributeSeats = {};
  table.DealTaken();
  if (c.n.economy.PropState != 0) c.calls.plugin.ResetPropShow();
  c.turn.End(session::TurnEnd::kSeatPlayed);
  const bool full = deal->dealCount == cards::kHandSize;
  if (full) c.hand.ResetTableForNewHand();
  // After the reset, which clears it: a second deal of this hand is ignored. HandStarted is
  // read by record handlers only, none of which runs before this.
  c.turn.DealAccepted();
  const int windowState = f.WindowState();
  if (windowState != 0 && !table.hiddenPlay) {
    f.SetWindowState(0);
    c.sessionCalls.MinimizeHallWindow();
    if (c.sessionCalls.Ended()) return;
    f.SetFocus();
  }
  d.GameSerial = deal->GameSerial;
  d.g_bTimeLimit = true;
  c.dialogs.CloseExit();
  table::MainButtons(f).ShowStartPicture(false);
  st.cd.HandBegun();
  c.turn.StopClock();
  table.LockStartButton();
  for (int i = 0; i < 4; ++i) table::SeatPanel(f, i).HideReadyMark();
  cards.TakeDealLevels(deal->dealLevel, deal->dealOurLevel, deal->dealTheirLevel);
  d.LevelOwnerSeat = deal->dealLevelOwner;
  if (full) {
    d.noPercentLine = deal->dealNoPercent == 1 ? 1 : 0;
    d.winnerNote = deal->dealWinnerNote;
    const uint32_t epoch = hand.tableEpoch;
    c.hand.ReceiveDealtCards(deal->dealCount, deal->dealCards);
    if (hand.tableEpoch != epoch) return;  // a reset ran during the deal animation
  }
  ShowLevels(c);
  if (st.leavingTable) {
    c.turn.HandOff(session::HandEnd::kLeaving);
    return;
  }
  c.turn.HandOn();
  table.HandOn();
  table::ActionRow(f).ShowOrderButtons();
  table::FlushButtonDisplay(f).Show();
  d.wealthMultipleText = d.isWealthMutiple != 0 ? table::WealthDisplay(f).Caption() : "1";
  for (int i = 0; i < 4; ++i) d.handStartGold[i] = d.Detail[i].gold;
  ShowCardCounts(c, true);
  table.WatchCardsBegin();
  st.cd.WatchCardsStart(kWatchCardsSeconds, c.sessionCalls.Clock().SecondsOfDay());
  table::WatchCardsNotice(f).Show(kWatchCardsSeconds);
}

}  // namespace dispatch
