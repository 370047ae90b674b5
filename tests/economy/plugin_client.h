#pragma once
// The whole client on fakes with the props plug-in: the scripted one behind its fake library,
// started by the hall's switch when the players sit down; and one dealt a hand for a chest round.
#include "table/controls.h"
#include "tests/app/client_fixture.h"

namespace economy_test {

class PluginClient : public ::testing::Test, public app::testing::ClientOnFakes {
 protected:
  PluginClient() : ClientOnFakes(app::testing::TestDataFolder()) {}

  economy::PluginBridge& bridge() { return client.economyModule->plugin; }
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

inline constexpr std::string_view kHand =
    "Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s Ad Kd Qd";

// The player wins 100 with two further lines and a line for the score board.
inline economy::PropScoreInfo PlayerWins() {
  economy::PropScoreInfo s;
  s.names[0] = "宝箱奖励00000255";
  s.values[0] = 100;
  s.texts[0][0] = "你得到";
  s.texts[1][0] = "好运|再来";
  return s;
}

// A client seated with the plug-in running, dealt a hand, for a chest round after it; records
// go in through the socket.
class RoundClient : public app::testing::ClientOnFakes {
 public:
  explicit RoundClient(const std::string& dataDir) : ClientOnFakes(dataDir) {}

  bool Seat() {
    if (!SitDown(app::testing::kPluginLine) || client.economy.PropState != 2) return false;
    Receive(app::testing::DealRecordOf(kHand, 2, app::testing::kOwnSeat), 3000);
    plugin.calls.clear();
    return true;
  }
  void Receive(const session::Record& r, uint32_t ms = 200) {
    socket.Deliver(r);
    clock.Advance(ms);
  }
  // The round announced, the plug-in's answer ready, the hand's first result record: the round
  // starts on the next tick.
  void StartRound(const economy::PropScoreInfo& score) {
    plugin.score = score;
    plugin.scoreReady = 1;
    Receive(app::testing::Command(46));
    Receive(records[0], 100);
  }
  // Runs the clock until the round has ended, at most 20 seconds.
  void UntilRoundEnds() {
    for (int i = 0; i < 400 && client.economy.chestRoundOn; ++i) clock.Advance(50);
  }
  economy::PluginBridge& bridge() { return client.economyModule->plugin; }
  // The chests shown, by index.
  std::vector<int> ShownChests() {
    std::vector<int> shown;
    bridge().ImgProp.ForEach([&](int i, platform::Image& c) {
      if (c.Visible()) shown.push_back(i);
    });
    return shown;
  }
  // The hand history's rows of the player: one a hand shown.
  std::vector<std::string> Grades() {
    return app::testing::ListRows(client.scoreWindows->Hero().Grade[0]);
  }
  // The hand's records reached the display each once, in order of arrival.
  bool ShownInOrder() {
    return client.hand.handNo == 1 && Grades() == std::vector<std::string>{"300"} &&
           client.hand.resultMsg == records;
  }

  const std::array<session::Record, 4> records = app::testing::ResultsOf(300);
};

}  // namespace economy_test
