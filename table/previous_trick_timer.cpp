/*
 * Disables the form's Timerformer, so it ticks no further.
 */
#include "table/previous_trick_timer.h"

#include "table/controls.h"

namespace table {

void PreviousTrickTimer::Stop() { Ui(form_).Timerformer.SetEnabled(false); }

}  // namespace table
