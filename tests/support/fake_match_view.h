#pragma once
// A MatchView for tests: keeps what the windows would show and notes every call in order.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tournament/match_view.h"

namespace tournament {

class FakeMatchView : public MatchView {
 public:
  bool ListPanelVisible() override { return listPanelVisible; }
  bool SortPanelVisible() override { return sortPanelVisible; }
  bool SortButtonVisible() override { return sortButtonShown; }
  bool MatchButtonEnabled() override { return matchButtonEnabled; }
  bool RefreshButtonWaiting() override { return refreshShown && !refreshEnabled; }

  void HideMatchButtons() override;
  void ShowMatchButton() override;
  void ShowSortButton() override;
  void HideSortButton() override;
  void SetMatchNames(const std::string& MName) override;
  void SetMatchButtonCaption(const std::string& caption) override;
  void InitMatchUI() override;
  void HideListPanel() override;
  void ZoomShowListPanel() override;
  void ZoomShowSortPanel() override;
  void SetSortHead(const SortPanelHead& head) override;
  void WaitRefreshButton() override;
  void DrawListPage(const ListPage& page) override;
  void ShowMatchDetail(int16_t index) override;
  void PressSignButton() override;
  void SetRowCountdown(int row, const std::string& left, const std::string& num) override;
  void SetDetailTimeLeft(const std::string& text) override;
  void SetOverlayPrizeIfEmpty(const std::string& text) override;
  void SetServerClock(const std::string& text) override;
  void DrawSortList(const SortPage& page) override;
  void SetSortPaging(bool shown, const std::string& text) override;
  void SetOwnRank(const OwnRankLabels& labels) override;
  void SetSortTimeLeft(const std::optional<std::string>& text) override;
  void EnableRefreshButton() override;
  void HideRefreshButton() override;
  void ReadySortPanelForStart(const std::string& start) override;
  void HideSortPanel() override;
  void SetMatchBar(const MatchBarText& bar) override;
  void AddMarquee(const std::string& text) override;

  // Whether a call whose note starts with this text was made.
  bool Called(const std::string& prefix) const;
  // The notes since the last call, emptied.
  std::vector<std::string> TakeCalls();

  std::vector<std::string> calls;  // one note a call, such as "ShowMatchDetail 3"
  // Runs in the middle of a zoom, where events may run.
  std::function<void()> duringZoom;

  bool listPanelVisible = false;
  bool sortPanelVisible = false;
  bool matchButtonShown = false;
  bool matchButtonEnabled = false;
  bool sortButtonShown = false;
  bool refreshShown = false;
  bool refreshEnabled = false;
  bool signPressed = false;
  int initMatchUI = 0;
  std::string matchNames;
  std::string matchCaption;
  std::optional<ListPage> listPage;  // the last page drawn
  int16_t detail = 0;                // the entry in the detail column
  std::array<std::string, 5> rowLeft, rowNum;
  std::string detailTimeLeft;
  std::string overlayPrize;
  std::string serverClock;
  std::optional<SortPage> sortPage;
  bool sortPaging = false;
  std::string sortPageText;
  std::optional<OwnRankLabels> ownRank;
  std::optional<std::string> sortTimeLeft;
  std::optional<SortPanelHead> sortHead;
  std::optional<MatchBarText> matchBar;
  std::vector<std::string> marquee;
};

}  // namespace tournament
