#include "table/table_animation.h"

#include "table/main_form.h"

namespace table {
namespace {

constexpr int kDigits = 3;
constexpr int kStepMs = 1500;

}  // namespace

void TableAnimation::Start() {
  Ui(f_).Picture_ani[0].ZOrder(0);
  Ui(f_).Picture_ani[0].SetVisible(true);
  t_.aniPlaying = true;
  Ui(f_).Timer_ani.SetInterval(kStepMs);
  Ui(f_).Timer_ani.SetEnabled(true);
  Rewind();
}

void TableAnimation::Stop() {
  Ui(f_).Timer_ani.SetEnabled(false);
  for (int k = 0; k < kDigits; ++k) {
    if (platform::Image* digit = Ui(f_).Picture_ani.Find(k)) digit->SetVisible(false);
  }
  t_.aniPlaying = false;
}

void TableAnimation::Rewind() { Ui(f_).Timer_ani.SetTag("0"); }

}  // namespace table
