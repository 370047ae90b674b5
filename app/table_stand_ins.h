#pragma once
// What the table window's own handlers reach above the table that is not built yet; with
// stand_ins.h the list of what is missing.
#include <string>
#include <vector>

#include "table/table_services.h"

namespace app {

// The windows of other subsystems that the table's handlers hide and show, where they are not
// built: the dialect chooser.
class SideWindowsStandIn : public table::SideWindows {
 public:
  platform::Form* Window(table::SideWindow, bool) override { return nullptr; }
};

// The props plug-in's members the table calls; the plug-in is never there unless a test says
// so, and the calls are noted for the tests.
class PropsStandIn : public table::PropsOnTable {
 public:
  void SetKeyDown(int16_t keyCode) override { calls.push_back("key " + std::to_string(keyCode)); }
  void setbankstate(int16_t state) override { calls.push_back("bank " + std::to_string(state)); }
  bool ShowQxVideo(int16_t seat, bool show, int16_t) override {
    calls.push_back("video " + std::to_string(seat) + (show ? " on" : " off"));
    return false;
  }
  std::vector<std::string> calls;
};

}  // namespace app
