/*
 * Compares the computed places of the seat panels and the button row with literal design values,
 * at full scale and on the small table. For the seat panels, each row of a table pairs a getter
 * with its two expected values, and one loop applies the rows to two layouts computed beforehand.
 * The button row is checked by index, against arrays in the same order as the computed result. The
 * layout functions return plain values, so no window or client is needed.
 */
#include "table/seat_layout.h"

#include <gtest/gtest.h>

#include <functional>

namespace table {
namespace {

// The production factor itself, so the small values check what is scaled and by which rule, not
// how large the factor is.
constexpr double s = kSmallScale;

// One placed value at both scales; the small value is the design value times the factor except
// where the table gives the small screen a value of its own.
struct Row {
  const char* name;
  // Takes the whole layout and returns a double, so that places, a picture number and a flag fit
  // in one table.
  std::function<double(const SeatPanelLayout&)> get;
  // small is the finished value and not a factor. Tou2, for instance, expects 352 * s where
  // scaling the full value would give 354 * s.
  double full, small;
};

// Pixel corrections are added after scaling, as in 20 * s + 4.5 and 970 * s - 10, and Shape2 stays
// at 480, 340 on both tables. The location picture, the bank flag and the label font are 0 at full
// scale and take a value on the small table only.
TEST(SeatPanels, PlacesAtBothScales) {
  const Row rows[] = {
      {"Picture_ani left", [](auto& p) { return p.pictureAni.left; }, 458, 458 * s},
      {"Picture_ani height", [](auto& p) { return p.pictureAni.height; }, 133, 133 * s},
      {"Tou0 top", [](auto& p) { return p.tou[0].top; }, 666, 666 * s},
      {"Tou0 width", [](auto& p) { return p.tou[0].width; }, 85, 85 * s},
      {"Tou1 left", [](auto& p) { return p.tou[1].left; }, 7, 7 * s},
      {"Tou2 left (own small value)", [](auto& p) { return p.tou[2].left; }, 354, 352 * s},
      {"Tou3 height", [](auto& p) { return p.tou[3].height; }, 62, 62 * s},
      {"img_vip0 left", [](auto& p) { return p.imgVip[0].left; }, 68, 68 * s},
      {"img_vip3 top", [](auto& p) { return p.imgVip[3].top; }, 60, 60 * s},
      {"img_vipshow width", [](auto& p) { return p.imgVipShow.width; }, 308, 308 * s},
      {"img_vipclose left", [](auto& p) { return p.imgVipClose.left; }, 635, 635 * s},
      {"ImgJadeExch top", [](auto& p) { return p.imgJadeExch.top; }, 624, 624 * s},
      {"Location left", [](auto& p) { return p.location.left; }, 760, 760 * s},
      {"Nid0 top", [](auto& p) { return p.nid[0].top; }, 698, 698 * s},
      {"Nid2 left", [](auto& p) { return p.nid[2].left; }, 509, 509 * s},
      {"Cash1 top (38, not 40)", [](auto& p) { return p.cash[1].top; }, 38, 38 * s},
      {"Cash3 top", [](auto& p) { return p.cash[3].top; }, 40, 40 * s},
      {"Level0 top", [](auto& p) { return p.level[0].top; }, 745, 745 * s},
      {"OK1 left", [](auto& p) { return p.ok[1].left; }, 90, 90 * s},
      {"OK2 top", [](auto& p) { return p.ok[2].top; }, 128, 128 * s},
      {"Speak width", [](auto& p) { return p.speakSize.width; }, 45, 45 * s},
      {"Speak1 left (+4.5 pixels)", [](auto& p) { return p.speak[1].left; }, 20, 20 * s + 4.5},
      {"Speak1 top", [](auto& p) { return p.speak[1].top; }, 270, 270 * s},
      {"Speak2 left", [](auto& p) { return p.speak[2].left; }, 630, 640 * s},
      {"Speak2 top", [](auto& p) { return p.speak[2].top; }, 88, 90 * s},
      {"Speak3 left (-10 pixels)", [](auto& p) { return p.speak[3].left; }, 970, 970 * s - 10},
      {"imgword1 left", [](auto& p) { return p.imgWord1.left; }, 638, 638 * s},
      {"imgword2 left", [](auto& p) { return p.imgWord2.left; }, 663, 663 * s},
      {"imgLocation left", [](auto& p) { return p.imgLocation.left; }, 626, 625 * s},
      {"imgLocation top", [](auto& p) { return p.imgLocation.top; }, 653, 654 * s},
      {"imgLocation picture", [](auto& p) { return p.imgLocationPicture; }, 0, 876},
      {"Shape2 left (fixed)", [](auto& p) { return p.shape2.left; }, 480, 480},
      {"Shape2 top (fixed)", [](auto& p) { return p.shape2.top; }, 340, 340},
      {"Bank left", [](auto& p) { return p.bank.left; }, 691, 696 * s},
      {"Bank top", [](auto& p) { return p.bank.top; }, 661, 661 * s},
      {"Bank scaled first", [](auto& p) { return double(p.bankScaled); }, 0, 1},
      {"small label font", [](auto& p) { return p.smallLabelPt; }, 0, 8},
  };
  const SeatPanelLayout full = ComputeSeatPanels(kFullScale);
  const SeatPanelLayout small = ComputeSeatPanels(kSmallTable);
  for (const Row& r : rows) {
    EXPECT_DOUBLE_EQ(r.get(full), r.full) << r.name << " full";
    EXPECT_DOUBLE_EQ(r.get(small), r.small) << r.name << " small";
  }
}

// Entry 0 is the send button, 1 to 4 the upper row and 5 to 8 the lower. The lower row starts one
// pixel further left, 647 against 648, yet both rows end at 847.
TEST(ButtonRow, TwoRowsLevelAtTheRightEnd) {
  const double left[9] = {570, 648, 716, 782, 847, 647, 715, 781, 847};
  const double top[9] = {730, 696, 696, 696, 696, 731, 731, 731, 731};
  auto full = ComputeButtonRow(kFullScale);
  auto small = ComputeButtonRow(kSmallTable);
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(full[k].left, left[k]);
    EXPECT_DOUBLE_EQ(full[k].top, top[k]);
    EXPECT_DOUBLE_EQ(small[k].left, left[k] * s);
    // The send button alone stands lower on the small table.
    EXPECT_DOUBLE_EQ(small[k].top, (k == 0 ? 735 : top[k]) * s);
  }
}

// Each button has two pictures, so the index is 2k up to k = 2. From k = 3 it is 2k + 2, which
// gives 8 and leaves out 6 and 7.
TEST(ButtonRow, PicturesSkipTheContinuePair) {
  const int want[9] = {0, 2, 4, 8, 10, 12, 14, 16, 18};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(ButtonRowPictureIndex(k), want[k]) << k;
  EXPECT_EQ(ButtonRowDesignSize(0).width, 50);
  EXPECT_EQ(ButtonRowDesignSize(5).width, 60);
}

}  // namespace
}  // namespace table
