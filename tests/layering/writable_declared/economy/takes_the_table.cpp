// Declares the table's writable state for itself, without table/controls.h, and writes it: it
// builds and links, so only the layering check can refuse it.
#include "table/main_form.h"

namespace table {
State& Writable(MainForm& form);
}

void TakeOverTheTable(table::MainForm& form) { table::Writable(form).autoTurn = true; }
