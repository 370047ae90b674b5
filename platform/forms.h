#pragma once
// The window kit in one include: forms, controls, list boxes, rich text boxes, timers and
// control arrays.
#include "platform/forms_control.h"
#include "platform/forms_control_array.h"
#include "platform/forms_controls.h"
#include "platform/forms_form.h"
#include "platform/forms_list_box.h"
#include "platform/forms_rich_text_box.h"
#include "platform/forms_timer.h"
