#pragma once
// What start-up, the hall link, leaving, reconnection, the countdowns and the display steps use
// of the other subsystems: their states, which the session reads and writes directly, and the
// calls it makes of them, one narrow interface per subsystem. The client binds each interface
// to its owner.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/state.h"
#include "session/record.h"
#include "session/states.h"

namespace session {

// The table window.
class TableCalls {
 public:
  virtual ~TableCalls() = default;

  // Turn clock: Shape2, imgNum, imgDirection. Every caller shows the clock's number here: its
  // digit picture when there is one (0..25), else imgNum keeps the picture it has.
  virtual void ShowDigit(int16_t n) = 0;
  virtual void HideTurnClock() = 0;
  virtual void RevealTurnClock() = 0;  // Shape2 and imgNum to the front, shown
  // Start button AnNiu(2): the start picture (true) or the continue picture.
  virtual void SetStartButtonPicture(bool start) = 0;
  virtual void SetChatButtonLit(bool lit) = 0;  // AnNiu(1)

  // Own card pictures cardImage0(element).
  // Top = cardTop; shown as well when show is set.
  virtual void LowerOwnCard(int element, bool show) = 0;
  virtual void RaiseOwnCard(int element) = 0;  // Top = cardTop - height / 5
  virtual void EnableOwnCard(int element) = 0;
  virtual void SortOwnHand(int order) = 0;  // SortCard(0, own sum, order)
  virtual void KeyDown(int16_t keyCode) = 0;
  virtual void ShowInfoCard(int seat) = 0;  // Tou MouseMove(seat, 0, 0, 0, 0)

  virtual void HideWatchCards() = 0;
  virtual void ShowShuffleScreen() = 0;
  virtual void TakeDownShuffleScreen() = 0;
  virtual void HideHandMarks() = 0;  // card memory, remaining cards, finishing order, ...
  virtual void ClearSeatPanel(int seat) = 0;
  virtual void HideSeatBadges(int seat) = 0;  // OK, Speak, img_vip
  virtual void ShowVipFrame(int seat, int picture) = 0;
  virtual void HideVipBadge(int seat) = 0;
  virtual bool VipBadgeVisible(int seat) = 0;
  virtual void ClearSysmsg(int line) = 0;
  virtual void AddSysmsg(int line, const std::string& text) = 0;
  virtual void HideAutoPlayOverlay() = 0;
  virtual void UnloadDragWindow() = 0;  // no card drag left: FrmMovePai and Shape1 hidden
  virtual void ClearChatInput() = 0;
  virtual void ResetWealthDisplay() = 0;
  virtual void StopTableAnimation() = 0;  // Picture_ani and Timer_ani, if running
  virtual void HideBrowserPanels() = 0;
  virtual void HideBomb() = 0;  // bombPlayer

  // Start-up and the end.
  virtual void RegisterForSnapping() = 0;
  virtual void ResetTitleButtons() = 0;  // both show their normal pictures
  // Window size, scale, table background and message-line font for the screen.
  virtual void SizeForScreen() = 0;
  virtual void InitPicIds() = 0;
  virtual void ArrangeSeatPanels() = 0;
  virtual void ArrangeCardArea() = 0;
  virtual void SetShuffleCaptions(const std::array<std::string, 4>& captions) = 0;
  virtual void SetLocationCaption(const std::string& text) = 0;
  virtual void SetMainCaption(const std::string& text) = 0;
  virtual void UnloadWindows() = 0;  // the side windows, then the main window

  // The main window.
  virtual void ShowMainWindow() = 0;
  virtual void BringMainWindowToFront() = 0;  // topmost and at once not topmost again
  virtual void MinimizeMainWindow() = 0;
  virtual void ShowMainWindowNormal() = 0;
  virtual void EnableMainWindow() = 0;
};

// The hand's engine (hand::Game) as the session layer tells it.
class HandCalls {
 public:
  virtual ~HandCalls() = default;
  // Start-up: no turn, clock or hand, purchases free, no hand started since the login.
  virtual void StartUp() = 0;
  // The main loop stops (leaving the table, the client reset): every wait of the hand ends, the
  // turn clock stops.
  virtual void LoopStopped() = 0;
  // The client reset: the hand off and cleared, purchases free, the hand count and the results
  // gathered and shown forgotten.
  virtual void ClientReset() = 0;
  virtual void LinkLost() = 0;  // reconnecting gave up: the hand off
  // The hall asks for a fresh connection: the hand ends, every wait of it with it.
  virtual void HallReconnect() = 0;
  // The main loop's countdowns, in the tick's order around the ready countdown: the tribute's,
  // the clock's reveal and the turn's; then the hand-viewing one.
  virtual void CountdownsTick() = 0;
  virtual void WatchCardsTick() = 0;
  // Whether one of those runs, or the turn clock is to be brought to the front: the tick has work.
  virtual bool CountdownsRun() const = 0;
  virtual void ResetTableForNewHand() = 0;
  virtual void ClearSeatHands() = 0;
  // The result records held while the props plug-in ran its own end-of-hand round, each to
  // the result display once, in order; the hold is emptied.
  virtual void ShowSavedResults() = 0;
};

// The dispatcher of received records.
class DispatchCalls {
 public:
  virtual ~DispatchCalls() = default;
  // Takes the session tag of a record; the main loop calls it as the record leaves the
  // receive ring, so the tag follows the order of arrival.
  virtual void KeepSessionTag(const Record& message) = 0;
  // The record's branch, its tag already taken; perhaps later than its arrival.
  virtual void Route(Record& message) = 0;
  // A record handled as it arrives: its tag, then its branch.
  void JieMa_Ctrl(Record& message) {
    KeepSessionTag(message);
    Route(message);
  }
};

// Chat, voices and sound.
class SocialCalls {
 public:
  virtual ~SocialCalls() = default;
  virtual void InitSoundFiles() = 0;
  virtual void InitSound() = 0;
  virtual void StartMusic() = 0;  // StopSound, SoundFiles(1) looping, full volume
  virtual void StopSound() = 0;
  virtual void StopMusic() = 0;
  virtual void StartPrivateChat(int seat) = 0;  // Tou Click(seat)
  virtual void ClearEmoticons() = 0;            // ucAni_BBQS(0 to 3) emptied
  virtual void ClearChatLog() = 0;              // Talk.Text1
  virtual void UnloadSpeechBubbles() = 0;
  // Minimised: hidden, the fade running on; otherwise fade stopped, transparent, hidden, topmost.
  virtual void HideSpeechBubbles(bool minimised) = 0;
};

// One item of the props plug-in's send queue.
struct PropItem {
  int16_t kind = -1;
  std::string text;
  std::vector<uint8_t> record;
  std::vector<int32_t> geometry;
  std::vector<int32_t> extra;
};

// The economy and the props plug-in bridge.
class EconomyCalls {
 public:
  virtual ~EconomyCalls() = default;
  virtual void InitPrizeChip() = 0;
  virtual void InitGoodsPic() = 0;
  virtual bool GetAllGoods() = 0;
  virtual void InitJadeTask() = 0;
  virtual void PerTickWork() = 0;  // lottery, jade, score board, prize result, prize pool
  virtual void ApplyChip(bool force) = 0;
  virtual void ExitGameDll(int16_t kind) = 0;
  virtual void ReleasePlugin() = 0;
  virtual void HideExchangeShop() = 0;
  // Plug-in members.
  virtual void RecState(bool connected) = 0;
  virtual void FixBuffPos() = 0;
  virtual void UpdataMyProp() = 0;
  virtual int16_t CheckSendBuff() = 0;
  virtual PropItem GetSendBuff() = 0;
  virtual int16_t GetScoreInfo(economy::PropScoreInfo& info) = 0;
  virtual void InitShowNext() = 0;
  virtual void ShowPropSysMsg(const std::string& text) = 0;
  virtual void ShowPropNotice(const std::string& text, const std::vector<int32_t>& geometry,
                              const std::vector<int32_t>& extra) = 0;
  virtual void StartChestPick() = 0;
  virtual void OpenChest(int16_t index) = 0;
  virtual void SetPropCaption(const std::string& text) = 0;  // LbProp, the chest countdown
};

// The tournament.
class TournamentCalls {
 public:
  virtual ~TournamentCalls() = default;
  virtual void initMatchData() = 0;
  virtual int16_t GetMatchTypeById(int32_t id) = 0;
  virtual void ShowMainFormByMatchType() = 0;
  virtual void refreshLeftTime() = 0;
  // Milliseconds until refreshLeftTime has work (0: at the next tick; platform::kNoDeadline:
  // none in sight).
  virtual uint32_t MsUntilClockPass() { return 0; }
  virtual void HideTournamentControls() = 0;
};

// All neighbours together, as the session layer's procedures take them: the states by their
// owners' names, the calls by the owners' names with "Calls".
struct Neighbours : States {
  TableCalls& tableCalls;
  HandCalls& handCalls;
  DispatchCalls& dispatchCalls;
  SocialCalls& socialCalls;
  EconomyCalls& economyCalls;
  TournamentCalls& tournamentCalls;
};

}  // namespace session
