/*
 * Answers the session layer's economy calls with empty bodies and fixed values. It holds no state
 * and records nothing, so calls may come in any order and number, and a test that must see them
 * needs a recording double instead.
 */
#pragma once
// The economy doing nothing, for the session layer tested without it. The props plug-in is never
// there: nothing queued, no score information.
#include <string>
#include <vector>

#include "session/neighbours.h"

namespace session_test {

class EconomyStandIn : public session::EconomyCalls {
 public:
  void InitPrizeChip() override {}
  void InitGoodsPic() override {}
  // Has to be true: start-up treats false as an unreadable goods catalogue and ends with a message
  // box.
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
  // The output argument is left untouched, so a caller has to go by the returned 0 and not read
  // it.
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

}  // namespace session_test
