#pragma once
// The subsystems and parts of the table window that are not built yet: what the session layer
// calls of them does nothing here. This file and table_stand_ins.h (what the table window's own
// handlers reach) are the list of what is missing; each class goes (or loses its calls) as its
// owner lands.
#include <functional>
#include <string>
#include <vector>

#include "dispatch/calls.h"
#include "economy/economy_windows.h"
#include "economy/state.h"
#include "session/neighbours.h"
#include "social/prop_calls.h"

namespace app {

// The table window's calls for the parts of it not built yet, on top of the table's own.
template <typename TableCalls>
class TableStandIn : public TableCalls {
 public:
  using TableCalls::TableCalls;
  void SetPropCaption(const std::string&) override {}
};

// What the economy has built, doing nothing: the base of EconomyStandIn where the session is
// tested without the economy.
class EconomyBuiltStandIn : public session::EconomyCalls {
 public:
  void InitPrizeChip() override {}
  void InitGoodsPic() override {}
  bool GetAllGoods() override { return true; }
  void InitJadeTask() override {}
  void HideJadeTask() override {}
  void PerTickWork() override {}
  void ApplyChip(bool) override {}
  void HideExchangeShop() override {}
};

// The economy's calls of its parts not built yet (the props plug-in), on top of the built ones.
// The plug-in is never there: nothing queued, no score information.
template <typename Built = EconomyBuiltStandIn>
class EconomyStandIn : public Built {
 public:
  using Built::Built;
  void ExitGameDll(int16_t kind) override { exits.push_back(kind); }
  void ReleasePlugin() override {}
  void ResetPropShow() override {}
  void RecState(bool) override {}
  void FixBuffPos() override {}
  void UpdataMyProp() override {}
  int16_t CheckSendBuff() override { return 0; }
  session::PropItem GetSendBuff() override { return {}; }
  int16_t GetScoreInfo(economy::PropScoreInfo&) override { return 0; }
  void InitShowNext() override {}
  void ShowPropSysMsg(const std::string&) override {}
  void ShowPropNotice(const std::string&, const std::vector<int32_t>&,
                      const std::vector<int32_t>&) override {}
  void StartChestPick() override {}
  void OpenChest(int16_t) override {}
  std::vector<int16_t> exits;  // ExitGameDll's arguments, for tests
};

// The windows the economy reaches that are not built yet: the rules window and the scrolling text
// line.
class EconomyWindowsStandIn : public economy::EconomyWindows {
 public:
  void HideWindowsUnderAnnouncement() override {}
  void AddMarquee(const std::string&) override {}
};

// No tournament data: every table is a plain table.
class TournamentStandIn : public session::TournamentCalls {
 public:
  void initMatchData() override {}
  int16_t GetMatchTypeById(int32_t) override { return 1; }
  void ShowMainFormByMatchType() override {}
  void refreshLeftTime() override {}
  void HideTournamentControls() override {}
};

// The settings window's view of the props plug-in: active by its state; the plug-in's calls are
// not built.
class SettingsPropsStandIn : public social::PropCalls {
 public:
  explicit SettingsPropsStandIn(const economy::State& economy) : economy_(economy) {}
  bool PropActive() override { return economy_.PropState > 0; }
  void RecState(int16_t, bool) override {}

 private:
  const economy::State& economy_;
};

// The props plug-in is never there unless a test says so; what the handlers ask of it is
// noted for the tests.
class PluginStandIn : public dispatch::PluginCalls {
 public:
  bool Exists() override { return present; }
  void InitGameDll() override { calls.push_back("init"); }
  void Rec_MSG(const session::Record& m) override {
    calls.push_back("rec " + std::to_string(m[session::kCmdOffset]));
  }
  void ClearUser(int16_t seat) override { calls.push_back("clear " + std::to_string(seat)); }
  bool SetUserinfo(const dispatch::PluginUser& user) override {
    calls.push_back("user " + std::to_string(user.seat) + " " + user.account);
    return accepts;
  }
  void InitShowEnd() override { calls.push_back("show end"); }
  bool present = false;
  bool accepts = true;
  std::vector<std::string> calls;
};

}  // namespace app
