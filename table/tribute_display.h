#pragma once
// The tribute on the table: the button that gives the raised card, the banner of the seats that
// wait for the others' tribute, and the eight tribute card pictures (0..3 by relative seat,
// 4..7 a resisting seat's second big joker).
#include <array>
#include <functional>

#include "table/geometry.h"
#include "table/main_form.h"

namespace table {

class TributeDisplay {
 public:
  explicit TributeDisplay(MainForm& form) : form_(form) {}

  // The button with picture number `picture`, level with the play button, enabled, shown and
  // in front.
  void ShowButton(int picture);
  void SetButtonPicture(int picture);
  void HideButton();
  void OnButtonClick(std::function<void()> click);

  // The waiting banner with picture number `picture`, shown and in front.
  void ShowWaiting(int picture);
  void HideWaiting();

  // Card picture `slot` with picture number `picture`, shown and in front.
  void ShowCard(int slot, int picture);
  void HideCards();  // all eight
  // The four seats' pictures back at their places, as the layout gives them.
  void PutCardsBack(const std::array<Point, 8>& places);
  Point CardPlace(int slot) const;
  void ShiftCard(int slot, double dLeft, double dTop);
  void CardToFront(int slot);  // shown and in front

 private:
  MainForm& form_;
};

}  // namespace table
