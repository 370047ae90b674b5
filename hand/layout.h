#pragma once
// Places of what a hand shows on the table: the controls the new-hand reset puts back, the cards
// of a play in front of each seat, the own row and the partner's face-up row, and the animation
// of the big plays. Pixels of the table picture; values of the 1024 x 768 design times the scale.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "table/geometry.h"

namespace hand {

using table::Point;
using table::Rect;
using table::Scale;

// What the new-hand reset places besides the seat anchors.
struct NewHandPlaces {
  Rect bombPlayer;
  std::array<Rect, 3> waring;     // by relative seat - 1
  std::array<Rect, 3> shanImage;  // by relative seat - 1
  Rect imgFaPai;
  bool imgFaPaiStretch = false;
  double operation0Left = 0;
};
NewHandPlaces ComputeNewHandPlaces(Scale s);

// Card k of a play of n cards in front of relative seat 1..3, whose first card element has
// width `width`.
Point OtherSeatCardPlace(int seat, double handX, double handY, int n, int k, double width, Scale s);

// Card k of the own play of n cards, laid 24 right of and 24 below its resting place; the
// played-card animation slides it there.
Point OwnPlayedCardPlace(double handX, double handY, int n, int k, double width, Scale s);

// Slot q of the partner's face-up row of `count` cards: as dealt face up (anchor handX) and as
// laid out again after each of the partner's plays (anchor 500).
double PartnerRowLeft(double handX, int count, int q, Scale s);
constexpr double kPartnerRowTop = 116;
constexpr double kPartnerRelayAnchor = 500;

// The animation a play of this type shows at relative seat 0..3; none below the straights of
// two triples and for the straights and triples with pairs.
struct BombAnimation {
  int gif = 0;
  int stretch = 1;  // 1 fit in the box, 4 the control takes the picture's size
  Rect box;         // with stretch 4 only the place counts
  bool buttonsToFront = false;
};
std::optional<BombAnimation> BombAnimationFor(int playType, int seat, Scale s);

// The flying card of the deal: where each flight starts, its step per tick of the moving-card
// timer (not scaled) and the four flights' limits.
constexpr double kFlightStartLeft = 472, kFlightStartTop = 285;
constexpr double kFlightStep = 75;
enum class Flight { kDown, kRight, kUp, kLeft };  // the own row, seat 3, the partner, seat 1
constexpr std::array<Flight, 4> kFlights = {Flight::kDown, Flight::kRight, Flight::kUp,
                                            Flight::kLeft};
// True once the card at (left, top) has reached the end of the flight.
bool FlightDone(Flight f, double left, double top, Scale s);

// The pairs of relative seats whose tribute card pictures swap places, in the order they move,
// the lower seat first. The named pair is found from withSeat0 (1: the own seat is one of them)
// and the seats' sum; players 2 moves it, players 4 moves the pair holding the own seat first
// and the other pair after it. Anything else moves nothing.
std::vector<std::pair<int, int>> TributeFlashPairs(int players, int withSeat0, int seatA,
                                                   int seatB);

}  // namespace hand
