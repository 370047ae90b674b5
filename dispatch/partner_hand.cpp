// The partner's hand, command 8: the partner's remaining cards face up in one row at the
// partner's place, sorted by value.
#include "cards/seat_hands.h"
#include "dispatch/hand_records.h"
#include "dispatch/hand_rules.h"
#include "dispatch/routes.h"
#include "hand/layout.h"
#include "table/own_hand.h"
#include "table/seat_panel.h"

namespace dispatch {

void OnPartnerHand(Context& c, const Record& m) {
  const std::optional<PartnerHand> record = ReadPartnerHand(m);
  hand::State& hand = c.n.hand;
  // A record that does not fit would leave the partner's count and pictures disagreeing.
  if (!record || !PartnerHandFits(*record, hand.seatCardStart[2])) return;
  table::MainForm& f = c.form;
  cards::State& cards = c.n.cards;
  const cards::SeatRecord& partner = cards.custom[2];
  const int n = record->partnerCount;
  hand.PartnerHandShown();
  table::SeatPanel(f, 2).HideWarning();
  cards.TakePartnerHand(record->partnerCards.data(), n, hand.seatCardStart[2]);
  cards::SortByValue(cards, 2, n, cards.LevelCards[0]);
  const table::Scale sc = f.TableScale();
  table::PartnerRow row(f);
  for (int i = 0; i < n; ++i) {
    row.ShowCard(partner.cards[i].ind,
                 static_cast<float>(hand::PartnerRowLeft(partner.handX, n, i, sc)),
                 hand::kPartnerRowTop * sc.y, cards::CardPictureIndex(partner.cards[i].Value));
  }
}

}  // namespace dispatch
