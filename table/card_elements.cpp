#include "cards/seat_hands.h"
#include "table/controls.h"
#include "table/main_form.h"

namespace table {

platform::Image* CardElements::Element(int seat, int element) {
  auto* cards = form_.SeatCards(seat);
  return cards ? cards->Find(element) : nullptr;
}

double CardElements::ElementWidth(int seat, int element) {
  platform::Image* image = Element(seat, element);
  return image ? image->Width() : 0;
}

void CardElements::SetCardPicture(int seat, int element, int pictureIndex) {
  CardImageArrays arrays{form_.SeatCards(0), form_.SeatCards(1), form_.SeatCards(2),
                         form_.SeatCards(3)};
  table::SetCardPicture(arrays, form_.PicIds(), *this, static_cast<int16_t>(seat),
                        static_cast<int16_t>(element), static_cast<int16_t>(pictureIndex));
}

void CardElements::SetVisible(int seat, int element, bool visible) {
  if (platform::Image* image = Element(seat, element)) image->SetVisible(visible);
}

void CardElements::SetLeft(int seat, int element, float left) {
  if (platform::Image* image = Element(seat, element)) image->SetLeft(left);
}

void CardElements::SetBounds(int seat, int element, float left, float top, float width,
                             float height) {
  if (platform::Image* image = Element(seat, element)) image->Move(left, top, width, height);
}

void CardElements::BringToFront(int seat, int element) {
  if (platform::Image* image = Element(seat, element)) image->ZOrder(0);
}

void CardElements::BringWatchMarkerToFront() { Ui(form_).shapeWatchCards.ZOrder(0); }

void CardElements::MinimizeMainWindow() { form_.SetWindowState(1); }

void CardElements::RestoreHallWindow() {
  if (onRestoreHall) onRestoreHall();
}

platform::ControlArray<platform::Image>* MainForm::SeatCards(int seat) {
  switch (seat) {
    case 0:
      return &ui_->cardImage0;
    case 1:
      return &ui_->cardImage1;
    case 2:
      return &ui_->cardImage2;
    case 3:
      return &ui_->cardImage3;
    default:
      return nullptr;
  }
}

void MainForm::SortOwnHand(int order) {
  cards::SortCard(cards_, cardView, CardLayout(), 0, cards_.custom[0].sum, order);
}

cards::RaisedCards MainForm::RaisedOwnCards() {
  return table::RaisedOwnCards(ui_->cardImage0, cards_.custom[0], state_.cardTop);
}

cards::HandLayout MainForm::CardLayout() const {
  cards::HandLayout layout;
  layout.scaleX = scale_.x;
  layout.scaleY = scale_.y;
  layout.seat3RowLow = state_.seat3RowLow;
  return layout;
}

}  // namespace table
