#pragma once
// The own cards under the mouse: a left click raises or lowers a card with its click sound, a
// double click raises a rank, a right press plays the raised cards (or passes), a press on a
// raised card dragged sideways lifts the raised group into the floating picture FrmMovePai and
// drops it, lowered, where the marker Shape1 stands. While nothing is raised and it is not the
// own turn, a held lowered card lifts 5 pixels as press feedback.
#include <array>

#include "table/card_drag.h"
#include "table/hand_actions.h"
#include "table/main_form.h"

namespace table {

class CardSelection {
 public:
  // Wires the events of every element of cardImage0, those loaded later included.
  CardSelection(MainForm& form, CardHandlerServices services, TributeCheck& tribute);
  CardSelection(const CardSelection&) = delete;
  CardSelection& operator=(const CardSelection&) = delete;

  // Ends a pending drag (cardToRestore >= 0): picture and marker hidden, the pressed card back
  // where it was pressed, every own card lowered and shown, raisedCount 0. cardToRestore stays.
  void PutBackCards();
  // The table's move: PutBackCards, the row laid out again and brought forward in hand order,
  // cardToRestore cleared.
  void PutBackCardsInFull();
  // A card the press lift raised 5 pixels goes back down.
  void PutBackPressLift();
  // The new-hand reset: no drag, no button held, picture and marker hidden.
  void ClearDrag();

 private:
  void MouseDown(int index, int button, double x, double y);
  void MouseMove(int index, int button, double x, double y);
  void MouseUp(int index, int button);
  void DblClick(int index);
  // The press ended without its release (the boss key, a box, a desktop switch): nothing of it
  // acts; a drag under way is put back as the table's move puts it back.
  void PressLost();

  void ArmDrag(platform::Image& pressed, double x, double y);
  void PaintGhost(const platform::Image& pressed);
  // False when the event stops here.
  bool PressLift(int index, platform::Image& card, double x, double y);
  void DragTo(platform::Image& pressed, double x, double y);
  void EndDragWithoutCards();
  void Toggle(int index);
  void Drop();
  void HideGhostAndMarker();
  // The own row laid out by the row rule, every card shown and brought forward in hand order.
  void LayOutRow();
  int HandPosition(int index) const;  // -1 when the element is not in the hand
  platform::Image* Card(int index);
  cards::SeatRecord& Own() { return s_.states.cards.custom[0]; }

  MainForm& f_;
  CardHandlerServices s_;
  TributeCheck& tribute_;
  State& t_;

  // The press and drag under way.
  int clickState_ = 0;  // 0 after a press, 1 after a left press, 2 once a double click is done
  int16_t grabX_ = 0;   // where the pressed card was grabbed, pixels
  double grabY_ = 0;
  bool ghostShown_ = false;
  int16_t firstRaisedIdx_ = -1, firstLoweredIdx_ = -1, lastLoweredIdx_ = -1;
  int FinallyIndex_ = -1;
  std::array<cards::CardSlot, kDragSlots> moveCards_{};
  std::array<bool, kDragSlots> movedFlags_{};
};

}  // namespace table
