#pragma once
// The table itself may include its controls; a file outside table/ that includes this header
// reaches them too.
#include "table/controls.h"
