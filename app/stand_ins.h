#pragma once
// The subsystems and parts of the table window that are not built yet: what the session layer
// calls of them does nothing here. This file is the list of what is missing; each class goes
// (or loses its calls) as its owner lands.
#include "session/neighbours.h"

namespace app {

// The table window's calls for the parts of it not built yet, on top of the table's own.
template <typename TableCalls>
class TableStandIn : public TableCalls {
 public:
  using TableCalls::TableCalls;
  void ShowShuffleScreen() override {}
  void SetPropCaption(const std::string&) override {}
  void UnloadDragWindow() override {}
  void HideBomb() override {}
};

class HandStandIn : public session::HandCalls {
 public:
  void ResetTableForNewHand() override {}
  void ClearSeatHands() override {}
  void ClearSeatHands2() override {}
  void PlaySelectedCards() override {}
  void SuanFen(const session::Record&) override {}
  void ClearHandHistory(int) override {}
};

// The sound's calls, on top of the chat's own.
template <typename SocialCalls>
class SoundStandIn : public SocialCalls {
 public:
  using SocialCalls::SocialCalls;
  void InitSoundFiles() override {}
  void InitSound() override {}
  void StartMusic() override {}
  void PlayCountdownTick() override {}
  void StopSound() override {}
  void StopMusic() override {}
};

// The plug-in is never there: nothing queued, no score information.
class EconomyStandIn : public session::EconomyCalls {
 public:
  void InitPrizeChip() override {}
  void InitGoodsPic() override {}
  bool GetAllGoods() override { return true; }
  void InitJadeTask() override {}
  void PerTickWork() override {}
  void ApplyChip(bool) override {}
  void ExitGameDll(int16_t) override {}
  void ReleasePlugin() override {}
  void HideExchangeShop() override {}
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

}  // namespace app
