// The dealt hand and the deal animation on the table.

#include "cards/seat_hands.h"
#include "hand/hand_flow.h"
#include "hand/layout.h"
#include "table/deal_animation.h"
#include "table/own_hand.h"

namespace hand {
namespace {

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

void HandFlow::ShowDealPile() { table::DealAnimation(form_).ShowPile(); }

bool HandFlow::FlyDealtCard(int flight, Waits& waits) {
  const table::Scale sc = form_.TableScale();
  const Flight f = kFlights[flight];
  table::DealAnimation animation(form_);
  animation.PlaceFlyingCard(kFlightStartLeft * sc.x, kFlightStartTop * sc.y);
  bool& flag = FlightFlag(hand_, f);
  flag = true;
  animation.StartFlight();
  const bool arrived = waits.Until([&] {
    const table::Point at = animation.FlyingCardPlace();
    return FlightDone(f, at.left, at.top, sc);
  });
  animation.StopFlight();
  flag = false;
  return arrived;
}

void HandFlow::FlashSeatMarkers(bool last) { table::DealAnimation(form_).FlashSeatMarkers(last); }

void HandFlow::TakeDealtCards(std::span<const cards::CardCode> dealt) {
  const int n = static_cast<int>(dealt.size());
  cards::SeatRecord& own = cards_.custom[0];
  table::OwnHand ownHand(form_);
  for (int k = 0; k < n; ++k) {
    const cards::CardCode code = dealt[k];
    own.cards[own.sum] = {code, static_cast<int16_t>(k)};
    ++own.sum;
    ownHand.Deal(k, own.handX, n, cards::CardPictureIndex(code), table_.cardTop);
  }
  for (int k = 0; k < own.sum; ++k) ownHand.ShowDealt(own.cards[k].ind);
  cards_.SortChosen(cards::kByValue);
  // The other seats hold a full hand; every slot past the dealt ones has its picture element.
  for (size_t s = 1; s < cards_.custom.size(); ++s) {
    cards_.custom[s].sum = cards::kHandSize;
    for (int k = 0; k < cards::kSlotCount; ++k)
      cards_.custom[s].cards[k].ind = static_cast<int16_t>(k);
  }
  for (int k = cards::kHandSize; k < cards::kSlotCount; ++k)
    own.cards[k].ind = static_cast<int16_t>(k);

  cards_.recentreCount = kRecentreSlot;
  cards_.handCentreX = table::RoundInt(ownHand.Left(own.cards[kRecentreSlot].ind));
  cards::HandLayout layout = form_.CardLayout();
  layout.watchCardsOn = hand_.watchCardsOn;
  cards::SortCard(cards_, form_.cardView, layout, 0, own.sum, cards::kByValue);
  table_.cardOverlap =
      static_cast<float>(ownHand.Left(own.cards[1].ind) - ownHand.Left(own.cards[0].ind));
}

void HandFlow::MoveCardTick() {
  // One flight's flag is set at a time.
  const double dTop = (hand_.moveCardDown - hand_.moveCardUp) * kFlightStep;
  const double dLeft = (hand_.moveCardRight - hand_.moveCardLeft) * kFlightStep;
  table::DealAnimation(form_).StepFlyingCard(dTop, dLeft);
}

}  // namespace hand
