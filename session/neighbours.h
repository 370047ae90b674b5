#pragma once
// What start-up, the hall link, leaving, reconnection, the countdowns and the display steps
// read and call of the other subsystems and the windows. Each value is reached through a
// reference so that the client can bind it to the field its owner keeps; every call has a
// do-nothing default, so the session layer runs (and is tested) before its neighbours exist.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "session/record.h"

namespace session {

// The table window: its values and the handlers other code calls.
class TablePort {
 public:
  virtual ~TablePort() = default;

  virtual bool& autoTurn() { return autoTurn_; }
  virtual bool& autoPlayOn() { return autoPlayOn_; }
  virtual bool& hiddenPlay() { return hiddenPlay_; }
  virtual bool& restoreAtHandEnd() { return restoreAtHandEnd_; }
  virtual int16_t& turnSeconds() { return turnSeconds_; }
  virtual bool& dragLock() { return dragLock_; }
  virtual int16_t& raisedCount() { return raisedCount_; }
  virtual bool& passedA() { return passedA_; }
  virtual bool& readyDone() { return readyDone_; }
  virtual bool& restartPending() { return restartPending_; }
  virtual bool& showStartButton() { return showStartButton_; }
  virtual bool& startButtonUsed() { return startButtonUsed_; }  // AnNiuUsed(2)
  virtual bool& shufflePending() { return shufflePending_; }
  virtual bool& shufflePageOk() { return shufflePageOk_; }
  virtual bool& adNavError() { return adNavError_; }
  virtual bool& shufflePageError() { return shufflePageError_; }

  // Turn clock: Shape2, imgNum (digit picture 0..25), imgDirection.
  virtual void ShowDigit(int16_t n) { (void)n; }
  virtual void HideTurnClock() {}
  virtual void RevealTurnClock() {}    // Shape2 and imgNum to the front, shown
  virtual void HideActionButtons() {}  // Operation 0 to 2
  // Start button AnNiu(2): the start picture (true) or the continue picture.
  virtual void SetStartButtonPicture(bool start) { (void)start; }
  virtual void SetChatButtonLit(bool lit) { (void)lit; }  // AnNiu(1)

  // Own card pictures cardImage0(element).
  virtual void CancelCardDrag() {}
  // Top = cardTop; shown as well when show is set.
  virtual void LowerOwnCard(int element, bool show) { (void)element, (void)show; }
  virtual void RaiseOwnCard(int element) { (void)element; }  // Top = cardTop - height / 5
  virtual void EnableOwnCard(int element) { (void)element; }
  virtual void SortOwnHand(int order) { (void)order; }  // SortCard(0, own sum, order)
  virtual void ClickTribute() {}                        // imggong's Click
  virtual void BossKey() {}                             // Pic1 KeyDown(112, 0)
  virtual void KeyDown(int16_t keyCode) { (void)keyCode; }
  virtual void ShowInfoCard(int seat) { (void)seat; }  // Tou MouseMove(seat, 0, 0, 0, 0)

  virtual void SetWatchCardsCaption(int16_t n) { (void)n; }
  virtual void HideWatchCards() {}
  virtual void ShowShuffleScreen() {}
  virtual void TakeDownShuffleScreen() {}
  virtual void HideHandMarks() {}  // card memory, remaining cards, finishing order, ...
  virtual void ClearSeatPanel(int seat) { (void)seat; }
  virtual void HideSeatBadges(int seat) { (void)seat; }  // OK, Speak, img_vip
  virtual void ShowVipFrame(int seat, int picture) { (void)seat, (void)picture; }
  virtual void HideVipBadge(int seat) { (void)seat; }
  virtual bool VipBadgeVisible(int seat) {
    (void)seat;
    return false;
  }
  virtual void ClearSysmsg(int line) { (void)line; }
  virtual void AddSysmsg(int line, const std::string& text) { (void)line, (void)text; }
  virtual void SetPropCaption(const std::string& text) { (void)text; }  // LbProp
  virtual void HideAutoPlayOverlay() {}
  virtual void UnloadDragWindow() {}  // FrmMovePai
  virtual void ClearChatInput() {}
  virtual void ResetWealthDisplay() {}
  virtual void StopTableAnimation() {}  // Picture_ani and Timer_ani, if running
  virtual void HideBrowserPanels() {}
  virtual void HideSpeechBubblesAndBomb(bool bomb) { (void)bomb; }

  // Start-up and the end.
  virtual void RegisterForSnapping() {}
  virtual void ResetTitleButtons() {}  // both show their normal pictures
  // Window size, scale, table background and message-line font for the screen.
  virtual void SizeForScreen() {}
  virtual void InitPicIds() {}
  virtual void ArrangeSeatPanels() {}
  virtual void ArrangeCardArea() {}
  virtual void SetShuffleCaptions(const std::array<std::string, 4>& captions) { (void)captions; }
  virtual void SetLocationCaption(const std::string& text) { (void)text; }
  virtual void SetMainCaption(const std::string& text) { (void)text; }
  virtual void UnloadWindows() {}  // the side windows, then the main window

  // The main window.
  virtual void ShowMainWindow() {}
  virtual void BringMainWindowToFront() {}  // topmost and at once not topmost again
  virtual void MinimizeMainWindow() {}
  virtual void ShowMainWindowNormal() {}
  virtual bool MainWindowEnabled() { return true; }
  virtual void EnableMainWindow() {}

 private:
  bool autoTurn_ = false, autoPlayOn_ = false, hiddenPlay_ = false, restoreAtHandEnd_ = false;
  int16_t turnSeconds_ = 20;
  bool dragLock_ = false;
  int16_t raisedCount_ = 0;
  bool passedA_ = false, readyDone_ = false, restartPending_ = false;
  bool showStartButton_ = true, startButtonUsed_ = false;
  bool shufflePending_ = false, shufflePageOk_ = false;
  bool adNavError_ = false, shufflePageError_ = false;
};

// The hand flow: the running hand and the per-hand display.
class HandPort {
 public:
  virtual ~HandPort() = default;
  virtual bool& InGame() { return InGame_; }
  virtual bool& myTurn() { return myTurn_; }
  virtual int16_t& lastPlayType() { return lastPlayType_; }  // 0: the player leads
  virtual void ResetTableForNewHand() {}
  virtual void ClearSeatHands() {}
  virtual void ClearSeatHands2() {}
  virtual void PlaySelectedCards() {}
  virtual void SuanFen(const Record& result) { (void)result; }
  // The history window and the score board of one seat cleared and hidden; sessionScore 0.
  virtual void ClearHandHistory(int seat) { (void)seat; }

 private:
  bool InGame_ = false;
  bool myTurn_ = false;
  int16_t lastPlayType_ = 0;
};

// The dispatcher's values.
class DispatchPort {
 public:
  virtual ~DispatchPort() = default;
  // Handles one received record (JieMa_Ctrl).
  virtual void JieMa_Ctrl(Record& message) { (void)message; }
  virtual int32_t& GameSerial() { return GameSerial_; }
  virtual bool& slowLeave() { return slowLeave_; }
  virtual bool& leavingTable() { return leavingTable_; }
  virtual bool& handDealt() { return handDealt_; }
  virtual int16_t& SeatedCount() { return SeatedCount_; }
  virtual int16_t& HandStarted() { return HandStarted_; }
  virtual int32_t& handNo() { return handNo_; }
  virtual bool& vipAnimOn() { return vipAnimOn_; }
  virtual bool& handEndShowOn() { return handEndShowOn_; }
  virtual bool& chestShowPending() { return chestShowPending_; }
  virtual Record& savedResultMsg() { return savedResultMsg_; }
  virtual int16_t vipLevel(int seat) {
    (void)seat;
    return 0;
  }  // Detail(seat).vip
  // Empties Detail(seat) but uid, nameTag, dialectCode and the own watch value; vip 0.
  virtual void ClearDetail(int seat) { (void)seat; }
  virtual void SetWatchValue(double value) { (void)value; }
  virtual void ClearHandSeatNames() {}  // handSeatNames(1 to 3)

 private:
  int32_t GameSerial_ = 0;
  bool slowLeave_ = false, leavingTable_ = false, handDealt_ = false;
  int16_t SeatedCount_ = 0, HandStarted_ = 0;
  int32_t handNo_ = 0;
  bool vipAnimOn_ = false, handEndShowOn_ = false, chestShowPending_ = false;
  Record savedResultMsg_{};
};

// Chat, voices and sound.
class SocialPort {
 public:
  virtual ~SocialPort() = default;
  virtual bool& soundSystemOn() { return soundSystemOn_; }
  virtual bool& musicOn() { return musicOn_; }
  virtual bool& soundOn() { return soundOn_; }
  virtual bool& chatAllowed() { return chatAllowed_; }
  virtual bool& tableBlue() { return tableBlue_; }
  virtual bool& blinkOn() { return blinkOn_; }
  virtual int16_t& blinkCount() { return blinkCount_; }
  virtual bool& DBQS_flag() { return DBQS_flag_; }
  virtual int32_t& DBQS_Num() { return DBQS_Num_; }
  virtual void ClearEmoticonClickTime() {}  // DBQ_click_time
  virtual void InitSoundFiles() {}
  virtual void InitSound() {}
  virtual void StartMusic() {}         // StopSound, SoundFiles(1) looping, full volume
  virtual void PlayCountdownTick() {}  // SoundFiles(6) once, full volume
  virtual void StopSound() {}
  virtual void StopMusic() {}
  virtual void StartPrivateChat(int seat) { (void)seat; }  // Tou Click(seat)
  virtual void ClearEmoticons() {}                         // ucAni_BBQS(0 to 3) emptied
  virtual void ClearChatLog() {}                           // Talk.Text1
  virtual void UnloadSpeechBubbles() {}
  virtual void HideSpeechBubbles() {}  // fade stopped, transparent, hidden, topmost

 private:
  bool soundSystemOn_ = true, musicOn_ = true, soundOn_ = true, chatAllowed_ = true;
  bool tableBlue_ = false, blinkOn_ = false;
  int16_t blinkCount_ = 0;
  bool DBQS_flag_ = false;
  int32_t DBQS_Num_ = 0;
};

// One item of the props plug-in's send queue.
struct PropItem {
  int16_t kind = -1;
  std::string text;
  std::vector<uint8_t> record;
  std::vector<int32_t> geometry;
  std::vector<int32_t> extra;
};

// The plug-in's score information for the end-of-hand display.
struct PropScoreInfo {
  std::array<std::string, 4> names;
  std::array<double, 4> values{};
  std::array<std::array<std::string, 4>, 2> texts;
};

// The economy and the props plug-in bridge.
class EconomyPort {
 public:
  virtual ~EconomyPort() = default;
  virtual int16_t& PropState() { return PropState_; }
  virtual bool& propPollOn() { return propPollOn_; }
  virtual bool& skipBetOnce() { return skipBetOnce_; }
  virtual bool& chestCountdownOn() { return chestCountdownOn_; }
  virtual int16_t& chestTicks() { return chestTicks_; }
  virtual int16_t& chestSeconds() { return chestSeconds_; }
  virtual bool& chestPicked() { return chestPicked_; }
  virtual void ClearDeferredPurchase() {}  // inHandForShop, smokeOrderPending, g_buy_smoke_num
  virtual void InitPrizeChip() {}
  virtual void InitGoodsPic() {}
  virtual bool GetAllGoods() { return true; }
  virtual void InitJadeTask() {}
  virtual void PerTickWork() {}  // lottery, jade, score board, prize result, prize pool
  virtual void ApplyChip(bool force) { (void)force; }
  virtual void ExitGameDll(int16_t kind) { (void)kind; }
  virtual void ReleasePlugin() {}
  virtual void HideExchangeShop() {}
  // Plug-in members.
  virtual void RecState(bool connected) { (void)connected; }
  virtual void FixBuffPos() {}
  virtual void UpdataMyProp() {}
  virtual int16_t CheckSendBuff() { return 0; }
  virtual PropItem GetSendBuff() { return {}; }
  virtual int16_t GetScoreInfo(PropScoreInfo& info) {
    (void)info;
    return 0;
  }
  virtual void InitShowNext() {}
  virtual void ShowPropSysMsg(const std::string& text) { (void)text; }
  virtual void ShowPropNotice(const std::string& text, const std::vector<int32_t>& geometry,
                              const std::vector<int32_t>& extra) {
    (void)text, (void)geometry, (void)extra;
  }
  virtual void StartChestPick() {}
  virtual void OpenChest(int16_t index) { (void)index; }

 private:
  int16_t PropState_ = 0;
  bool propPollOn_ = false, skipBetOnce_ = false;
  bool chestCountdownOn_ = false;
  int16_t chestTicks_ = 0, chestSeconds_ = 0;
  bool chestPicked_ = false;
};

// The tournament.
class TournamentPort {
 public:
  virtual ~TournamentPort() = default;
  virtual void initMatchData() {}
  virtual int16_t GetMatchTypeById(int32_t id) {
    (void)id;
    return 1;
  }
  virtual void ShowMainFormByMatchType() {}
  virtual void refreshLeftTime() {}
  virtual void SetMatchType(int16_t type) { (void)type; }  // G_MatchType
  virtual void HideTournamentControls() {}
};

// All neighbours together, as the session layer's procedures take them.
struct Neighbours {
  TablePort& table;
  HandPort& hand;
  DispatchPort& dispatch;
  SocialPort& social;
  EconomyPort& economy;
  TournamentPort& tournament;
};

// Do-nothing neighbours with their own storage; for tests and until the owners exist.
struct LocalNeighbours {
  TablePort table;
  HandPort hand;
  DispatchPort dispatch;
  SocialPort social;
  EconomyPort economy;
  TournamentPort tournament;
  Neighbours ports() { return {table, hand, dispatch, social, economy, tournament}; }
};

}  // namespace session
