#pragma once
// A tournament header that includes the hand flow, which the tournament does not use: a link
// order that puts hand below tournament allows it, the layering test must not.
#include "hand/layout.h"
#include "tournament/state.h"
