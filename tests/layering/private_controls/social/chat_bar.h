#pragma once
// Reaches into the table window's controls, which only table may include.
#include "table/controls.h"
#include "table/main_form.h"
