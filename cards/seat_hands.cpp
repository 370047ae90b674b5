#include "cards/seat_hands.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cards {
namespace {

constexpr int kJokerSuit = 0;

bool ValidRange(int seat, int count) {
  return seat >= 0 && seat < kSeatCount && count >= 0 && count <= kSlotCount;
}

// Exchange sort on falling keys, the order every sort of a hand row has always used: for each
// i, any later slot with a larger key swaps in. Only Values move.
template <typename KeyFn>
void ExchangeSort(SeatRecord& seat, int count, KeyFn key) {
  std::array<int32_t, kSlotCount> keys{};
  for (int i = 0; i < count; ++i) keys[i] = key(seat.cards[i].Value);
  for (int i = 0; i + 1 < count; ++i) {
    for (int j = i; j < count; ++j) {
      if (keys[i] < keys[j]) {
        std::swap(keys[i], keys[j]);
        std::swap(seat.cards[i].Value, seat.cards[j].Value);
      }
    }
  }
}

}  // namespace

void SortByValue(State& s, int seat, int count, int level) {
  if (!ValidRange(seat, count)) return;
  ExchangeSort(s.custom[seat], count, [level](CardCode c) {
    int rank = CardRank(c), suit = CardSuit(c);
    int key = 10 * rank + suit;
    if (suit == kJokerSuit)
      key += 10000;
    else if (IsWild(c, level))
      key += 9000;
    else if (rank == level)
      key += 8000;
    return key;
  });
}

void SortBySuit(State& s, int seat, int count, int level) {
  if (!ValidRange(seat, count)) return;
  ExchangeSort(s.custom[seat], count, [level](CardCode c) {
    int rank = CardRank(c), suit = CardSuit(c);
    int key = 100 * suit + rank;
    if (suit == kJokerSuit)
      key += 10000;
    else if (IsWild(c, level))
      key += 9000;
    return key;
  });
}

void SortByGroupSize(State& s, int seat, int count, int level) {
  if (!ValidRange(seat, count)) return;
  SeatRecord& record = s.custom[seat];
  std::array<int, kRankBigJoker + 1> groupSize{};
  for (int i = 0; i < count; ++i) {
    int rank = CardRank(record.cards[i].Value);
    if (rank >= 2 && rank <= kRankBigJoker) ++groupSize[rank];
  }
  ExchangeSort(record, count, [level, &groupSize](CardCode c) {
    int rank = CardRank(c), suit = CardSuit(c);
    int g = (rank >= 2 && rank <= kRankBigJoker) ? groupSize[rank] : 0;
    int key = 100000 * g + 100 * rank + suit;
    if (suit == kJokerSuit) key += 9000;
    if (rank == level) key += 8000;
    return key;
  });
}

int CardPictureIndex(CardCode c) {
  int rank = CardRank(c);
  int code = rank;
  if (rank == 2)
    code = 15;
  else if (rank == kRankSmallJoker)
    code = 16;
  else if (rank == kRankBigJoker)
    code = 17;
  return 16 * BitIndex(static_cast<int16_t>(CardSuit(c))) + code;
}

double OwnRowLeft(double handX, int count, int slot, double width, double scaleX) {
  return handX - (0.11 * count + 0.39) * 90 * scaleX + (scaleX != 1.0 ? 50 * scaleX : 0.0) +
         0.22 * width * scaleX * slot;
}

void SortCard(State& s, HandView& view, const HandLayout& layout, int seat, int count, int order) {
  if (count <= 1 || !ValidRange(seat, count)) return;
  SeatRecord& record = s.custom[seat];
  auto element = [&record](int slot) { return static_cast<int>(record.cards[slot].ind); };
  // A slot without an existing picture element is never drawn.
  auto hasElement = [&](int slot) { return element(slot) >= 0 && element(slot) < kElementCount; };

  if (seat == 0) {
    for (int i = 0; i < count; ++i) {
      if (hasElement(i)) view.SetVisible(0, element(i), false);
    }
  }
  int level = s.LevelCards[0];
  if (order == kByValue)
    SortByValue(s, seat, count, level);
  else if (order == kBySuit)
    SortBySuit(s, seat, count, level);
  else if (order == kByGroupSize)
    SortByGroupSize(s, seat, count, level);

  const double sx = layout.scaleX, sy = layout.scaleY;
  const double h = (0.11 * count + 0.39) * 90 * sx;  // half the row, to centre it
  const double otherStep = 0.22 * 80 * sx;
  const float otherWidth = static_cast<float>(86 * sx);
  const float otherHeight = static_cast<float>(118 * sy);
  // Seats 1 and 3 keep their row on the table: an anchor too far left moves right for good.
  auto keepOnTable = [h](int16_t& handX) {
    if (handX - h < 0) handX = static_cast<int16_t>(std::nearbyint(h));
  };

  for (int i = 0; i < count; ++i) {
    if (!hasElement(i)) continue;
    int el = element(i);
    view.SetCardPicture(seat, el, CardPictureIndex(record.cards[i].Value));
    if (seat == 0) {
      const double left = OwnRowLeft(record.handX, count, i, view.ElementWidth(0, el), sx);
      view.SetLeft(0, el, static_cast<float>(left));
      view.BringToFront(0, el);
      view.SetVisible(0, el, true);
      continue;
    }
    view.SetVisible(seat, el, false);
    double top = 0, left = 0;
    if (seat == 1) {
      top = record.handY;
      keepOnTable(record.handX);
      left = record.handX - h + otherStep * i;
    } else if (seat == 2) {
      top = record.handY - 85 * sy;
      left = 500 * sx - h + otherStep * i;
    } else {
      top = layout.seat3RowLow ? record.handY + 54 : record.handY;
      keepOnTable(record.handX);
      left = record.handX - h + otherStep * i - 130 * sx;
    }
    view.SetBounds(seat, el, static_cast<float>(left), static_cast<float>(top), otherWidth,
                   otherHeight);
    view.BringToFront(seat, el);
    view.SetVisible(seat, el, true);
  }
  if (layout.watchCardsOn) view.BringWatchMarkerToFront();
}

std::optional<int16_t> serchPaiInd(State& s, int seat, int pm, int hs) {
  if (seat < 0 || seat >= kSeatCount) return std::nullopt;
  SeatRecord& record = s.custom[seat];
  int n = std::min<int>(record.sum, kSlotCount);
  for (int k = 0; k < n; ++k) {
    CardCode c = record.cards[k].Value;
    if (CardRank(c) != pm || CardSuit(c) != hs) continue;
    int16_t found = record.cards[k].ind;
    for (int m = k; m + 1 < n; ++m) record.cards[m] = record.cards[m + 1];
    return found;
  }
  return std::nullopt;
}

bool HasFourJokers(const State& s) {
  const SeatRecord& own = s.custom[0];
  int n = std::min<int>(own.sum, kSlotCount);
  int jokers = 0;
  for (int i = 0; i < n; ++i) {
    if (CardRank(own.cards[i].Value) > 14) ++jokers;
  }
  return jokers == 4;
}

int32_t GetMinWealth(const State& s) {
  int32_t least = 0;
  for (int32_t w : s.seatWealth) {
    if (w > 0 && (least == 0 || w < least)) least = w;
  }
  return least;
}

}  // namespace cards
