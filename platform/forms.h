#pragma once
// The window kit in one include: forms, controls, list boxes, timers and control arrays.
#include "platform/forms_control.h"
#include "platform/forms_control_array.h"
#include "platform/forms_controls.h"
#include "platform/forms_form.h"
#include "platform/forms_list_box.h"
#include "platform/forms_timer.h"
