#pragma once
// The table itself may include its controls.
#include "table/controls.h"
