#pragma once
// The session layer's neighbours as doubles, for the session layer tested without the client:
// stand-ins that do nothing and stand-ins that record what they were asked to do, the other
// subsystems' states, and the records a fake socket has sent.
#include <array>
#include <string>
#include <vector>

#include "cards/seat_hands.h"
#include "platform/socket.h"
#include "session/neighbours.h"
#include "session/state.h"
#include "tests/support/other_states.h"

namespace session_test {

using session::testing::OtherStates;

// A table window that does nothing.
class NullTable : public session::TableCalls {
 public:
  void ShowDigit(int16_t) override {}
  void HideTurnClock() override {}
  void RevealTurnClock() override {}
  void SetStartButtonPicture(bool) override {}
  void SetChatButtonLit(bool) override {}
  void UnloadDragWindow() override {}
  void LowerOwnCard(int, bool) override {}
  void RaiseOwnCard(int) override {}
  void EnableOwnCard(int) override {}
  void SortOwnHand(int) override {}
  void KeyDown(int16_t) override {}
  void ShowInfoCard(int) override {}
  void HideWatchCards() override {}
  void ShowShuffleScreen() override {}
  void TakeDownShuffleScreen() override {}
  void HideHandMarks() override {}
  void ClearSeatPanel(int) override {}
  void HideSeatBadges(int) override {}
  void ShowVipFrame(int, int) override {}
  void HideVipBadge(int) override {}
  bool VipBadgeVisible(int) override { return false; }
  void ClearSysmsg(int) override {}
  void AddSysmsg(int, const std::string&) override {}
  void HideAutoPlayOverlay() override {}
  void ClearChatInput() override {}
  void ResetWealthDisplay() override {}
  void StopTableAnimation() override {}
  void HideBrowserPanels() override {}
  void HideBomb() override {}
  void RegisterForSnapping() override {}
  void ResetTitleButtons() override {}
  void SizeForScreen() override {}
  void InitPicIds() override {}
  void ArrangeSeatPanels() override {}
  void ArrangeCardArea() override {}
  void SetShuffleCaptions(const std::array<std::string, 4>&) override {}
  void SetLocationCaption(const std::string&) override {}
  void SetMainCaption(const std::string&) override {}
  void UnloadWindows() override {}
  void ShowMainWindow() override {}
  void BringMainWindowToFront() override {}
  void MinimizeMainWindow() override {}
  void ShowMainWindowNormal() override {}
  void EnableMainWindow() override {}
};

// Records the table calls as short words, e.g. "digit 19", "raise 26", "tribute".
class RecordingTable : public NullTable {
 public:
  explicit RecordingTable(OtherStates& s) : s_(s) {}
  void HideTurnClock() override { Log("hide clock"); }
  void RevealTurnClock() override { Log("reveal clock"); }
  void SetStartButtonPicture(bool start) override {
    Log(start ? "start picture" : "continue picture");
  }
  void RaiseOwnCard(int element) override { Log("raise " + std::to_string(element)); }
  void SortOwnHand(int order) override {
    cards::SortByValue(s_.cards, 0, s_.cards.custom[0].sum, s_.cards.LevelCards[0]);
    Log("sort " + std::to_string(order));
  }
  void HideWatchCards() override { Log("hide watch"); }
  void MinimizeMainWindow() override { Log("minimise main"); }
  void ClearSysmsg(int line) override { Log("clear sysmsg " + std::to_string(line)); }
  void AddSysmsg(int line, const std::string& text) override {
    Log("sysmsg " + std::to_string(line) + " " + text);
  }
  void TakeDownShuffleScreen() override { Log("shuffle down"); }
  void RegisterForSnapping() override { Log("snap"); }
  void SizeForScreen() override { Log("size"); }
  void InitPicIds() override { Log("pic ids"); }
  void ArrangeSeatPanels() override { Log("seat panels"); }
  void ArrangeCardArea() override { Log("card area"); }
  void ShowMainWindow() override { Log("show main"); }

  void Log(const std::string& s) { calls.push_back(s); }
  // Calls made since the last Take().
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }
  std::vector<std::string> calls;

 private:
  OtherStates& s_;
};

// The economy doing nothing. The props plug-in is never there: nothing queued, no score
// information.
class EconomyStandIn : public session::EconomyCalls {
 public:
  void InitPrizeChip() override {}
  void InitGoodsPic() override {}
  bool GetAllGoods() override { return true; }
  void InitJadeTask() override {}
  void PerTickWork() override {}
  void ApplyChip(bool) override {}
  void HideExchangeShop() override {}
  void ExitGameDll(int16_t) override {}
  void ReleasePlugin() override {}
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
};

class RecordingEconomy : public EconomyStandIn {
 public:
  void ExitGameDll(int16_t kind) override { calls.push_back("exit dll " + std::to_string(kind)); }
  void InitPrizeChip() override { calls.push_back("init prize chip"); }
  void InitJadeTask() override { calls.push_back("init jade task"); }
  std::vector<std::string> calls;
};

// Sound and chat that do nothing.
class NullSocial : public session::SocialCalls {
 public:
  void InitSoundFiles() override {}
  void InitSound() override {}
  void StartMusic() override {}
  void StopSound() override {}
  void StopMusic() override {}
  void StartPrivateChat(int) override {}
  void ClearEmoticons() override {}
  void ClearChatLog() override {}
  void UnloadSpeechBubbles() override {}
  void HideSpeechBubbles(bool) override {}
};

// No tournament data: every table is a plain table.
class NullTournament : public session::TournamentCalls {
 public:
  void initMatchData() override {}
  int16_t GetMatchTypeById(int32_t) override { return 1; }
  void ShowMainFormByMatchType() override {}
  void refreshLeftTime() override {}
  void HideTournamentControls() override {}
};

class RecordingDispatch : public session::DispatchCalls {
 public:
  void KeepSessionTag(const session::Record&) override {}
  void Route(session::Record& m) override { received.push_back(m[session::kCmdOffset]); }
  std::vector<int> received;
};

// The states and the recording neighbours of one session layer; the hand's engine is a real
// one on a recording display.
struct Neighbours {
  Neighbours() = default;
  // The engine on the session's state, clock and socket.
  Neighbours(session::State& st, platform::Clock& clock, platform::Socket& socket)
      : s(st, clock, socket) {}

  OtherStates s;
  RecordingTable table{s};
  RecordingDispatch dispatch;
  NullSocial social;
  RecordingEconomy economy;
  NullTournament tournament;
  session::Neighbours ports() {
    return {s.refs, table, s.game, dispatch, social, economy, tournament};
  }
};

// The records the fake socket has sent, one per 272 bytes.
inline std::vector<session::Record> SentRecords(const platform::FakeSocket& s) {
  std::vector<session::Record> out;
  for (size_t i = 0; i + session::kRecordSize <= s.sent.size(); i += session::kRecordSize) {
    session::Record r;
    std::copy_n(s.sent.begin() + i, session::kRecordSize, r.begin());
    out.push_back(r);
  }
  return out;
}

}  // namespace session_test
