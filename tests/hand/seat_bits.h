#pragma once
// The seat bits seen from the own seat, 4: 8 sits at seat 1, 1 opposite, 2 at seat 3; the turn
// goes 4, 8, 1, 2.
#include <cstdint>

namespace hand {

constexpr uint8_t kOwn = 4, kSeat1 = 8, kPartner = 1, kSeat3 = 2;

}  // namespace hand
