#pragma once
// The table window as the session layer sees it: its values live in table::State, its controls
// on MainForm; the window-level part (caption, show, minimise, ...) is the session's own.
#include <functional>

#include "session/startup_client.h"
#include "table/auto_play_overlay.h"
#include "table/main_form.h"
#include "uikit/pic_ids.h"
#include "uikit/window_snap_qt.h"

namespace table {

class SessionPort : public session::MainWindowPort {
 public:
  SessionPort(MainForm& form, AutoPlayOverlay& overlay, State& state, cards::State& cards,
              uikit::PicIds& picIds, uikit::MagneticWnd& snapping);

  // The screen the window is sized for, in pixels, and its bits per pixel; the primary
  // screen's when not set.
  std::function<QSize()> screenSize;
  std::function<int()> screenDepth;

  bool& autoTurn() override { return t_.autoTurn; }
  bool& autoPlayOn() override { return t_.autoPlayOn; }
  bool& hiddenPlay() override { return t_.hiddenPlay; }
  bool& restoreAtHandEnd() override { return t_.restoreAtHandEnd; }
  int16_t& turnSeconds() override { return t_.turnSeconds; }
  bool& dragLock() override { return t_.dragLock; }
  int16_t& raisedCount() override { return t_.raisedCount; }
  bool& passedA() override { return t_.passedA; }
  bool& readyDone() override { return t_.readyDone; }
  bool& restartPending() override { return t_.restartPending; }
  bool& showStartButton() override { return t_.showStartButton; }
  bool& startButtonUsed() override { return t_.AnNiuUsed[2]; }
  bool& shufflePending() override { return t_.shufflePending; }
  bool& shufflePageOk() override { return t_.shufflePageOk; }
  bool& adNavError() override { return t_.adNavError; }
  bool& shufflePageError() override { return t_.shufflePageError; }

  void ShowDigit(int16_t n) override;
  void HideTurnClock() override;
  void RevealTurnClock() override;
  void HideActionButtons() override;
  void SetStartButtonPicture(bool start) override;
  void SetChatButtonLit(bool lit) override;

  void CancelCardDrag() override;
  void LowerOwnCard(int element, bool show) override;
  void RaiseOwnCard(int element) override;
  void EnableOwnCard(int element) override;
  void SortOwnHand(int order) override;
  void ClickTribute() override;
  void BossKey() override;
  void KeyDown(int16_t keyCode) override;
  void ShowInfoCard(int seat) override;

  void SetWatchCardsCaption(int16_t n) override;
  void HideWatchCards() override;
  void TakeDownShuffleScreen() override;
  void HideHandMarks() override;
  void ClearSeatPanel(int seat) override;
  void HideSeatBadges(int seat) override;
  void ShowVipFrame(int seat, int picture) override;
  void HideVipBadge(int seat) override;
  bool VipBadgeVisible(int seat) override;
  void ClearSysmsg(int line) override;
  void AddSysmsg(int line, const std::string& text) override;
  void HideAutoPlayOverlay() override { overlay_.Hide(); }
  void ClearChatInput() override;
  void ResetWealthDisplay() override;
  void StopTableAnimation() override;
  void HideBrowserPanels() override { f_.WebBrowser1.SetVisible(false); }

  void RegisterForSnapping() override;
  void ResetTitleButtons() override { f_.ShowChromeNormal(); }
  void SizeForScreen() override;
  void InitPicIds() override;
  void ArrangeSeatPanels() override { f_.ArrangeSeatPanels(); }
  void ArrangeCardArea() override { f_.ArrangeCardArea(); }
  void SetShuffleCaptions(const std::array<std::string, 4>& captions) override {
    t_.shuffleCaptions = captions;
  }
  void SetLocationCaption(const std::string& text) override;

 private:
  static bool IsSeat(int seat) { return seat >= 0 && seat < 4; }
  platform::Image* OwnCard(int element);
  void LoadMainButton(int entry, platform::Image& button);

  MainForm& f_;
  AutoPlayOverlay& overlay_;
  State& t_;
  cards::State& cards_;
  uikit::PicIds& picIds_;
  uikit::MagneticWnd& snapping_;
};

}  // namespace table
