// Reaches the table window's controls through the window's header alone.
#include "table/main_form.h"

void HideTable(table::MainForm& form) { table::Ui(form).Pic1.SetVisible(false); }
