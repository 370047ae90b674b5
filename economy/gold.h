#pragma once
// Gold changes from the server: the own gold with a notice (91), another seat's gold (92).
#include <array>
#include <string>
#include <string_view>

#include "dispatch/state.h"

namespace economy {

// The gold after a change; never below 0.
double GoldAfter(double gold, double amount);
// The seat panel's gold label: the gold and "金币".
std::string GoldCaption(double gold);
// The notice of command 91: every "%d", in any case, replaced by the amount without its sign.
std::string GoldMessage(std::string_view text, double amount);
// The relative seat 1..3 whose account name is uid, the first in that order; 0 when none or
// when uid is empty.
int FindOtherSeat(const std::array<dispatch::PlayerDetail, 4>& detail, std::string_view uid);

}  // namespace economy
