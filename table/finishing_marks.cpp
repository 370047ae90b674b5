/*
 * Writes each seat's badge and count straight to the form's controls and keeps no state of its
 * own, so a seat whose controls Find does not return is passed over.
 */
#include "table/finishing_marks.h"

#include <string>

#include "table/controls.h"
#include "table/main_form.h"

namespace table {
namespace {

constexpr int kFifthBadge = 4;

}  // namespace

// Changes picture, caption and stacking; visibility stays as it was.
void FinishingMarks::Set(int seat, int picture, int count) {
  platform::Image* badge = Ui(f_).Imglxcs.Find(seat);
  platform::Label* number = Ui(f_).lbllxcs.Find(seat);
  if (!badge || !number) return;
  f_.LoadGifRes(picture, *badge);
  number->SetCaption(std::to_string(count));
  number->ZOrder(0);
}

void FinishingMarks::Clear(int seat) {
  platform::Image* badge = Ui(f_).Imglxcs.Find(seat);
  platform::Label* number = Ui(f_).lbllxcs.Find(seat);
  if (!badge || !number) return;
  badge->SetVisible(false);
  number->SetCaption("");
  number->SetVisible(false);
}

// Keeps the caption, unlike Clear, and treats the two controls apart, so one missing does not stop
// the other.
void FinishingMarks::Hide(int seat) {
  if (platform::Label* number = Ui(f_).lbllxcs.Find(seat)) number->SetVisible(false);
  if (platform::Image* badge = Ui(f_).Imglxcs.Find(seat)) badge->SetVisible(false);
}

void FinishingMarks::HideFifthBadge() {
  if (platform::Image* badge = Ui(f_).Imglxcs.Find(kFifthBadge)) badge->SetVisible(false);
}

void FinishingMarks::HideAll() {
  for (int seat = 0; seat < 4; ++seat) Hide(seat);
  HideFifthBadge();
}

}  // namespace table
