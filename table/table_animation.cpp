#include "table/table_animation.h"

#include <charconv>
#include <string>

#include "table/controls.h"
#include "table/design_art.h"
#include "table/main_form.h"

namespace table {
namespace {

constexpr int kDigits = 3;
constexpr int kStepMs = 1500;

}  // namespace

TableAnimation::TableAnimation(MainForm& form) : f_(form), t_(Writable(form)) {}

void TableAnimation::Start() {
  // The digits are drawn at the first countdown: start-up shows none of them.
  if (Ui(f_).Picture_ani[0].GetPicture().isNull()) {
    for (int k = 0; k < kDigits; ++k)
      Ui(f_).Picture_ani[k].SetPicture(art::CountdownDigit(kDigits - k));
  }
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

// The timer's tag holds the step shown: 0, 1, 2 for the digits 3, 2 and 1.
void TableAnimation::Step() {
  TableControls& ui = Ui(f_);
  for (int k = 0; k < kDigits; ++k) ui.Picture_ani[k].SetVisible(false);
  const std::string& tag = ui.Timer_ani.Tag();
  int step = 0;
  std::from_chars(tag.data(), tag.data() + tag.size(), step);
  ++step;
  ui.Timer_ani.SetTag(std::to_string(step));
  if (step > 2 || step < 0) {
    ui.Timer_ani.SetEnabled(false);
    t_.aniPlaying = false;
    return;
  }
  ui.Picture_ani[step].SetVisible(true);
  ui.Picture_ani[step].ZOrder(0);
}

}  // namespace table
