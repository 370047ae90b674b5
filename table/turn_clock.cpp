#include "table/turn_clock.h"

#include "table/controls.h"
#include "uikit/pic_ids.h"

namespace table {
namespace {

constexpr int kFirstArrowPicture = 1120;  // relative seats 0 to 3: 1120 to 1123
// Where the arrow points at each relative seat, in unscaled table pixels.
constexpr Point kArrowPlaces[4] = {{492, 394}, {436, 352}, {492, 296}, {534, 352}};

}  // namespace

void TurnClock::ShowAt(int seat, int16_t secs, bool moveArrow) {
  Ui(f_).Shape2.ZOrder(0);
  Ui(f_).Shape2.SetVisible(true);
  Step(secs);
  Ui(f_).imgNum.ZOrder(0);
  Ui(f_).imgNum.SetVisible(true);
  if (seat < 0 || seat >= 4) {
    Ui(f_).imgDirection.SetVisible(false);
    return;
  }
  if (moveArrow) {
    Ui(f_).imgDirection.Move(kArrowPlaces[seat].left, kArrowPlaces[seat].top);
    f_.LoadGifRes(kFirstArrowPicture + seat, Ui(f_).imgDirection);
  }
  Ui(f_).imgDirection.SetVisible(true);
  Ui(f_).imgDirection.ZOrder(0);
}

void TurnClock::Step(int16_t secs) {
  const auto& digits = f_.PicIds().DigitPicId;
  if (secs < 0 || secs >= static_cast<int>(digits.size())) return;
  f_.LoadGifRes(uikit::PicNumber(digits[secs]), Ui(f_).imgNum);
}

void TurnClock::Reveal() {
  Ui(f_).Shape2.ZOrder(0);
  Ui(f_).Shape2.SetVisible(true);
  Ui(f_).imgNum.ZOrder(0);
  Ui(f_).imgNum.SetVisible(true);
}

void TurnClock::Hide() {
  Ui(f_).imgDirection.SetVisible(false);
  Ui(f_).Shape2.SetVisible(false);
  Ui(f_).imgNum.SetVisible(false);
}

void TurnClock::ArmAnimationLoad() {
  if (!Ui(f_).Timer1.Enabled()) Ui(f_).Timer1.SetEnabled(true);
}

void TurnClock::DisarmAnimationLoad() { Ui(f_).Timer1.SetEnabled(false); }

}  // namespace table
