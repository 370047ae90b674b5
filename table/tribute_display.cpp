#include "table/tribute_display.h"

#include "table/controls.h"

namespace table {
namespace {

constexpr double kButtonLeft = 462;
constexpr int kTributeCards = 8;

}  // namespace

void TributeDisplay::ShowButton(int picture) {
  TableControls& ui = Ui(form_);
  platform::Image& button = ui.imggong;
  form_.LoadGifRes(picture, button);
  button.SetTop(ui.Operation[0].Top());
  button.SetLeft(kButtonLeft * form_.TableScale().x);
  button.SetEnabled(true);
  button.SetVisible(true);
  button.ZOrder(0);
}

void TributeDisplay::SetButtonPicture(int picture) { form_.LoadGifRes(picture, Ui(form_).imggong); }

void TributeDisplay::HideButton() { Ui(form_).imggong.SetVisible(false); }


void TributeDisplay::OnButtonClick(std::function<void()> click) {
  Ui(form_).imggong.Click = std::move(click);
}

void TributeDisplay::ShowWaiting(int picture) {
  platform::Image& banner = Ui(form_).imgdedai;
  form_.LoadGifRes(picture, banner);
  banner.SetVisible(true);
  banner.ZOrder(0);
}

void TributeDisplay::HideWaiting() { Ui(form_).imgdedai.SetVisible(false); }

void TributeDisplay::ShowCard(int slot, int picture) {
  platform::Image& card = Ui(form_).imggpai[slot];
  form_.LoadGifRes(picture, card);
  card.SetVisible(true);
  card.ZOrder(0);
}

void TributeDisplay::HideCards() {
  for (int i = 0; i < kTributeCards; ++i) Ui(form_).imggpai[i].SetVisible(false);
}

void TributeDisplay::PutCardsBack(const std::array<Point, 8>& places) {
  for (int i = 0; i < 4; ++i) Ui(form_).imggpai[i].Move(places[i].left, places[i].top);
}

Point TributeDisplay::CardPlace(int slot) const {
  const platform::Image& card = Ui(form_).imggpai[slot];
  return {card.Left(), card.Top()};
}

void TributeDisplay::ShiftCard(int slot, double dLeft, double dTop) {
  platform::Image& card = Ui(form_).imggpai[slot];
  card.Move(card.Left() + dLeft, card.Top() + dTop);
}

void TributeDisplay::CardToFront(int slot) {
  platform::Image& card = Ui(form_).imggpai[slot];
  card.SetVisible(true);
  card.ZOrder(0);
}

}  // namespace table
