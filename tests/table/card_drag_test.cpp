// The decisions of a card drag: the group, the clamp of the floating picture, the insertion
// point with its marker, and the order after the drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/card_drag.h"

namespace table {
namespace {

TEST(CardDrag, GroupIsTheRaisedCardsWithTheLoweredEnds) {
  const bool raised[] = {false, true, true, false, true, false};
  const DragGroup g = CollectGroup(raised);
  EXPECT_EQ(g.moveNum, 3);
  EXPECT_EQ(g.firstRaised, 1);
  EXPECT_EQ(g.firstLowered, 0);
  EXPECT_EQ(g.lastLowered, 5);
  EXPECT_TRUE(g.moved[1] && g.moved[2] && g.moved[4]);
  EXPECT_FALSE(g.moved[0] || g.moved[3] || g.moved[5]);

  const bool none[] = {false, false};
  EXPECT_EQ(CollectGroup(none).moveNum, 0);
  EXPECT_EQ(CollectGroup(none).firstRaised, -1);
}

TEST(CardDrag, PictureStaysWithinOneOverlapOfTheLoweredRow) {
  const DragBounds b{100, 300, 535, 118};
  struct Case {
    Place wanted, got;
  } cases[] = {
      {{200, 540}, {200, 540}},      // inside
      {{50, 540}, {80, 540}},        // one overlap before the first lowered card
      {{400, 540}, {320, 540}},      // one overlap after the last
      {{200, 400}, {200, 535}},      // not above the row
      {{200, 700}, {200, 594}},      // at most half a card below it
  };
  for (const Case& c : cases) {
    const Place p = ClampGhost(c.wanted, b, 20);
    EXPECT_DOUBLE_EQ(p.left, c.got.left) << c.wanted.left << "," << c.wanted.top;
    EXPECT_DOUBLE_EQ(p.top, c.got.top) << c.wanted.left << "," << c.wanted.top;
  }
}

// A row of `pattern` ('.' shown, 'h' hidden) at Lefts 100, 120, 140, ...
std::vector<RowCard> Row(const std::string& pattern) {
  std::vector<RowCard> row;
  for (size_t i = 0; i < pattern.size(); ++i) row.push_back({100.0 + 20 * i, pattern[i] == 'h'});
  return row;
}

TEST(CardDrag, InsertionAfterTheNearerCardWithItsMarker) {
  // Six cards, the group (2 cards) hidden at positions 2 and 3; the last lowered card is 5.
  const std::vector<RowCard> row = Row("..hh..");
  struct Case {
    double newLeft;
    int finallyIndex;
    double markerLeft, markerWidth;
  } cases[] = {
      {90, 0, 90, 20},     // left of every card: first
      {210, 4, 210, 86},   // right of every card: last, the marker a whole card wide
      {104, 1, 100, 20},   // nearer card 0: after it
      {116, 2, 120, 60},   // nearer card 1: after it, the marker over the hidden run too
      {130, 2, 120, 60},   // between 1 and 4, nearer 1
      {170, 3, 180, 20},   // nearer card 4 (distLeft >= distRight picks the right card)
      {190, 4, 200, 86},   // nearer the last lowered card on its left: the end
      {195, 4, 200, 86},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newLeft);
    const std::optional<Insertion> at = FindInsertion(row, c.newLeft, 2, 5, 86, 20);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->finallyIndex, c.finallyIndex);
    EXPECT_DOUBLE_EQ(at->markerLeft, c.markerLeft);
    EXPECT_DOUBLE_EQ(at->markerWidth, c.markerWidth);
  }
  EXPECT_FALSE(FindInsertion(Row("hhh"), 100, 3, -1, 86, 20));
}

std::string Names(const std::vector<cards::CardSlot>& slots) {
  std::string s;
  for (const cards::CardSlot& c : slots) s += static_cast<char>('a' + c.ind);
  return s;
}

TEST(CardDrag, DropPutsTheGroupAfterTheCardsThatStay) {
  std::vector<cards::CardSlot> hand;
  for (int i = 0; i < 6; ++i) hand.push_back({i, static_cast<int16_t>(i)});
  const bool flags[] = {false, true, false, true, false, false};
  struct Case {
    int finallyIndex;
    const char* order;
  } cases[] = {{0, "bdacef"}, {1, "abdcef"}, {2, "acbdef"}, {4, "acefbd"}, {9, "acefbd"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Names(DropOrder(hand, flags, c.finallyIndex)), c.order) << c.finallyIndex;
  }
}

}  // namespace
}  // namespace table
