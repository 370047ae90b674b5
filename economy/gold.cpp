/*
 * Works out gold totals and their texts, and finds an account among seats 1 to 3.
 */
#include "economy/gold.h"

#include <algorithm>
#include <cmath>

#include "uikit/number_text.h"
#include "uikit/text_utils.h"

namespace economy {

// A loss larger than the balance stops at 0: 50 and -80 give 0.
double GoldAfter(double gold, double amount) { return std::max(0.0, gold + amount); }

std::string GoldCaption(double gold) { return uikit::NumberText(gold) + "金币"; }

std::string GoldMessage(std::string_view text, double amount) {
  return uikit::ReplaceAllNoCase(text, "%d", uikit::NumberText(std::fabs(amount)));
}

int FindOtherSeat(const std::array<dispatch::PlayerDetail, 4>& detail, std::string_view uid) {
  if (uid.empty()) return 0;  // an empty name would match every empty seat
  // Seat 0 is not searched, which frees 0 to mean no match.
  for (int seat = 1; seat < 4; ++seat) {
    if (detail[seat].uid == uid) return seat;
  }
  return 0;
}

}  // namespace economy
