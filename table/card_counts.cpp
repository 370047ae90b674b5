#include "table/card_counts.h"

#include <string>

#include "table/controls.h"
#include "table/main_form.h"

namespace table {

void CardCounts::Show(int seat, int count, bool cardBack) {
  platform::Image* back = Ui(f_).ImgNumpai.Find(seat - 1);
  platform::Label* number = Ui(f_).lblNumpai.Find(seat - 1);
  if (!back || !number) return;
  back->SetVisible(cardBack);
  number->SetVisible(true);
  number->ZOrder(0);
  number->SetCaption(std::to_string(count));
}

void CardCounts::Hide(int seat) {
  if (platform::Image* back = Ui(f_).ImgNumpai.Find(seat - 1)) back->SetVisible(false);
  if (platform::Label* number = Ui(f_).lblNumpai.Find(seat - 1)) number->SetVisible(false);
}

void CardCounts::HideAll() {
  for (int seat = 1; seat <= 3; ++seat) Hide(seat);
}

}  // namespace table
