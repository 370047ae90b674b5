#pragma once
// The action row Operation(0..7) as the hand and the dispatcher show it: play, hint and pass
// (0..2), the previous trick (3), the sort orders (4..6) and restore order (7).
#include "table/main_form.h"

namespace table {

class ActionRow {
 public:
  explicit ActionRow(MainForm& form) : f_(form) {}

  // The own turn: play and hint, with pass when withPass, placed from 400 table pixels, enabled,
  // shown and in front. Without pass the two stand centred where the three would.
  void ShowForTurn(bool withPass);
  // Play, hint and pass in a row from left, 1.3 button widths apart.
  void LineUp(double left);
  // After a lead: play and hint move left for the next turn's pair without a pass.
  void ShiftAfterLead();
  void HidePlayButtons();
  void HideAndDisablePlayButtons();
  // Play, hint and pass hidden, back on their first pictures, disabled.
  void ResetPlayButtons();
  void PlayButtonsToFront();
  // The previous trick, sort and restore buttons shown and enabled.
  void ShowOrderButtons();
  void HideAll();
  // The play button's picture: lit when the raised cards make a play.
  void SetPlayPicture(bool lit);

 private:
  MainForm& f_;
};

}  // namespace table
