#pragma once
// The own hand's card elements cardImage0 as the hand and the dispatcher move them, the drag
// picture FrmMovePai, the other seats' elements where the table clears them, and the wild-card
// frames imgQxkuang. An element that is not loaded is left alone and reads as 0.
#include <QPoint>

#include "cards/state.h"
#include "table/geometry.h"
#include "table/main_form.h"

namespace table {

class OwnHand {
 public:
  explicit OwnHand(MainForm& form) : f_(form) {}

  bool Has(int element) const;
  double Left(int element) const;
  double Top(int element) const;
  double Width(int element) const;
  double Height(int element) const;
  // A card stands raised when its top is above cardTop - 5.
  bool IsRaised(int element, int16_t cardTop) const;

  void Show(int element);
  void Hide(int element);
  void Enable(int element, bool enabled);
  void ToFront(int element);
  void SetLeft(int element, double left);
  // Shown and moved by dx, dy, sized w x h.
  void Slide(int element, double dx, double dy, double w, double h);
  // Raised by a fifth of its height above cardTop.
  void Raise(int element, int16_t cardTop);
  // Put down at cardTop, and shown when show.
  void Lower(int element, int16_t cardTop, bool show);
  // Every card of the hand put down at cardTop.
  void LowerAll(const cards::SeatRecord& own, int16_t cardTop);
  // Left edge at slot `slot` of a row of `count` cards centred on handX.
  void PlaceInRow(int element, double handX, int count, int slot);
  // A dealt card: stretched, hidden, at its row slot with its picture, at top.
  void Deal(int element, double handX, int count, int pictureIndex, int16_t top);
  // Shown, enabled and in front.
  void ShowDealt(int element);
  // A card received in the tribute: its picture, stretched, at top, shown and in front.
  void ShowReceived(int element, int pictureIndex, int16_t top);
  // The width of a card played onto the table.
  double PlayedWidth() const;
  // A card played onto the table: hidden, disabled (no longer the hand's, a press on it reaches
  // the table), sized as the table's cards, moved to at with its picture, in front.
  void ShowPlayed(int element, Point at, int pictureIndex);
  // Sorts the hand in an order (1 by value, 2 by suit, 3 by group size) and lays it out.
  void Sort(int order);
  // The new hand: every seat's elements hidden, the own ones sized width x height.
  void ClearAll(double width, double height);
  void HideWildFrame(int frame);
  // The drag picture is up.
  bool DragShown() const;
  // A point of the element in window pixels.
  QPoint WindowPoint(int element, int x, int y) const;

 private:
  platform::Image* Card(int element) const;
  double Read(int element, double (platform::Control::*get)() const) const;

  MainForm& f_;
};

// The partner's face-up row, cardImage2.
class PartnerRow {
 public:
  explicit PartnerRow(MainForm& form) : f_(form) {}

  // Stretched, hidden, placed, given its picture, then shown and in front.
  void ShowCard(int element, double left, double top, int pictureIndex);

 private:
  MainForm& f_;
};

}  // namespace table
