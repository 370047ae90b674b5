#pragma once
// The table window's calls that the session layer makes, on MainForm.
#include <QSize>
#include <functional>

#include "session/neighbours.h"
#include "table/auto_play_overlay.h"
#include "table/big_plays.h"
#include "table/card_selection.h"
#include "table/chat_bar.h"
#include "table/main_form.h"
#include "table/web_panels.h"
#include "uikit/pic_ids.h"
#include "uikit/window_snap_qt.h"

namespace table {

class SessionPort : public session::TableCalls {
 public:
  SessionPort(MainForm& form, AutoPlayOverlay& overlay, WebPanels& panels, State& state,
              cards::State& cards, uikit::PicIds& picIds, uikit::MagneticWnd& snapping);

  void ShowDigit(int16_t n) override;
  void HideTurnClock() override;
  void RevealTurnClock() override;
  void SetStartButtonPicture(bool start) override;
  void SetChatButtonLit(bool lit) override;

  // The card handlers whose drag the client reset clears, from now on.
  void BindCards(CardSelection& cards) { cardSelection_ = &cards; }
  void UnloadDragWindow() override;
  void LowerOwnCard(int element, bool show) override;
  void RaiseOwnCard(int element) override;
  void EnableOwnCard(int element) override;
  void SortOwnHand(int order) override;
  void KeyDown(int16_t keyCode) override;
  void ShowInfoCard(int seat) override;

  void HideWatchCards() override;
  void ShowShuffleScreen() override { panels_.RaiseShuffleScreen(); }
  void TakeDownShuffleScreen() override;
  void HideHandMarks() override;
  void ClearSeatPanel(int seat) override;
  void HideSeatBadges(int seat) override;
  void ShowVipFrame(int seat, int picture) override;
  void HideVipBadge(int seat) override;
  bool VipBadgeVisible(int seat) override;
  void ClearSysmsg(int line) override { ChatBar(f_).ClearSysmsg(line); }
  void AddSysmsg(int line, const std::string& text) override { ChatBar(f_).AddSysmsg(line, text); }
  void HideAutoPlayOverlay() override { overlay_.Hide(); }
  void ClearChatInput() override { ChatBar(f_).Clear(); }
  void ResetWealthDisplay() override;
  void StopTableAnimation() override;
  void HideBrowserPanels() override;
  void HideBomb() override { BombAnimation(f_).Hide(); }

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
  void SetMainCaption(const std::string& text) override { f_.SetCaption(text); }
  void UnloadWindows() override { f_.Hide(); }

  void ShowMainWindow() override { f_.Show(); }
  void BringMainWindowToFront() override;
  void MinimizeMainWindow() override { f_.SetWindowState(1); }
  void ShowMainWindowNormal() override { f_.SetWindowState(0); }
  void EnableMainWindow() override { f_.SetEnabled(true); }

 private:
  static bool IsSeat(int seat) { return seat >= 0 && seat < 4; }

  MainForm& f_;
  AutoPlayOverlay& overlay_;
  WebPanels& panels_;
  State& t_;
  cards::State& cards_;
  uikit::PicIds& picIds_;
  uikit::MagneticWnd& snapping_;
  CardSelection* cardSelection_ = nullptr;
};

}  // namespace table
