#pragma once
// The bare table surface Pic1 and the bottom bar imgLocation under the mouse: a press closes the
// windows floating over the table, a right press plays or passes in the own turn and gives the
// raised card in the tribute phase; a click closes more; a move puts every lit button back to
// its normal picture, ends a pending card drag and hides the seat info card.
#include "table/action_buttons.h"
#include "table/button_row.h"
#include "table/card_selection.h"
#include "table/flush_button.h"
#include "table/info_card.h"
#include "table/rules_window.h"
#include "table/table_services.h"

namespace table {

// The handlers of the own cards and the buttons beside them, whose pictures and drags the table's
// move puts back.
struct OwnCardControls {
  CardSelection& cards;
  ActionButtons& actions;
  StraightFlushButton& flush;
};

class TableSurface {
 public:
  // Wires MouseDown, Click and MouseMove of Pic1 and MouseMove of imgLocation.
  TableSurface(const TableServices& services, InfoCard& info, RulesWindow& rules, DialectTip& tip,
               ButtonRow& row, OwnCardControls own);

  void MouseDown(int button);
  void Click();
  void MouseMove();
  void BottomBarMouseMove();

 private:
  TableServices s_;
  InfoCard& info_;
  RulesWindow& rules_;
  DialectTip& tip_;
  ButtonRow& row_;
  OwnCardControls own_;
};

}  // namespace table
