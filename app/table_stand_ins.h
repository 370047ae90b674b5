#pragma once
// What the table window's own handlers reach above the table that is not built yet; with
// stand_ins.h the list of what is missing.
#include "table/table_services.h"

namespace app {

// The windows of other subsystems that the table's handlers hide and show, where they are not
// built: the dialect chooser.
class SideWindowsStandIn : public table::SideWindows {
 public:
  platform::Form* Window(table::SideWindow, bool) override { return nullptr; }
};

}  // namespace app
