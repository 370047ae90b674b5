#pragma once
// What the tournament's decisions read of, and do to, its buttons and panels. The windows
// implement it.
#include <cstdint>
#include <optional>
#include <string>

#include "tournament/panel_models.h"

namespace tournament {

class MatchView {
 public:
  virtual ~MatchView() = default;

  // What the decisions read of the windows.
  virtual bool ListPanelVisible() = 0;      // the tournament panel
  virtual bool SortPanelVisible() = 0;      // the ranking panel
  virtual bool SortButtonVisible() = 0;     // the ranking button
  virtual bool MatchButtonEnabled() = 0;    // the tournament button
  virtual bool RefreshButtonWaiting() = 0;  // the ranking refresh button: shown and disabled

  // The buttons on the table.
  // The tournament, ranking and slide buttons hidden and disabled.
  virtual void HideMatchButtons() = 0;
  // The tournament button and its slide button (normal picture) shown, enabled, in front.
  virtual void ShowMatchButton() = 0;
  virtual void ShowSortButton() = 0;  // shown, enabled, in front
  virtual void HideSortButton() = 0;  // hidden and disabled
  // "摞对" & name on the tournament button, the name alone on the list's name tab.
  virtual void SetMatchNames(const std::string& MName) = 0;
  virtual void SetMatchButtonCaption(const std::string& caption) = 0;

  // The tournament panel.
  virtual void InitMatchUI() = 0;  // builds the panels the first time, resets them every time
  virtual void HideListPanel() = 0;
  // Grows the panel from its button to full size in the middle of the table; window events,
  // timer ticks and records are handled meanwhile.
  virtual void ZoomShowListPanel() = 0;
  // Draws the page, or empties the list for page 0; empties the detail column.
  virtual void DrawListPage(const ListPage& page) = 0;
  // Shows display entry index in the detail column; 0 empties it.
  virtual void ShowMatchDetail(int16_t index) = 0;
  virtual void PressSignButton() = 0;  // pressed picture, disabled
  virtual void SetRowCountdown(int row, const std::string& left, const std::string& num) = 0;
  virtual void SetDetailTimeLeft(const std::string& text) = 0;  // shown, size 18, white
  // The own prize on the finished-session overlay, when it is empty.
  virtual void SetOverlayPrizeIfEmpty(const std::string& text) = 0;
  virtual void SetServerClock(const std::string& text) = 0;

  // The ranking panel.
  virtual void ZoomShowSortPanel() = 0;  // as the tournament panel's
  // The gap and rules labels and the start shown; the time left emptied and hidden.
  virtual void SetSortHead(const SortPanelHead& head) = 0;
  virtual void DrawSortList(const SortPage& page) = 0;
  // Both arrows and the page text shown with that text, or all three hidden.
  virtual void SetSortPaging(bool shown, const std::string& text) = 0;
  virtual void SetOwnRank(const OwnRankLabels& labels) = 0;  // shown
  // The time left of the ranked session; nullopt empties and hides it.
  virtual void SetSortTimeLeft(const std::optional<std::string>& text) = 0;
  virtual void EnableRefreshButton() = 0;  // normal picture, enabled
  virtual void WaitRefreshButton() = 0;    // pressed picture, disabled, shown
  virtual void HideRefreshButton() = 0;    // hidden and disabled
  // A session started while the panel is open: refresh button back and enabled, list cleared,
  // the start shown; then the panel is hidden.
  virtual void ReadySortPanelForStart(const std::string& start) = 0;
  virtual void HideSortPanel() = 0;

  // The table.
  virtual void SetMatchBar(const MatchBarText& bar) = 0;
  virtual void AddMarquee(const std::string& text) = 0;  // the scrolling line
};

}  // namespace tournament
