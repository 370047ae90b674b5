#pragma once
// The eight action buttons Operation(0..7): play, hint, pass, previous trick, the three sort
// orders and restore order, their hover pictures, and the three-second display of the previous
// trick that button 3 starts and Timerformer ends.
#include "table/hand_actions.h"
#include "table/main_form.h"

namespace table {

// Raises, for each card of row `row` of the hint table, the first own card holding that code.
void RaiseHintRow(MainForm& form, const cards::State& cards, int row, int16_t cardTop);

class ActionButtons {
 public:
  // Wires the buttons' clicks and moves and the timer.
  ActionButtons(MainForm& form, CardHandlerServices services);
  ActionButtons(const ActionButtons&) = delete;
  ActionButtons& operator=(const ActionButtons&) = delete;

  // A click on button 0..7.
  void Click(int index);
  // The pointer over button 0..7: its hover picture.
  void Hover(int index);
  // Timerformer: the previous trick goes, the current trick comes back.
  void EndPreviousTrick();
  // The table's move: every lit button back to its normal picture but the sort orders, which
  // keep their selection, and the play button, which keeps what the play check gave it.
  void PutBackHover();

 private:
  void ShowPreviousTrick();
  void Sort(int index);
  void RestoreOrder();
  void MarkSortButton(int index);
  void ButtonsToFront();
  void LoadPlayPicture(int entry, platform::Image& button);
  void LoadSortPicture(int entry, platform::Image& button);

  MainForm& f_;
  CardHandlerServices s_;
  State& t_;
};

}  // namespace table
