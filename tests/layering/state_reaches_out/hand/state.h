#pragma once
// A state.h that includes a header of the table window: hand may include table, but a state.h
// is in the bottom layer and may not.
#include <array>

#include "cards/state.h"
#include "session/record.h"
#include "table/geometry.h"
