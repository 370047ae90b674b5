#include "table/deal_animation.h"

#include "table/controls.h"

namespace table {
namespace {

void Place(platform::Control& c, const Rect& r) { c.Move(r.left, r.top, r.width, r.height); }

platform::Image& SeatMarker(MainForm& form, int seat) { return Ui(form).shanImage[seat - 1]; }

}  // namespace

void DealAnimation::OnFlightTick(std::function<void()> tick) {
  Ui(form_).trmMovePai.OnTimer = std::move(tick);
}

void DealAnimation::ShowPile() {
  platform::Image& pile = Ui(form_).imgFaPai;
  pile.SetVisible(true);
  pile.ZOrder(0);
}

void DealAnimation::HidePile() { Ui(form_).imgFaPai.SetVisible(false); }

void DealAnimation::PlacePile(const Rect& place, bool stretch) {
  platform::Image& pile = Ui(form_).imgFaPai;
  pile.SetStretch(stretch);
  Place(pile, place);
  pile.SetVisible(false);
}

void DealAnimation::PlaceFlyingCard(double left, double top) {
  Ui(form_).imgCardMove.Move(left, top);
}

void DealAnimation::StartFlight() {
  TableControls& ui = Ui(form_);
  ui.imgCardMove.SetVisible(true);
  ui.trmMovePai.SetEnabled(true);
}

void DealAnimation::StopFlight() {
  TableControls& ui = Ui(form_);
  ui.trmMovePai.SetEnabled(false);
  ui.imgCardMove.SetVisible(false);
}

void DealAnimation::HideFlyingCard() { Ui(form_).imgCardMove.SetVisible(false); }

void DealAnimation::StepFlyingCard(double dTop, double dLeft) {
  platform::Image& card = Ui(form_).imgCardMove;
  if (dTop != 0) card.SetTop(card.Top() + dTop);
  if (dLeft != 0) card.SetLeft(card.Left() + dLeft);
}

Point DealAnimation::FlyingCardPlace() const {
  const platform::Image& card = Ui(form_).imgCardMove;
  return {card.Left(), card.Top()};
}

void DealAnimation::FlashSeatMarkers(bool lastRound) {
  platform::ControlArray<platform::Image>& markers = Ui(form_).shanImage;
  markers[1].SetVisible(false);
  markers[0].SetVisible(false);
  markers[2].SetVisible(false);
  if (lastRound) HidePile();
  for (int i = 0; i < 3; ++i) markers[i].ZOrder(0);
  for (int i = 0; i < 3; ++i) markers[i].SetVisible(true);
}

void DealAnimation::HideSeatMarker(int seat) { SeatMarker(form_, seat).SetVisible(false); }

void DealAnimation::SeatMarkerToFront(int seat) {
  platform::Image& marker = SeatMarker(form_, seat);
  if (marker.Visible()) marker.ZOrder(0);
}

void DealAnimation::PlaceSeatMarkers(const std::array<Rect, 3>& places) {
  platform::ControlArray<platform::Image>& markers = Ui(form_).shanImage;
  for (int i = 0; i < 3; ++i) {
    markers[i].SetStretch(false);
    Place(markers[i], places[i]);
    markers[i].SetVisible(false);
  }
}

}  // namespace table
