/*
 * Checks the code that sorts a seat's hand, places its cards on screen and answers small questions
 * about a seat. The sort tests deal a State, sort one row and read the slots back. The layout
 * tests call SortCard, which sorts and then drives a HandView; FakeView stands in for the screen
 * and records both the final elements and the order of calls. A slot pairs a card value with ind,
 * the number of its picture element, and sorting moves values while ind stays put. Positions must
 * therefore be looked up through ind after SortCard has returned.
 */
#include "cards/seat_hands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/hints/hand_fixture.h"

namespace cards {
namespace {

using testing::Dealt;
using testing::SlotNames;

// ---- sort orders ----

struct SortCase {
  int level;
  const char* hand;
  int order;
  const char* expected;
};

class SortOrderTest : public ::testing::TestWithParam<SortCase> {};

// The whole hand is sorted, with the count taken from the State. A wild card has no mark of its
// own in the expected text: it appears as the heart of the level rank.
TEST_P(SortOrderTest, RowReadsInOrder) {
  const SortCase& c = GetParam();
  State s = Dealt(c.level, c.hand);
  int n = s.custom[0].sum;
  if (c.order == kByValue) SortByValue(s, 0, n, c.level);
  if (c.order == kBySuit) SortBySuit(s, 0, n, c.level);
  if (c.order == kByGroupSize) SortByGroupSize(s, 0, n, c.level);
  EXPECT_EQ(SlotNames(s, 0, n), c.expected);
}

// By value, all level cards follow the jokers. By suit, only the wild card does; other level cards
// lead their own suit, so at level 9 the row reads 9h 9s Ah 9c 3c 9d. By group size the wild card
// is an ordinary heart, hence 5s 5h where the other orders give 5h 5s.
INSTANTIATE_TEST_SUITE_P(
    Orders, SortOrderTest,
    ::testing::Values(
        SortCase{5, "BJ 5s 5h Ad 2c", kByValue, "BJ 5h 5s Ad 2c"},
        SortCase{5, "BJ 5s 5h Ad 2c", kBySuit, "BJ 5h 5s 2c Ad"},
        SortCase{5, "BJ 5s 5h Ad 2c", kByGroupSize, "5s 5h BJ Ad 2c"},
        // Within a rank spades, hearts, clubs, diamonds; jokers, wild cards, level cards first.
        SortCase{2, "7d 7h 7s 7c", kByValue, "7s 7h 7c 7d"},
        SortCase{9, "3c 9d SJ 9s Ah 9c 9h BJ", kByValue, "BJ SJ 9h 9s 9c 9d Ah 3c"},
        SortCase{9, "3c 9d SJ 9s Ah 9c 9h BJ", kBySuit, "BJ SJ 9h 9s Ah 9c 3c 9d"},
        // With level 2 the 2s still lead the row.
        SortCase{2, "Ad 2s Kc", kByValue, "2s Ad Kc"}, SortCase{2, "Ad 2s Kc", kBySuit, "2s Kc Ad"},
        // Group size beats rank: three 3s before a pair of aces, two small jokers before one
        // big joker, a pair of threes before a single A.
        SortCase{10, "As 3d Ah 3c 3s", kByGroupSize, "3s 3c 3d As Ah"},
        SortCase{10, "BJ SJ SJ", kByGroupSize, "SJ SJ BJ"},
        SortCase{10, "Ad 3h 3s", kByGroupSize, "3s 3h Ad"},
        // Level rank above the A within one group size, wild card among them as a heart.
        SortCase{7, "As 7c W Ks", kByGroupSize, "7h 7c As Ks"},
        SortCase{7, "As 7s 7c W Kd Kc", kByGroupSize, "7s 7h 7c Kc Kd As"}));

// The deck has 108 cards, each numbered by the deck size at the time it is added. No two codes are
// equal, so the comparison also notices one copy being replaced by its twin.
TEST(SortOrders, KeepCardsAndPictureElements) {
  std::vector<CardCode> deck;
  for (int copy = 0; copy < 2; ++copy) {
    for (int suit : {1, 2, 4, 8}) {
      for (int rank = 2; rank <= 14; ++rank) deck.push_back(MakeCard(rank, suit, 0, deck.size()));
    }
    deck.push_back(MakeCard(kRankSmallJoker, 0, 0, deck.size()));
    deck.push_back(MakeCard(kRankBigJoker, 0, 0, deck.size()));
  }
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    std::shuffle(deck.begin(), deck.end(), rng);
    // Counts run from 2 to 33, levels from 2 to 14 and orders from 1 to 3. The periods 32, 13 and
    // 3 share no factor, so no combination repeats within 300 rounds.
    int n = 2 + round % 32;
    int level = 2 + round % 13;
    State s;
    // Elements are numbered backwards so that ind differs from the card's own number and from a
    // freshly counted slot. A sort that moved or renumbered ind would be caught.
    for (int k = 0; k < n; ++k) s.custom[1].cards[k] = {deck[k], static_cast<int16_t>(33 - k)};
    s.custom[1].sum = static_cast<int16_t>(n);
    const auto before = s.custom[1].cards;
    int order = 1 + round % 3;
    if (order == 1) SortByValue(s, 1, n, level);
    if (order == 2) SortBySuit(s, 1, n, level);
    if (order == 3) SortByGroupSize(s, 1, n, level);
    std::vector<CardCode> was, now;
    for (int k = 0; k < kSlotCount; ++k) {
      EXPECT_EQ(s.custom[1].cards[k].ind, before[k].ind);
      if (k < n) {
        was.push_back(before[k].Value);
        now.push_back(s.custom[1].cards[k].Value);
      } else {
        EXPECT_EQ(s.custom[1].cards[k].Value, before[k].Value);
      }
    }
    std::sort(was.begin(), was.end());
    std::sort(now.begin(), now.end());
    EXPECT_EQ(was, now) << "order " << order << " level " << level;
    EXPECT_EQ(s.custom[1].sum, n);
  }
}

// The hand is dealt out of order, so any of the three sorts would visibly change it. Seats run
// from 0 to 3 and a row has 33 slots, which makes each call wrong in exactly one argument.
TEST(SortOrders, BadSeatOrCountChangesNothing) {
  State s = Dealt(5, "2c Ad BJ");
  const auto before = s.custom[0].cards;
  SortByValue(s, 4, 3, 5);
  SortBySuit(s, -1, 3, 5);
  SortByGroupSize(s, 0, 34, 5);
  for (int k = 0; k < kSlotCount; ++k) EXPECT_EQ(s.custom[0].cards[k].Value, before[k].Value);
}

// ---- layout ----

struct Element {
  // The value -1 means that no picture was set, and z stays 0 until the element is brought to the
  // front.
  int picture = -1;
  float left = 0, top = 0, width = 86, height = 118;
  bool visible = false;
  int z = 0;
};

// Records what the layout does to the card elements, in the order it does it.
class FakeView : public HandView {
 public:
  // Widths start out scaled because the layout reads them back through ElementWidth to work out
  // the own row's step.
  explicit FakeView(double sx = 1.0) {
    for (auto& seat : el) {
      for (auto& e : seat) e.width = static_cast<float>(86 * sx);
    }
  }
  double ElementWidth(int seat, int e) override { return el[seat][e].width; }
  void SetCardPicture(int seat, int e, int p) override {
    Log("pic", seat, e);
    el[seat][e].picture = p;
  }
  void SetVisible(int seat, int e, bool v) override {
    Log(v ? "show" : "hide", seat, e);
    el[seat][e].visible = v;
  }
  void SetLeft(int seat, int e, float left) override {
    Log("left", seat, e);
    el[seat][e].left = left;
  }
  void SetBounds(int seat, int e, float l, float t, float w, float h) override {
    Log("bounds", seat, e);
    // Bounds replace position and size only; picture, visibility and z are carried over from the
    // old element.
    el[seat][e] = {el[seat][e].picture, l, t, w, h, el[seat][e].visible, el[seat][e].z};
  }
  void BringToFront(int seat, int e) override {
    Log("front", seat, e);
    // One counter serves cards and marker alike, so a larger z means raised later and lying on
    // top.
    el[seat][e].z = ++zCounter;
  }
  void BringWatchMarkerToFront() override {
    log.push_back("marker");
    markerZ = ++zCounter;
  }

  std::array<std::array<Element, kElementCount>, kSeatCount> el{};
  std::vector<std::string> log;
  int zCounter = 0;
  int markerZ = 0;

 private:
  void Log(const char* op, int seat, int e) {
    log.push_back(std::string(op) + " " + std::to_string(seat) + "." + std::to_string(e));
  }
};

// A hand of n cards for any seat: the first n cards of a fixed row of 33.
State SeatWith(int seat, int n, int level = 2) {
  static const char* kRow =
      "Ad Kc Qh Js Td 9c 8h 7s 6d 5c 4h 3s 2d Ac Kh Qs Jd Tc 9h 8s 7d 6c 5h 4s 3d 2c "
      "SJ BJ As Kd Qc Jh Ts";
  State s = Dealt(level, kRow, seat);
  s.custom[seat].sum = static_cast<int16_t>(n);
  return s;
}

TEST(HandLayout, OwnRowWorkedExamples) {
  struct Case {
    double sx;
    int16_t handX;
    float first, step, last;
  };
  // For 27 cards the half width is (0.11 * 27 + 0.39) * 90 = 302.4, so the row starts at 550 -
  // 302.4 = 247.6. The last card lies 26 steps of 0.22 * 86 = 18.92 further on, at 739.52. In the
  // small scale the half width is 236.25 and a shift of 50 * 0.78125 is added: 430 - 236.25 +
  // 39.0625 = 232.8125.
  for (Case c : {Case{1.0, 550, 247.6f, 18.92f, 739.52f},
                 Case{0.78125, 430, 232.8125f, 0.22f * 67.1875f * 0.78125f,
                      232.8125f + 26 * 0.22f * 67.1875f * 0.78125f}}) {
    State s = SeatWith(0, 27);
    s.custom[0].handX = c.handX;
    FakeView view(c.sx);
    SortCard(s, view, {c.sx, c.sx}, 0, 27, kByValue);
    const auto& slots = s.custom[0].cards;
    EXPECT_NEAR(view.el[0][slots[0].ind].left, c.first, 1e-3) << c.sx;
    EXPECT_NEAR(view.el[0][slots[26].ind].left, c.last, 2e-3) << c.sx;
    for (int i = 1; i < 27; ++i) {
      EXPECT_NEAR(view.el[0][slots[i].ind].left - view.el[0][slots[i - 1].ind].left, c.step, 1e-3);
    }
    // Top and size of own cards belong to the caller.
    EXPECT_EQ(view.el[0][5].top, 0);
    EXPECT_FLOAT_EQ(view.el[0][5].width, static_cast<float>(86 * c.sx));
  }
}

// Every seat, every count that fits, both scales: the row starts at the anchor less the
// half-row width, with the seat's own shifts, and steps evenly to the right.
TEST(HandLayout, RowsOfEverySeatAndCount) {
  for (double sx : {1.0, 0.78125}) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      for (bool low : {false, true}) {
        for (int n = 2; n <= kSlotCount; ++n) {
          State s = SeatWith(seat, n);
          // The anchor is larger than the widest half row, 361.8 for 33 cards, so the side seats'
          // correction stays out of these numbers.
          s.custom[seat].handX = 700;
          s.custom[seat].handY = 300;
          FakeView view(sx);
          SortCard(s, view, {sx, sx, low}, seat, n, kBySuit);
          double h = (0.11 * n + 0.39) * 90 * sx;
          double start = 0, step = 17.6 * sx, top = 300;
          // The own row's step contains the scale twice: once in the element width and once as a
          // factor. The other seats use a step scaled once.
          if (seat == 0) start = 700 - h + (sx != 1.0 ? 50 * sx : 0), step = 0.22 * 86 * sx * sx;
          if (seat == 1) start = 700 - h;
          if (seat == 2) start = 500 * sx - h, top = 300 - 85 * sx;
          // The low flag affects this seat alone, and its 54 pixels are not scaled.
          if (seat == 3) start = 700 - h - 130 * sx, top = low ? 354 : 300;
          SCOPED_TRACE("seat " + std::to_string(seat) + " n " + std::to_string(n) + " sx " +
                       std::to_string(sx) + " low " + std::to_string(low));
          for (int i = 0; i < n; ++i) {
            const Element& e = view.el[seat][s.custom[seat].cards[i].ind];
            ASSERT_NEAR(e.left, start + step * i, 1e-3);
            ASSERT_TRUE(e.visible);
            ASSERT_EQ(e.z, i + 1);  // each card over its left neighbour
            ASSERT_EQ(e.picture, CardPictureIndex(s.custom[seat].cards[i].Value));
            if (seat != 0) {
              ASSERT_NEAR(e.top, top, 1e-4);
              ASSERT_NEAR(e.width, 86 * sx, 1e-4);
              ASSERT_NEAR(e.height, 118 * sx, 1e-4);
            }
          }
          EXPECT_FALSE(view.el[seat][n].visible);  // elements past the count are left alone
        }
      }
    }
  }
}

// With 12 cards the half width is 153.9, which would start the row left of the screen edge at
// anchor 120. The anchor becomes 154 and the row starts at 0.1. Seat 3 subtracts its 130
// afterwards, so its row still starts at -129.9. Five cards need only 84.6, yet the anchor does
// not go back.
TEST(HandLayout, SideSeatAnchorMovesRightForGood) {
  for (int seat : {1, 3}) {
    State s = SeatWith(seat, 12);
    s.custom[seat].handX = 120;
    FakeView view;
    SortCard(s, view, {}, seat, 12, kByValue);
    EXPECT_EQ(s.custom[seat].handX, 154);  // h = 153.9
    float shift = seat == 3 ? 130 : 0;
    EXPECT_NEAR(view.el[seat][s.custom[seat].cards[0].ind].left, 0.1f - shift, 1e-3);
    // A later, shorter row keeps the moved anchor.
    s.custom[seat].sum = 5;
    SortCard(s, view, {}, seat, 5, kByValue);
    EXPECT_EQ(s.custom[seat].handX, 154);
  }
  // The partner's row is centred on 500 whatever its anchor.
  State s = SeatWith(2, 12);
  s.custom[2].handX = -300;
  FakeView view;
  SortCard(s, view, {}, 2, 12, kByValue);
  EXPECT_EQ(s.custom[2].handX, -300);
  EXPECT_NEAR(view.el[2][s.custom[2].cards[0].ind].left, 500 - 153.9, 1e-3);
}

TEST(HandLayout, PicturesLoadBeforeCardsShow) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    State s = SeatWith(seat, 6);
    FakeView view;
    SortCard(s, view, {}, seat, 6, kByGroupSize);
    const auto& log = view.log;
    if (seat == 0) {
      // The own row is hidden whole before any card moves.
      for (int e = 0; e < 6; ++e) EXPECT_EQ(log[e], "hide 0." + std::to_string(e));
    }
    for (int e = 0; e < 6; ++e) {
      std::string id = std::to_string(seat) + "." + std::to_string(e);
      auto pic = std::find(log.begin(), log.end(), "pic " + id);
      auto show = std::find(log.begin(), log.end(), "show " + id);
      auto place = std::find(log.begin(), log.end(), (seat == 0 ? "left " : "bounds ") + id);
      // Checking show alone is enough: the two comparisons then put pic and place before it, so
      // neither can be the end of the log.
      ASSERT_NE(show, log.end());
      EXPECT_LT(pic, place);
      EXPECT_LT(place, show);
    }
  }
}

TEST(HandLayout, CountOfOneOrLessDoesNothing) {
  for (int n : {0, 1}) {
    State s = Dealt(2, "3d");
    s.custom[0].sum = static_cast<int16_t>(n);
    FakeView view;
    // The marker flag is set here, which shows that even the marker is not raised for so short a
    // row.
    SortCard(s, view, {1.0, 1.0, false, true}, 0, n, kByValue);
    EXPECT_TRUE(view.log.empty());
  }
}

TEST(HandLayout, WatchMarkerStaysAboveTheCards) {
  State s = SeatWith(1, 8);
  FakeView view;
  SortCard(s, view, {1.0, 1.0, false, true}, 1, 8, kByValue);
  EXPECT_EQ(view.log.back(), "marker");
  FakeView quiet;
  SortCard(s, quiet, {}, 1, 8, kByValue);
  EXPECT_EQ(quiet.markerZ, 0);
}

// A slot whose ind is out of range is skipped while its neighbours are still drawn. A wrong seat
// or a count above 33 stops the whole call before the view is touched.
TEST(HandLayout, RefusesWhatHasNoPictureElement) {
  State s = SeatWith(0, 4);
  s.custom[0].cards[1].ind = -1;
  s.custom[0].cards[2].ind = 34;
  FakeView view;
  SortCard(s, view, {}, 0, 4, kByValue);
  for (const auto& line : view.log) {
    EXPECT_EQ(line.find("0.34"), std::string::npos) << line;
    EXPECT_EQ(line.find("0.-1"), std::string::npos) << line;
  }
  EXPECT_TRUE(view.el[0][0].visible);
  EXPECT_TRUE(view.el[0][3].visible);
  FakeView none;
  SortCard(s, none, {}, 4, 4, kByValue);
  SortCard(s, none, {}, 0, 34, kByValue);
  EXPECT_TRUE(none.log.empty());
}

TEST(HandLayout, CardPictureIndex) {
  struct Case {
    const char* card;
    int index;
  };
  // These values fit a suit offset plus the rank, with 2 counted as 15: diamonds add 0, clubs 16,
  // hearts 32 and spades 48. So Kc is 16 + 13 = 29 and 2s is 48 + 15 = 63. No club has rank 0 or
  // 1, which leaves 16 and 17 for the jokers.
  for (Case c : {Case{"3d", 3}, Case{"2s", 63}, Case{"2d", 15}, Case{"Ah", 46}, Case{"Kc", 29},
                 Case{"SJ", 16}, Case{"BJ", 17}}) {
    EXPECT_EQ(CardPictureIndex(Cards(c.card)[0]), c.index) << c.card;
  }
}

// ---- seat services ----

TEST(SeatServices, TakingACardOutOfAShownHand) {
  State s = Dealt(2, "Ad Kc Qh", 2);
  s.custom[2].cards[1].ind = 7;
  auto found = serchPaiInd(s, 2, 13, kSuitClubs);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, 7);
  // The later cards move down one slot and the old last slot keeps its contents, so Qh shows twice
  // until the caller lowers sum. Unlike in sorting, ind moves along with its card.
  EXPECT_EQ(SlotNames(s, 2, 3), "Ad Qh Qh");
  EXPECT_EQ(s.custom[2].cards[1].ind, 2);
  EXPECT_EQ(s.custom[2].sum, 3);  // the caller lowers it
}

TEST(SeatServices, AMissingCardIsReportedAndChangesNothing) {
  State s = Dealt(2, "Ad Kc Qh", 2);
  const auto before = s.custom[2].cards;
  EXPECT_FALSE(serchPaiInd(s, 2, 13, kSuitHearts).has_value());
  EXPECT_FALSE(serchPaiInd(s, 2, 5, kSuitClubs).has_value());
  EXPECT_FALSE(serchPaiInd(s, 4, 14, kSuitDiamonds).has_value());
  for (int k = 0; k < kSlotCount; ++k) {
    EXPECT_EQ(s.custom[2].cards[k].Value, before[k].Value);
    EXPECT_EQ(s.custom[2].cards[k].ind, before[k].ind);
  }
  s.custom[2].sum = 500;  // a broken count reads no further than the slots
  EXPECT_FALSE(serchPaiInd(s, 2, 9, kSuitClubs).has_value());
}

TEST(SeatServices, FourJokers) {
  EXPECT_TRUE(HasFourJokers(Dealt(2, "SJ 3d BJ SJ BJ")));
  EXPECT_FALSE(HasFourJokers(Dealt(2, "SJ 3d BJ SJ")));
  EXPECT_FALSE(HasFourJokers(Dealt(2, "SJ BJ SJ BJ", 2)));  // only the own hand counts
  State s = Dealt(2, "SJ SJ BJ BJ");
  // The fourth joker is still in its slot but lies outside the count, so it must not be found.
  s.custom[0].sum = 3;
  EXPECT_FALSE(HasFourJokers(s));
}

TEST(SeatServices, MinWealth) {
  struct Case {
    std::array<int32_t, 4> wealth;
    int32_t least;
  };
  // Zero and negative amounts are passed over, so the result is the smallest positive one: {-1, 4,
  // 0, 2} gives 2. With no positive amount it is 0.
  for (Case c : {Case{{0, 3, 2, 0}, 2}, Case{{5, 0, 0, 0}, 5}, Case{{-1, 4, 0, 2}, 2},
                 Case{{0, 0, 0, 0}, 0}, Case{{-5, -1, 0, 0}, 0}}) {
    State s;
    s.seatWealth = c.wealth;
    EXPECT_EQ(GetMinWealth(s), c.least);
  }
}

}  // namespace
}  // namespace cards
