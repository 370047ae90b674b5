#pragma once
// The whole client on fakes with the props plug-in: the scripted one behind its fake library,
// started by the hall's switch when the players sit down.
#include "tests/app/client_fixture.h"

namespace economy_test {

class PluginClient : public ::testing::Test, public app::testing::ClientOnFakes {
 protected:
  PluginClient() : ClientOnFakes(app::testing::TestDataFolder()) {}

  economy::PluginBridge& bridge() { return client.economyCalls->plugin; }
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  // Seated with the plug-in running with chests.
  bool StartPlugin() { return SitDown(app::testing::kPluginLine) && client.economy.PropState == 2; }
  // Main-loop ticks of 50 ms.
  void Ticks(int n) { clock.Advance(50u * static_cast<uint32_t>(n)); }
  std::string Ticker(int line) {
    platform::ListBox& box = ui().Sysmsg[line];
    return box.ListCount() > 0 ? box.List(0) : "";
  }
  // The chests shown, by index.
  std::vector<int> ShownChests() {
    std::vector<int> shown;
    bridge().ImgProp.ForEach([&](int i, platform::Image& c) {
      if (c.Visible()) shown.push_back(i);
    });
    return shown;
  }
};

}  // namespace economy_test
