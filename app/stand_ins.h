#pragma once
// The subsystems and parts of the table window that are not built yet: what the session layer
// calls of them does nothing here. This file is the list of what is missing; each class goes
// (or loses its calls) as its owner lands.
#include <optional>

#include "economy/economy_windows.h"
#include "session/neighbours.h"
#include "social/log_ticker.h"

namespace app {

// The table window's calls for the parts of it not built yet, on top of the table's own.
template <typename TableCalls>
class TableStandIn : public TableCalls {
 public:
  using TableCalls::TableCalls;
  void ShowShuffleScreen() override {}
  void SetPropCaption(const std::string&) override {}
  void UnloadDragWindow() override {}
  void HideSpeechBubblesAndBomb(bool) override {}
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

class SocialStandIn : public session::SocialCalls {
 public:
  void InitSoundFiles() override {}
  void InitSound() override {}
  void StartMusic() override {}
  void PlayCountdownTick() override {}
  void StopSound() override {}
  void StopMusic() override {}
  void StartPrivateChat(int) override {}
  void ClearEmoticons() override {}
  void ClearChatLog() override {}
  void UnloadSpeechBubbles() override {}
  void HideSpeechBubbles() override {}
};

// What the economy has built, doing nothing: the base of EconomyStandIn where the session is
// tested without the economy.
class EconomyBuiltStandIn : public session::EconomyCalls {
 public:
  void InitPrizeChip() override {}
  void InitGoodsPic() override {}
  bool GetAllGoods() override { return true; }
  void PerTickWork() override {}
  void ApplyChip(bool) override {}
};

// The economy's calls of its parts not built yet (jade tasks, the exchange shop, the props
// plug-in), on top of the built ones. The plug-in is never there: nothing queued, no score
// information.
template <typename Built = EconomyBuiltStandIn>
class EconomyStandIn : public Built {
 public:
  using Built::Built;
  void InitJadeTask() override {}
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

// The windows the economy reaches that are not built yet: the goods window, the emoticon
// picker, the rules window, the honour list, the score board and the scrolling text line.
class EconomyWindowsStandIn : public economy::EconomyWindows {
 public:
  void ShowGoodsPage() override {}
  void HideWindowsUnderAnnouncement() override {}
  void AddMarquee(const std::string&) override {}
};

// The notices' view: the table window's two-line ticker. The chat log is not built yet, so the
// lines for it go nowhere.
template <typename MainForm>
class LogTickerStandIn : public social::LogTickerView {
 public:
  explicit LogTickerStandIn(MainForm& form) : form_(form) {}
  social::Ticker ReadTicker() override {
    social::Ticker t;
    if (form_.Sysmsg[0].ListCount() > 0) t.upper = form_.Sysmsg[0].List(0);
    if (form_.Sysmsg[1].ListCount() > 0) t.lower = form_.Sysmsg[1].List(0);
    return t;
  }
  void WriteTicker(const social::Ticker& t) override {
    for (int line = 0; line < 2; ++line) {
      const std::optional<std::string>& text = line == 0 ? t.upper : t.lower;
      form_.Sysmsg[line].Clear();
      if (text) form_.Sysmsg[line].AddItem(*text);
    }
  }
  void AppendLog(const std::vector<std::string>&) override {}

 private:
  MainForm& form_;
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
