// Writes the table's state and reaches its controls through the window's header alone, by
// unqualified calls that argument-dependent lookup would resolve through table::MainForm.
#include "table/main_form.h"
#ifdef WITH_TABLE_CONTROLS
#include "table/controls.h"
#endif

void TakeOverTheTable(table::MainForm& form) {
  Writable(form).autoTurn = true;
  Ui(form).Pic1.SetVisible(false);
}
