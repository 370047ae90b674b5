// The own played cards' slide: frames per play size and where the cards come to rest.
#include <gtest/gtest.h>

#include "tests/hand/hand_fixture.h"

namespace hand_test {
namespace {

// Lays the first n own cards out as the play display does before the slide; returns their
// starting Lefts.
std::vector<double> LayOut(HandTable& t, int n) {
  const table::Scale sc = t.form().TableScale();
  const cards::SeatRecord& own = t.own();
  std::vector<double> lefts;
  for (int k = 0; k < n; ++k) {
    platform::Image& card = t.ui().cardImage0[own.cards[k].ind];
    // The cards start hidden, so a visible card afterwards shows that the slide brought it up.
    card.SetVisible(false);
    // The start is 24 scaled pixels below the resting line, the distance the slide has to cover.
    // The Lefts differ by 20 so that a mix-up of cards would be noticed.
    card.Move(300 + 20 * k, own.handY + 24 * sc.y, t.ui().cardImage1[0].Width(),
              t.ui().cardImage1[0].Height());
    card.ZOrder(0);
    // The slide is told just how many cards there are; realOrder says which ones.
    t.client.hand.realOrder[k] = own.cards[k];
    lefts.push_back(card.Left());
  }
  return lefts;
}

// More cards take more frames, except that five and six share 7. At full scale each card ends 24
// to the left of its start as well as 24 higher.
TEST_F(HandTable, APlayTakesFramesByItsSize) {
  const int frames[][2] = {{1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 7}, {8, 9}, {10, 11}};
  for (const auto& [n, expected] : frames) {
    SCOPED_TRACE(n);
    Deal(kHand);
    const std::vector<double> lefts = LayOut(*this, n);
    const int pumps = clock.pumpCount;
    EXPECT_TRUE(flow().PlayedCardsFlash(static_cast<int16_t>(n), game()));
    EXPECT_EQ(clock.pumpCount - pumps, expected);
    for (int k = 0; k < n; ++k) {
      const platform::Image& card = ui().cardImage0[own().cards[k].ind];
      EXPECT_TRUE(card.Visible());
      EXPECT_DOUBLE_EQ(card.Top(), own().handY);
      EXPECT_DOUBLE_EQ(card.Left(), lefts[k] - 24);
    }
  }
}

// A card whose Top is already handY has no way to go, so the slide skips it altogether, including
// the step that makes it visible.
TEST_F(HandTable, ACardAlreadyOnTheLineNeitherMovesNorShows) {
  Deal(kHand);
  LayOut(*this, 2);
  platform::Image& first = ui().cardImage0[own().cards[0].ind];
  first.SetTop(own().handY);
  const double left = first.Left();
  flow().PlayedCardsFlash(2, game());
  EXPECT_FALSE(first.Visible());
  EXPECT_DOUBLE_EQ(first.Left(), left);
  EXPECT_TRUE(ui().cardImage0[own().cards[1].ind].Visible());
}

// At this scale the way is 24 x 0.78125 = 18.75 pixels, so the last step may pass the line. The
// rule is less than one pixel above it and never below.
TEST_F(SmallHandTable, SmallStepsEndOnOrJustAboveTheLineAtTheFirstCardsWholeSize) {
  for (int n : {3, 8}) {
    SCOPED_TRACE(n);
    Deal(kHand);
    LayOut(*this, n);
    flow().PlayedCardsFlash(static_cast<int16_t>(n), game());
    for (int k = 0; k < n; ++k) {
      const platform::Image& card = ui().cardImage0[own().cards[k].ind];
      EXPECT_LE(card.Top(), own().handY);
      EXPECT_GT(card.Top(), own().handY - 1);
      EXPECT_DOUBLE_EQ(card.Width(), 67);   // 86 x 0.78125 = 67.19
      EXPECT_DOUBLE_EQ(card.Height(), 92);  // 118 x 0.78125 = 92.19
    }
  }
}

}  // namespace
}  // namespace hand_test
