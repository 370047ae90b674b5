#pragma once
// A cards header that reaches up into the session: the layering test must refuse it.
#include "cards/state.h"
#include "session/state.h"
#include "session/transport.h"
