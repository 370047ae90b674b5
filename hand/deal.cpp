// The dealt hand and the deal animation.

#include "cards/seat_hands.h"
#include "hand/hand_flow.h"
#include "hand/layout.h"
#include "platform/waits.h"
#include "table/deal_animation.h"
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
  const cards::SeatRecord& own = cards_.custom[0];
  cards_.OwnDealBegins();
  const int16_t phases[kDealCycles] = {0, 2, 2, 2, 2, 1};
  for (int16_t phase : phases) {
    if (!FaPaiFlash(phase)) return;
  }

  table::OwnHand ownHand(form_);
  for (int k = 0; k < n; ++k) {
    const cards::CardCode code = dealt[k];
    cards_.OwnCardDealt(code, static_cast<int16_t>(k));
    ownHand.Deal(k, own.handX, n, cards::CardPictureIndex(code), table_.cardTop);
  }
  for (int k = 0; k < own.sum; ++k) ownHand.ShowDealt(own.cards[k].ind);
  cards_.SortChosen(cards::kByValue);
  hand_.handReceived = true;
  cards_.HandsDealt();

  cards_.DealtRowCentre(kRecentreSlot, table::RoundInt(ownHand.Left(own.cards[kRecentreSlot].ind)));
  cards::HandLayout layout = form_.CardLayout();
  layout.watchCardsOn = s_.session.cd.watchCardsOn;
  cards::SortCard(cards_, form_.cardView, layout, 0, own.sum, cards::kByValue);
  table_.DealtRowOverlap(
      static_cast<float>(ownHand.Left(own.cards[1].ind) - ownHand.Left(own.cards[0].ind)));
}

bool HandFlow::FaPaiFlash(int16_t phase) {
  table::DealAnimation animation(form_);
  if (phase == 0) animation.ShowPile();
  if (s_.states.social.soundOn) s_.sounds.DealClick();
  for (int flight = 0; flight < 4; ++flight) {
    if (!Fly(flight)) return false;
  }
  animation.FlashSeatMarkers(phase == 1);
  return true;
}

bool HandFlow::Fly(int flight) {
  const table::Scale sc = form_.TableScale();
  const Flight f = kFlights[flight];
  table::DealAnimation animation(form_);
  animation.PlaceFlyingCard(kFlightStartLeft * sc.x, kFlightStartTop * sc.y);
  bool& flag = FlightFlag(hand_, f);
  flag = true;
  animation.StartFlight();
  const uint32_t epoch = hand_.tableEpoch;
  const bool arrived = platform::WaitUntil(
      s_.clock,
      [&] {
        const table::Point at = animation.FlyingCardPlace();
        return FlightDone(f, at.left, at.top, sc);
      },
      [&] { return hand_.tableEpoch != epoch; });
  animation.StopFlight();
  flag = false;
  return arrived;
}

void HandFlow::MoveCardTick() {
  // One flight's flag is set at a time.
  const double dTop = (hand_.moveCardDown - hand_.moveCardUp) * kFlightStep;
  const double dLeft = (hand_.moveCardRight - hand_.moveCardLeft) * kFlightStep;
  table::DealAnimation(form_).StepFlyingCard(dTop, dLeft);
}

}  // namespace hand
