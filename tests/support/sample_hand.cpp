/*
 * Writes a dealt hand straight into the client's state: the anchors, the level, the card records
 * and the card images. SortCard comes last because it is handed the records and the count filled
 * in before it.
 */
#include "tests/support/sample_hand.h"

#include <algorithm>

#include "cards/notation.h"
#include "cards/seat_hands.h"
#include "table/card_area_layout.h"
#include "table/controls.h"

namespace app::testing {

namespace {
constexpr std::string_view kSampleHand =
    "BJ SJ W 2s 2c Ah Kh Kd Qs Jc Tc Td 9h 9s 8d 7c 7h 6s 5d 5c 4h 4s 3d 3c 3h Ac 6d";
}

void DealSampleHand(Client& client, std::string_view cardsText, int level) {
  table::MainForm& form = *client.mainForm;
  const table::HandAnchors anchors = table::ComputeHandAnchors(form.TableScale());
  table::State& state = table::Writable(form);
  state.cardTop = state.cardTopDrag = anchors.cardTop;
  state.ownHandLeft = static_cast<float>(anchors.ownHandLeft);
  // All four seats get their anchors, though only seat 0 gets cards.
  for (int s = 0; s < 4; ++s) {
    client.cards.custom[s].handX = anchors.handX[s];
    client.cards.custom[s].handY = anchors.handY[s];
  }
  client.cards.LevelCards[0] = static_cast<int16_t>(level);

  const auto dealt = cards::Cards(cardsText.empty() ? kSampleHand : cardsText, level);
  cards::SeatRecord& own = client.cards.custom[0];
  // Cards beyond kSlotCount are dropped, so sum never exceeds the slots.
  const int n = std::min<int>(static_cast<int>(dealt.size()), cards::kSlotCount);
  own.sum = static_cast<int16_t>(n);
  // Each slot gets its index but only the first n a value: the rest keep what they held, and sum
  // marks where the hand ends.
  for (int k = 0; k < cards::kSlotCount; ++k) {
    own.cards[k].ind = static_cast<int16_t>(k);
    if (k < n) own.cards[k].Value = dealt[k];
  }
  for (int k = 0; k < n; ++k) {
    platform::Image& card = table::Ui(form).cardImage0[k];
    card.SetStretch(true);
    card.SetTop(client.table.cardTop);
    card.SetEnabled(true);
  }
  // The mode is stored as well as passed on, so that the client's state agrees with the order the
  // cards are laid out in.
  client.cards.sortMode = cards::kByValue;
  cards::SortCard(client.cards, form.cardView, form.CardLayout(), 0, n, cards::kByValue);
}

}  // namespace app::testing
