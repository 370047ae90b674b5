#include "table/previous_trick_timer.h"

#include "table/controls.h"

namespace table {

bool PreviousTrickTimer::Running() const { return Ui(form_).Timerformer.Enabled(); }

void PreviousTrickTimer::Stop() { Ui(form_).Timerformer.SetEnabled(false); }

}  // namespace table
