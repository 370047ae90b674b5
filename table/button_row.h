#pragma once
// The button row AnNiu(0..8) on the table: its hover, pressed and normal pictures, and the
// actions of buttons 2 to 8 (start or continue, settings, automatic play, score board, hand
// history, rules, exit). Buttons 0 and 1 (send, chat log) are the chat's, which wires their
// clicks.
#include "table/auto_play_overlay.h"
#include "table/info_card.h"
#include "table/rules_window.h"
#include "table/table_services.h"

namespace table {

class ButtonRow {
 public:
  // Wires the row's mouse events and the clicks of buttons 2 to 8.
  ButtonRow(const TableServices& services, InfoCard& info, RulesWindow& rules,
            AutoPlayOverlay& overlay);

  void Click(int index);
  // The table's mouse move: every button showing its hover picture back to its normal one.
  void ResetHover();
  // The exit dialog: hidden when shown; otherwise placed over the main window with the message
  // the table's state asks for, and shown (topmost when asked).
  void ToggleExitDialog(bool topmost);

 private:
  void StartOrContinue();
  void ToggleSettings();
  void AutoPlay();
  void ToggleResultWindow(SideWindow which);
  // The start picture rather than the continue picture on button 2.
  bool StartShown() const;
  int NormalEntry(int index) const;
  void LoadMain(int entry, int index);

  TableServices s_;
  InfoCard& info_;
  RulesWindow& rules_;
  AutoPlayOverlay& overlay_;
};

}  // namespace table
