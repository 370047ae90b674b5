/*
 * Computes table positions from design coordinates and a Scale, without touching a control or
 * keeping state. Card rows share one scheme: HalfRow moves the start left of the anchor, then each
 * card adds 0.22 of a card width. The animation, flight and tribute functions choose a case first,
 * and unknown play types, seats or pairs give an empty result.
 */
#include "hand/layout.h"

namespace hand {
namespace {

// Half a row of `count` cards at the given spread, to centre the row on its anchor.
double HalfRow(int count, double spread, Scale s) { return (0.11 * count + 0.39) * spread * s.x; }

}  // namespace

NewHandPlaces ComputeNewHandPlaces(Scale s) {
  NewHandPlaces p;
  p.bombPlayer = s.Box(400, 280, 225, 225);
  const table::Size lamp = s.Sized(78, 67);
  const Point lamps[3] = {
      {(s.Small() ? 120 : 126) * s.x, 170 * s.y}, s.At(558, 89), s.At(942, 248)};
  const Point markers[3] = {s.At(5, 240), s.At(432, 85), s.At(885, 240)};
  for (int i = 0; i < 3; ++i) {
    // Entry i belongs to relative seat i + 1, so the order of lamps and markers must stay in step
    // with the seats.
    p.waring[i] = {lamps[i].left, lamps[i].top, lamp.width, lamp.height};
    p.shanImage[i] = {markers[i].left, markers[i].top, 200 * s.x, 200 * s.y};
  }
  p.imgFaPai = s.Box(467, 280, 100, 140);
  p.imgFaPaiStretch = s.Small();
  p.operation0Left = 400 * s.x;
  return p;
}

Point OtherSeatCardPlace(int seat, double handX, double handY, int n, int k, double width,
                         Scale s) {
  // Five cards at scale 1 give (0.55 + 0.39) * 80 = 75.2, so a longer play starts further left.
  const double g = HalfRow(n, 80, s);
  const double step = k * 0.22 * width;
  if (seat == 1) return {handX + 40 * s.x - g + step - 24 * s.x, handY + 24 * s.y};
  return {handX - 90 * s.x - g + step + 24 * s.x, handY + (seat == 2 ? 35 : 24) * s.y};
}

Point OwnPlayedCardPlace(double handX, double handY, int n, int k, double width, Scale s) {
  return {handX - HalfRow(n, 90, s) + k * 0.22 * width + 24 * s.x, handY + 24 * s.y};
}

double PartnerRowLeft(double handX, int count, int q, Scale s) {
  // At scale 1, 27 cards at anchor 500 start at 500 - 302.4 = 197.6, and slot 26 lies at 655.2.
  return handX - HalfRow(count, 90, s) + q * 0.22 * 80 * s.x;
}

std::optional<BombAnimation> BombAnimationFor(int playType, int seat, Scale s) {
  static constexpr Point kAnchors[4] = {{400, 370}, {145, 275}, {400, 205}, {640, 275}};
  if (seat < 0 || seat > 3) return std::nullopt;
  const double x = table::RoundInt(kAnchors[seat].left * s.x);
  const double y = table::RoundInt(kAnchors[seat].top * s.y);
  BombAnimation a;
  a.buttonsToFront = playType >= 8;
  if (playType == 5) {
    a.gif = 810;
    a.box = s.Box(240, 250, 709, 190);
  } else if (playType == 8 || playType == 9) {
    a.gif = 812;
    a.box = {x, y, 200 * s.x, 200 * s.y};
  } else if (playType == 10) {
    a.gif = 811;
    a.box = {x + 50 * s.x, y + 12 * s.y, 96 * s.x, 128 * s.y};
  } else if (playType >= 11 && playType <= 16) {
    a.gif = 813;
    a.stretch = 4;
    // In the small layout the left edge is 130 for every seat; otherwise it follows the seat's
    // anchor, 400 - 130 = 270 for seat 0 at scale 1.
    a.box = {s.Small() ? 130 : x - 130 * s.x, y - 45 * s.y, 480 * s.x, 320 * s.y};
  } else {
    return std::nullopt;
  }
  return a;
}

bool FlightDone(Flight f, double left, double top, Scale s) {
  switch (f) {
    case Flight::kDown:
      // Tested with >= because steps of 75 jump over the limit: at scale 1 the top goes 285, 360,
      // 435, 510 and ends there.
      return top >= 450 * s.y;
    case Flight::kRight:
      return left >= 780 * s.x;
    case Flight::kUp:
      return top <= 155 * s.x;  // the partner's limit is scaled by the width's factor
    case Flight::kLeft:
      return left <= 160 * s.x;
  }
  return true;
}

std::vector<std::pair<int, int>> TributeFlashPairs(int players, int withSeat0, int seatA,
                                                   int seatB) {
  using Pair = std::pair<int, int>;
  // The pair holding the own seat, then the other, by the named pair's sum.
  auto withOwn = [](int sum) -> std::optional<std::pair<Pair, Pair>> {
    switch (sum) {
      case 1:
        return std::pair{Pair{0, 1}, Pair{2, 3}};
      case 2:
        return std::pair{Pair{0, 2}, Pair{1, 3}};
      case 3:
        return std::pair{Pair{0, 3}, Pair{1, 2}};
    }
    return std::nullopt;
  };
  const int sum = seatA + seatB;
  // The four relative seats add up to 6, so a pair without the own seat leaves 6 - sum for the
  // pair that has it. Seats 1 and 3 give 6 - 4 = 2, hence {0, 2} first and {1, 3} as the named
  // pair.
  const auto pairs = withOwn(withSeat0 == 1 ? sum : 6 - sum);
  if (!pairs) return {};
  const Pair named = withSeat0 == 1 ? pairs->first : pairs->second;
  if (players == 2) return {named};
  if (players == 4) return {pairs->first, pairs->second};
  return {};
}

}  // namespace hand
