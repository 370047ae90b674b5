// The dealt hand and the deal animation.

#include "cards/seat_hands.h"
#include "hand/hand_flow.h"
#include "hand/layout.h"
#include "platform/waits.h"
#include "table/flying_card.h"
#include "table/own_hand.h"

namespace hand {
namespace {

constexpr int kDealCycles = 6;
constexpr int kRecentreSlot = 12;

bool& FlightFlag(State& hand, Flight f) {
  switch (f) {
    case Flight::kDown:
      return hand.moveCardDown;
    case Flight::kRight:
      return hand.moveCardRight;
    case Flight::kUp:
      return hand.moveCardUp;
    case Flight::kLeft:
      break;
  }
  return hand.moveCardLeft;
}

}  // namespace

void HandFlow::ReceiveDealtCards(int count, std::span<const cards::CardCode> dealt) {
  // A full deal fills 27 slots; any other count would leave stale or missing cards in the row.
  if (count != cards::kHandSize || dealt.size() < static_cast<size_t>(count)) return;
  const int n = count;
  cards::SeatRecord& own = cards_.custom[0];
  own.sum = 0;
  const int16_t phases[kDealCycles] = {0, 2, 2, 2, 2, 1};
  for (int16_t phase : phases) {
    if (!FaPaiFlash(phase)) return;
  }

  table::OwnHand ownHand(form_);
  for (int k = 0; k < n; ++k) {
    const cards::CardCode code = dealt[k];
    own.cards[own.sum] = {code, static_cast<int16_t>(k)};
    ++own.sum;
    ownHand.Deal(k, own.handX, n, cards::CardPictureIndex(code), table_.cardTop);
  }
  for (int k = 0; k < own.sum; ++k) ownHand.ShowDealt(own.cards[k].ind);
  cards_.sortMode = cards::kByValue;
  hand_.handReceived = true;
  for (int s = 1; s < 4; ++s) {
    cards_.custom[s].sum = cards::kHandSize;
    for (int k = 0; k < cards::kSlotCount; ++k)
      cards_.custom[s].cards[k].ind = static_cast<int16_t>(k);
  }
  for (int k = cards::kHandSize; k < cards::kSlotCount; ++k)
    own.cards[k].ind = static_cast<int16_t>(k);

  cards_.recentreCount = kRecentreSlot;
  cards_.handCentreX = table::RoundInt(ownHand.Left(own.cards[kRecentreSlot].ind));
  cards::HandLayout layout = form_.CardLayout();
  layout.watchCardsOn = s_.session.cd.watchCardsOn;
  cards::SortCard(cards_, form_.cardView, layout, 0, own.sum, cards::kByValue);
  table_.cardOverlap =
      static_cast<float>(ownHand.Left(own.cards[1].ind) - ownHand.Left(own.cards[0].ind));
}

bool HandFlow::FaPaiFlash(int16_t phase) {
  if (phase == 0) {
    form_.imgFaPai.SetVisible(true);
    form_.imgFaPai.ZOrder(0);
  }
  if (s_.states.social.soundOn) s_.sounds.DealClick();
  for (int flight = 0; flight < 4; ++flight) {
    if (!Fly(flight)) return false;
  }
  form_.shanImage[1].SetVisible(false);
  form_.shanImage[0].SetVisible(false);
  form_.shanImage[2].SetVisible(false);
  if (phase == 1) form_.imgFaPai.SetVisible(false);
  for (int i = 0; i < 3; ++i) form_.shanImage[i].ZOrder(0);
  for (int i = 0; i < 3; ++i) form_.shanImage[i].SetVisible(true);
  return true;
}

bool HandFlow::Fly(int flight) {
  const table::Scale sc = form_.TableScale();
  const Flight f = kFlights[flight];
  table::FlyingCard card(form_);
  bool& flag = FlightFlag(hand_, f);
  flag = true;
  card.Launch(kFlightStartLeft * sc.x, kFlightStartTop * sc.y);
  form_.trmMovePai.SetEnabled(true);
  const uint32_t epoch = hand_.tableEpoch;
  const bool arrived = platform::WaitUntil(
      s_.clock, [&] { return FlightDone(f, card.Left(), card.Top(), sc); },
      [&] { return hand_.tableEpoch != epoch; });
  form_.trmMovePai.SetEnabled(false);
  card.Hide();
  flag = false;
  return arrived;
}

void HandFlow::MoveCardTick() {
  table::FlyingCard card(form_);
  if (hand_.moveCardUp) card.SetTop(card.Top() - kFlightStep);
  if (hand_.moveCardDown) card.SetTop(card.Top() + kFlightStep);
  if (hand_.moveCardLeft) card.SetLeft(card.Left() - kFlightStep);
  if (hand_.moveCardRight) card.SetLeft(card.Left() + kFlightStep);
}

}  // namespace hand
