#pragma once
// A server notice shown at once: the chat log, wrapped to the table's width, and the ticker.
// An empty text adds no log line but an empty ticker line.
#include <string_view>

#include "dispatch/context.h"

namespace dispatch {

void ShowNoticeText(Context& c, std::string_view text);

}  // namespace dispatch
