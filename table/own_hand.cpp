/*
 * Moves, shows and re-pictures card elements, looking them up afresh in the form's control arrays,
 * so no pointer or copied position is held here. Card is the gate for the own hand: it gives null
 * for an element that is not loaded, and its callers then do nothing or answer with a zero value.
 * Pictures go through cardView, the route the card layout also uses. PlayedWidth, ShowPlayed and
 * ClearAll index arrays directly, without that test.
 */
#include "table/own_hand.h"

#include "cards/seat_hands.h"
#include "table/card_pictures.h"
#include "table/controls.h"

namespace table {

platform::Image* OwnHand::Card(int element) const { return Ui(f_).cardImage0.Find(element); }

bool OwnHand::Has(int element) const { return Card(element) != nullptr; }

// The getter comes in as a member pointer, so the four readers share one null test. A result of 0
// can be a real position or a missing element; Has tells the two apart.
double OwnHand::Read(int element, double (platform::Control::*get)() const) const {
  const platform::Image* card = Card(element);
  return card ? (card->*get)() : 0;
}

double OwnHand::Left(int element) const { return Read(element, &platform::Control::Left); }

double OwnHand::Top(int element) const { return Read(element, &platform::Control::Top); }

double OwnHand::Width(int element) const { return Read(element, &platform::Control::Width); }

double OwnHand::Height(int element) const { return Read(element, &platform::Control::Height); }

bool OwnHand::IsRaised(int element, int16_t cardTop) const {
  const platform::Image* card = Card(element);
  // Qualified because the member of the same name hides the free function here.
  return card && table::IsRaised(*card, cardTop);
}

void OwnHand::Show(int element) {
  if (platform::Image* card = Card(element)) card->SetVisible(true);
}

void OwnHand::Hide(int element) {
  if (platform::Image* card = Card(element)) card->SetVisible(false);
}

void OwnHand::Enable(int element, bool enabled) {
  if (platform::Image* card = Card(element)) card->SetEnabled(enabled);
}

void OwnHand::ToFront(int element) {
  if (platform::Image* card = Card(element)) card->ZOrder(0);
}

void OwnHand::SetLeft(int element, double left) {
  if (platform::Image* card = Card(element)) card->SetLeft(left);
}

void OwnHand::Slide(int element, double dx, double dy, double w, double h) {
  platform::Image* card = Card(element);
  if (!card) return;
  card->SetVisible(true);
  // The offsets count from where the card stands now, so repeated calls add up: from left 100, two
  // calls with dx 5 end at 110.
  card->Move(card->Left() + dx, card->Top() + dy, w, h);
}

void OwnHand::Raise(int element, int16_t cardTop) {
  if (platform::Image* card = Card(element)) RaiseCard(*card, cardTop);
}

void OwnHand::Lower(int element, int16_t cardTop, bool show) {
  platform::Image* card = Card(element);
  if (!card) return;
  card->SetTop(cardTop);
  // Without show the visibility is left alone, so a hidden card is put down and stays hidden.
  if (show) card->SetVisible(true);
}

void OwnHand::LowerAll(const cards::SeatRecord& own, int16_t cardTop) {
  LowerOwnCards(Ui(f_).cardImage0, own, cardTop);
}

// The left edge depends on the card's present width and the horizontal table scale, so the width
// has to be final before this runs.
void OwnHand::PlaceInRow(int element, double handX, int count, int slot) {
  if (platform::Image* card = Card(element))
    card->SetLeft(cards::OwnRowLeft(handX, count, slot, card->Width(), f_.TableScale().x));
}

void OwnHand::Deal(int element, double handX, int count, int pictureIndex, int16_t top) {
  platform::Image* card = Card(element);
  if (!card) return;
  card->SetStretch(true);
  // Hidden while it is moved and given its picture, so the change is not seen; ShowDealt brings it
  // up afterwards.
  card->SetVisible(false);
  // The element number doubles as the slot: element 3 goes to slot 3 of the row.
  PlaceInRow(element, handX, count, element);
  f_.cardView.SetCardPicture(0, element, pictureIndex);
  card->SetTop(top);
}

void OwnHand::ShowDealt(int element) {
  platform::Image* card = Card(element);
  if (!card) return;
  card->SetVisible(true);
  card->SetEnabled(true);
  card->ZOrder(0);
}

void OwnHand::ShowReceived(int element, int pictureIndex, int16_t top) {
  f_.cardView.SetCardPicture(0, element, pictureIndex);
  platform::Image* card = Card(element);
  if (!card) return;
  card->SetStretch(true);
  card->SetTop(top);
  card->SetVisible(true);
  card->ZOrder(0);
}

double OwnHand::PlayedWidth() const { return Ui(f_).cardImage1[0].Width(); }

void OwnHand::ShowPlayed(int element, Point at, int pictureIndex) {
  platform::Image* card = Card(element);
  if (!card) return;
  const platform::Image& tableCard = Ui(f_).cardImage1[0];
  // The card is still hidden when this method returns; a separate call such as Show has to bring
  // it up.
  card->SetVisible(false);
  card->SetEnabled(false);
  card->SetWidth(tableCard.Width());
  card->SetHeight(tableCard.Height());
  card->Move(at.left, at.top);
  f_.cardView.SetCardPicture(0, element, pictureIndex);
  card->ZOrder(0);
}

void OwnHand::Sort(int order) { f_.SortOwnHand(order); }

// Positions, pictures and enabled flags stay as the last hand left them. Deal and ShowDealt set
// them again for the own cards, including those that ShowPlayed disabled.
void OwnHand::ClearAll(double width, double height) {
  for (int i = 0; i < cards::kElementCount; ++i) {
    Ui(f_).cardImage0[i].SetVisible(false);
    Ui(f_).cardImage0[i].SetWidth(width);
    Ui(f_).cardImage0[i].SetHeight(height);
    Ui(f_).cardImage1[i].SetVisible(false);
    Ui(f_).cardImage2[i].SetVisible(false);
    Ui(f_).cardImage3[i].SetVisible(false);
  }
}

void OwnHand::HideWildFrame(int frame) {
  if (platform::Image* shown = Ui(f_).imgQxkuang.Find(frame)) shown->SetVisible(false);
}

bool OwnHand::DragShown() const { return Ui(f_).FrmMovePai.Visible(); }

QPoint OwnHand::WindowPoint(int element, int x, int y) const {
  platform::Image* card = Card(element);
  // The null point returned here equals a real point at 0, 0, so a caller that must know the
  // difference has to ask Has first.
  if (!card || !card->Widget()) return {};
  return card->Widget()->mapTo(card->Widget()->window(), QPoint(x, y));
}

void PartnerRow::ShowCard(int element, double left, double top, int pictureIndex) {
  platform::Image* card = Ui(f_).cardImage2.Find(element);
  if (!card) return;
  card->SetStretch(true);
  // Taken down first, so a card already on show is not seen at its new place with its old picture.
  card->SetVisible(false);
  card->SetTop(top);
  card->SetLeft(left);
  f_.cardView.SetCardPicture(2, element, pictureIndex);
  card->SetVisible(true);
  card->ZOrder(0);
}

}  // namespace table
