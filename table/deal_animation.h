#pragma once
// The deal animation: the pile in the middle of the table, the flying card that its timer moves
// to each seat in turn, and the markers at the other three seats that flash after each round.
#include <array>
#include <functional>

#include "table/geometry.h"
#include "table/main_form.h"

namespace table {

class DealAnimation {
 public:
  explicit DealAnimation(MainForm& form) : form_(form) {}

  // The moving-card timer runs this on each tick.
  void OnFlightTick(std::function<void()> tick);

  void ShowPile();  // shown, in front
  void HidePile();
  // The pile's place for a new hand, hidden.
  void PlacePile(const Rect& place, bool stretch);

  // The flying card at its start, still hidden.
  void PlaceFlyingCard(double left, double top);
  // The card shown and its timer started; StopFlight ends both.
  void StartFlight();
  void StopFlight();
  void HideFlyingCard();
  // One step of the flight, the top before the left; a zero step leaves that side alone.
  void StepFlyingCard(double dTop, double dLeft);
  Point FlyingCardPlace() const;

  // The end of a round: the markers of seats 2, 1 and 3 hidden, the pile too after the last
  // round, then the three markers in front and shown.
  void FlashSeatMarkers(bool lastRound);
  // The markers by relative seat 1..3.
  void HideSeatMarker(int seat);
  void SeatMarkerToFront(int seat);  // only a marker that shows
  // The markers' places for a new hand (by relative seat - 1), not stretched, hidden.
  void PlaceSeatMarkers(const std::array<Rect, 3>& places);

 private:
  MainForm& form_;
};

}  // namespace table
