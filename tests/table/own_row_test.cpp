// The own row laid out from the new-hand anchors and the card size of the card area: its first
// card and step at both scales, as the hand layout places them.
#include <gtest/gtest.h>

#include <map>

#include "cards/notation.h"
#include "cards/seat_hands.h"
#include "table/card_area_layout.h"

namespace table {
namespace {

// Keeps the left of each element of seat 0, keyed by element number and not by slot, and reports
// one width for every card. The remaining calls do nothing, as only the horizontal places are
// checked.
class RowView : public cards::HandView {
 public:
  explicit RowView(double cardWidth) : width_(cardWidth) {}
  double ElementWidth(int, int) override { return width_; }
  void SetCardPicture(int, int, int) override {}
  void SetVisible(int, int, bool) override {}
  void SetLeft(int seat, int element, float left) override {
    if (seat == 0) left_[element] = left;
  }
  void SetBounds(int, int, float, float, float, float) override {}
  void BringToFront(int, int) override {}
  void BringWatchMarkerToFront() override {}
  std::map<int, float> left_;

 private:
  double width_;
};

TEST(OwnRow, FirstCardAndStepAtBothScales) {
  struct Case {
    Scale scale;
    // The full step 18.92 is 0.22 * 86. The small step starts from the scaled card width 67.1875
    // and applies the scale once more.
    double first, step;
  } cases[] = {{kFullScale, 247.6, 18.92}, {kSmallTable, 232.8125, 0.22 * 67.1875 * kSmallScale}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale.x);
    cards::State st;
    st.LevelCards[0] = 2;
    const HandAnchors anchors = ComputeHandAnchors(c.scale);
    st.custom[0].handX = anchors.handX[0];
    const auto hand = cards::Cards(
        "BJ SJ W 2s 2c Ah Kh Kd Qs Jc Tc Td 9h 9s 8d 7c 7h 6s 5d 5c 4h 4s 3d 3c 3h Ac 6d");
    st.custom[0].sum = 27;
    // ind is set to the dealt position, and sorting changes the slot order. The lefts are
    // therefore looked up through slots[].ind.
    for (int k = 0; k < 27; ++k) st.custom[0].cards[k] = {hand[k], static_cast<int16_t>(k)};
    RowView view(ComputeCardArea(c.scale).card.width);
    cards::HandLayout layout;
    layout.scaleX = c.scale.x;
    layout.scaleY = c.scale.y;
    cards::SortCard(st, view, layout, 0, 27, cards::kByValue);
    const auto& slots = st.custom[0].cards;
    EXPECT_NEAR(view.left_[slots[0].ind], c.first, 1e-4);
    EXPECT_NEAR(view.left_[slots[1].ind] - view.left_[slots[0].ind], c.step, 1e-4);
    // The lefts are floats, so the tolerance is wider after 26 steps: 247.6 + 26 * 18.92 = 739.52.
    EXPECT_NEAR(view.left_[slots[26].ind], c.first + 26 * c.step, 1e-3);
  }
}

}  // namespace
}  // namespace table
