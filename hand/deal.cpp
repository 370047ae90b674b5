// The dealt hand and the deal animation on the table.

#include "cards/seat_hands.h"
#include "hand/hand_flow.h"
#include "hand/layout.h"
#include "table/deal_animation.h"
#include "table/own_hand.h"

namespace hand {
namespace {

// Used twice in LayOutDealtHand: as the recentre count, and as the picture element whose left edge
// gives the hand's centre.
constexpr int kRecentreSlot = 12;

// Returned by reference, so that FlyDealtCard raises and clears the very flag that MoveCardTick
// reads.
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

// Moves nothing itself: the raised flag lets MoveCardTick step the card while the wait runs
// events, until FlightDone accepts its place or the hand changes. The flight indexes kFlights
// unchecked, so it must be 0..3.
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
  // Done after a broken wait too: a flag left set would add its direction to the next flight's
  // steps.
  animation.StopFlight();
  flag = false;
  return arrived;
}

void HandFlow::FlashSeatMarkers(bool last) { table::DealAnimation(form_).FlashSeatMarkers(last); }

void HandFlow::LayOutDealtHand() {
  const cards::SeatRecord& own = cards_.custom[0];
  const int n = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  table::OwnHand ownHand(form_);
  // Each card dealt at the row place of its picture element, as it came in the deal.
  for (int k = 0; k < n; ++k) {
    ownHand.Deal(own.cards[k].ind, own.handX, n, cards::CardPictureIndex(own.cards[k].Value),
                 table_.cardTop);
  }
  // A second pass, so ShowDealt starts only once Deal has run for the whole row.
  for (int k = 0; k < n; ++k) ownHand.ShowDealt(own.cards[k].ind);

  cards_.recentreCount = kRecentreSlot;
  cards_.handCentreX = table::RoundInt(ownHand.Left(kRecentreSlot));
  cards::HandLayout layout = form_.CardLayout();
  layout.watchCardsOn = hand_.watchCardsOn;
  cards::SortCard(cards_, form_.cardView, layout, 0, own.sum, cards::kByValue);
  // Measured after the sort, from the first two slots: lefts of 100 and 130 pass on 30.
  tableSteps_.OwnRowDealt(
      static_cast<float>(ownHand.Left(own.cards[1].ind) - ownHand.Left(own.cards[0].ind)));
}

// The flags subtract as 0 or 1: down alone gives +kFlightStep to the top, up alone -kFlightStep,
// and no flag a step of zero.
void HandFlow::MoveCardTick() {
  // One flight's flag is set at a time.
  const double dTop = (hand_.moveCardDown - hand_.moveCardUp) * kFlightStep;
  const double dLeft = (hand_.moveCardRight - hand_.moveCardLeft) * kFlightStep;
  table::DealAnimation(form_).StepFlyingCard(dTop, dLeft);
}

}  // namespace hand
