#include "table/action_row.h"

#include "table/controls.h"
#include "uikit/pic_ids.h"

namespace table {
namespace {

constexpr int kPlay = 0, kHint = 1, kPass = 2;
constexpr int kPlayButtons = 3, kButtons = 8;
constexpr int kFirstOrderButton = 3, kLastOrderButton = 7;

}  // namespace

void ActionRow::ShowForTurn(bool withPass) {
  auto& b = Ui(f_).Operation;
  const double x = 400 * f_.TableScale().x;
  const double pass = b[kPass].Width();
  if (!withPass) {
    b[kPlay].SetLeft(x + 0.5 * pass);
    b[kHint].SetLeft(x + 2.1 * pass);
  } else {
    const double step = 1.3 * b[kPlay].Width();
    b[kPlay].SetLeft(x);
    b[kHint].SetLeft(x + step);
    b[kPass].SetLeft(x + 2 * step);
  }
  for (int i = 0; i < (withPass ? 3 : 2); ++i) {
    b[i].SetEnabled(true);
    b[i].SetVisible(true);
    b[i].ZOrder(0);
  }
}

void ActionRow::ResetPlayButtons() {
  auto& b = Ui(f_).Operation;
  for (int i = 0; i < kPlayButtons; ++i) {
    b[i].SetVisible(false);
    f_.LoadGifRes(uikit::PicNumber(f_.PicIds().PlayButtonPicId[3 * i]), b[i]);
    b[i].SetEnabled(false);
  }
}

void ActionRow::LineUp(double left) {
  auto& b = Ui(f_).Operation;
  b[kPlay].SetLeft(left);
  const double step = 1.3 * b[kPlay].Width();
  b[kHint].SetLeft(b[kPlay].Left() + step);
  b[kPass].SetLeft(b[kHint].Left() + step);
}

void ActionRow::ShiftAfterLead() {
  auto& b = Ui(f_).Operation;
  const double w = b[kPass].Width();
  b[kPlay].SetLeft(b[kPlay].Left() - 0.5 * w);
  b[kHint].SetLeft(b[kHint].Left() - 0.8 * w);
}

void ActionRow::HidePlayButtons() {
  for (int i = 0; i < kPlayButtons; ++i) {
    if (platform::Image* b = Ui(f_).Operation.Find(i)) b->SetVisible(false);
  }
}

void ActionRow::HideAndDisablePlayButtons() {
  for (int i = 0; i < kPlayButtons; ++i) {
    if (platform::Image* b = Ui(f_).Operation.Find(i)) {
      b->SetVisible(false);
      b->SetEnabled(false);
    }
  }
}

void ActionRow::PlayButtonsToFront() {
  for (int i = 0; i < kPlayButtons; ++i) Ui(f_).Operation[i].ZOrder(0);
}

void ActionRow::ShowOrderButtons() {
  for (int i = kFirstOrderButton; i <= kLastOrderButton; ++i) {
    Ui(f_).Operation[i].SetVisible(true);
    Ui(f_).Operation[i].SetEnabled(true);
  }
}

void ActionRow::HideAll() {
  for (int i = 0; i < kButtons; ++i) {
    if (platform::Image* b = Ui(f_).Operation.Find(i)) b->SetVisible(false);
  }
}

void ActionRow::SetPlayPicture(bool lit) {
  f_.LoadGifRes(uikit::PicNumber(f_.PicIds().PlayButtonPicId[lit ? 1 : 0]), Ui(f_).Operation[kPlay]);
}

}  // namespace table
