#pragma once
// The one window the table's handlers reach that the client does not have: the dialect chooser
// (the client never sends a dialect choice).
#include "table/table_services.h"

namespace app {

// The windows of other subsystems that the table's handlers hide and show, where they are not
// built: the dialect chooser.
class SideWindowsStandIn : public table::SideWindows {
 public:
  platform::Form* Window(table::SideWindow, bool) override { return nullptr; }
};

}  // namespace app
