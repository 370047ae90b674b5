#pragma once
// The subsystems and parts of the table window that are not built yet: what the session layer
// calls of them does nothing here. This file and table_stand_ins.h (what the table window's own
// handlers reach) are the list of what is missing; each class goes (or loses its calls) as its
// owner lands.
#include <string>
#include <vector>

#include "dispatch/calls.h"
#include "economy/economy_windows.h"
#include "session/neighbours.h"

namespace app {

// The economy doing nothing, for the session tested without it. The props plug-in is never
// there: nothing queued, no score information.
class EconomyStandIn : public session::EconomyCalls {
 public:
  void InitPrizeChip() override {}
  void InitGoodsPic() override {}
  bool GetAllGoods() override { return true; }
  void InitJadeTask() override {}
  void HideJadeTask() override {}
  void PerTickWork() override {}
  void ApplyChip(bool) override {}
  void HideExchangeShop() override {}
  void ExitGameDll(int16_t) override {}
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
  void SetPropCaption(const std::string&) override {}
  void PropLabelToFront() override {}
};

// The windows the economy reaches that are not built yet: the rules window and the scrolling text
// line.
class EconomyWindowsStandIn : public economy::EconomyWindows {
 public:
  void HideWindowsUnderAnnouncement() override {}
  void AddMarquee(const std::string&) override {}
};

}  // namespace app
