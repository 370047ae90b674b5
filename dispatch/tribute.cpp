// The tribute card record, command 3: the given card shown at the giver's seat; the record that
// closes the tribute (byte 12 = 1) also swaps the shown cards of one or two pairs of seats, and
// the card the own seat's partner in the swap gave joins the own hand in place of the one the
// player gave.
#include "cards/seat_hands.h"
#include "dispatch/routes.h"
#include "dispatch/tribute_rules.h"
#include "table/own_hand.h"
#include "table/tribute_display.h"

namespace dispatch {
namespace {

// The shown card of seat p into the own hand, at the next free slot and in the picture element
// of the card the player gave; only when the player gave a card this hand and p showed one.
void ReceiveCard(Context& c, int p) {
  table::State& table = c.n.table;
  const cards::SeatRecord& own = c.n.cards.custom[0];
  const std::array<int16_t, 2>& row = c.st().tributeSeats[p];
  const cards::CardCode shown = cards::MakeCard(row[0], row[1]);
  const int element = table.tributeCardIdx;
  if (!cards::IsDeckCard(shown) || element < 0 || element >= cards::kElementCount || own.sum < 0 ||
      own.sum >= cards::kSlotCount)
    return;
  table.TributeCardReceived();  // one card received for the one given
  c.n.cards.ReceiveTributeCard(ReceivedTributeCard(shown, table.tributeCardId),
                               static_cast<int16_t>(element));
  table::OwnHand ownHand(c.form);
  ownHand.ShowReceived(element, cards::CardPictureIndex(shown), table.cardTop);
  ownHand.Sort(cards::kByValue);
  // The hint lists were built from the old hand.
  table.TributeHandChanged();
}

}  // namespace

void OnTribute(Context& c, const Record& m) {
  const std::optional<TributeExchange> r = ReadTributeExchange(m);
  if (!r) return;
  table::MainForm& f = c.form;
  const uint8_t ownSeat = c.n.cards.custom[0].seat;

  table::TributeDisplay display(f);
  if (display.ButtonShown()) display.HideButton();
  // A card outside the deck is neither shown nor kept for the exchange.
  if (const std::optional<cards::CardCode> card = ShownTributeCard(*r)) {
    const int g = cards::RelativeSeat(r->seatBit, ownSeat);
    c.st().tributeSeats[g] = {r->tributeRank, r->tributeSuit};
    display.ShowCard(g, cards::CardPictureIndex(*card));
  }

  if (r->exchangeNow == 1) {
    display.HideWaiting();
    c.session.cd.TributeCountdownOver();
    if (!c.hand.DelayMs(2000)) return;  // a reset ended the pause
    const TributeSwap swap = DecideTributeSwap(*r, ownSeat);
    if (swap.players != 0) {
      if (!c.hand.TributeFlash(swap.players, swap.withSeat0, swap.seatA, swap.seatB)) return;
      if (swap.receiveFrom >= 0) ReceiveCard(c, swap.receiveFrom);
    }
  }

  ShowCardCounts(c, true);
}

}  // namespace dispatch
