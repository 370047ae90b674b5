/*
 * Plays the match windows in memory: each command first appends a note to one shared list, then
 * updates the fields that stand for what is on screen. The visibility queries in the header answer
 * from those same fields, so a caller sees the effect of its own earlier commands. Tests read the
 * fields for the end state and the notes for the order of the calls.
 */
#include "tests/support/fake_match_view.h"

#include <algorithm>
#include <utility>

namespace tournament {

void FakeMatchView::HideMatchButtons() {
  calls.push_back("HideMatchButtons");
  // The sort button goes too, so SortButtonVisible turns false without a HideSortButton note.
  matchButtonShown = matchButtonEnabled = sortButtonShown = false;
}

void FakeMatchView::ShowMatchButton() {
  calls.push_back("ShowMatchButton");
  matchButtonShown = matchButtonEnabled = true;
}

void FakeMatchView::ShowSortButton() {
  calls.push_back("ShowSortButton");
  sortButtonShown = true;
}

void FakeMatchView::HideSortButton() {
  calls.push_back("HideSortButton");
  sortButtonShown = false;
}

void FakeMatchView::SetMatchNames(const std::string& MName) {
  calls.push_back("SetMatchNames " + MName);
  matchNames = MName;
}

void FakeMatchView::SetMatchButtonCaption(const std::string& caption) {
  calls.push_back("SetMatchButtonCaption " + caption);
  matchCaption = caption;
}

void FakeMatchView::InitMatchUI() {
  calls.push_back("InitMatchUI");
  ++initMatchUI;
  // rowLeft and rowNum are not cleared: they keep the old page's texts until DrawListPage or
  // SetRowCountdown writes them.
  listPage.reset();
  detail = 0;
}

void FakeMatchView::HideListPanel() {
  calls.push_back("HideListPanel");
  listPanelVisible = false;
}

void FakeMatchView::ZoomShowListPanel() {
  calls.push_back("ZoomShowListPanel");
  // The panel turns visible only after the hook, so events run from it still get false from
  // ListPanelVisible, as in the middle of a zoom.
  if (duringZoom) duringZoom();
  listPanelVisible = true;
}

void FakeMatchView::ZoomShowSortPanel() {
  calls.push_back("ZoomShowSortPanel");
  if (duringZoom) duringZoom();
  sortPanelVisible = true;
}

void FakeMatchView::SetSortHead(const SortPanelHead& head) {
  calls.push_back("SetSortHead " + head.gap + " " + head.rules + " " + head.start);
  sortHead = head;
  // A new head drops the time left, so SetSortTimeLeft must come after SetSortHead for its text to
  // stay.
  sortTimeLeft.reset();
}

void FakeMatchView::WaitRefreshButton() {
  calls.push_back("WaitRefreshButton");
  // Shown but disabled is the pair that RefreshButtonWaiting tests for; EnableRefreshButton ends
  // the wait by changing the second alone.
  refreshShown = true;
  refreshEnabled = false;
}

void FakeMatchView::DrawListPage(const ListPage& page) {
  calls.push_back("DrawListPage " + page.pageText);
  listPage = page;
  detail = 0;
  signPressed = false;
  // The rows' texts are copied out so that SetRowCountdown can change them while listPage stays as
  // it was drawn.
  for (int r = 0; r < 5; ++r) {
    rowLeft[r] = page.rows[r].left;
    rowNum[r] = page.rows[r].num;
  }
}

void FakeMatchView::ShowMatchDetail(int16_t index) {
  calls.push_back("ShowMatchDetail " + std::to_string(index));
  detail = index;
  signPressed = false;
}

void FakeMatchView::PressSignButton() {
  calls.push_back("PressSignButton");
  signPressed = true;
}

void FakeMatchView::SetRowCountdown(int row, const std::string& left, const std::string& num) {
  calls.push_back("SetRowCountdown " + std::to_string(row) + " " + left + " " + num);
  // at() throws std::out_of_range for a row outside 0 to 4; the note of the call is kept by then.
  rowLeft.at(row) = left;
  rowNum.at(row) = num;
}

void FakeMatchView::SetDetailTimeLeft(const std::string& text) {
  calls.push_back("SetDetailTimeLeft " + text);
  detailTimeLeft = text;
}

void FakeMatchView::SetOverlayPrizeIfEmpty(const std::string& text) {
  calls.push_back("SetOverlayPrizeIfEmpty " + text);
  // The first text that is not empty wins: with "100" kept, a later "200" is noted but changes
  // nothing.
  if (overlayPrize.empty()) overlayPrize = text;
}

void FakeMatchView::SetServerClock(const std::string& text) {
  calls.push_back("SetServerClock " + text);
  serverClock = text;
}

void FakeMatchView::DrawSortList(const SortPage& page) {
  calls.push_back("DrawSortList " + page.pageText);
  sortPage = page;
}

void FakeMatchView::SetSortPaging(bool shown, const std::string& text) {
  // With shown false the text is ignored: the note reads "SetSortPaging hidden" and sortPageText
  // keeps the last text shown.
  calls.push_back("SetSortPaging " + std::string(shown ? text : "hidden"));
  sortPaging = shown;
  if (shown) sortPageText = text;
}

void FakeMatchView::SetOwnRank(const OwnRankLabels& labels) {
  calls.push_back("SetOwnRank " + labels.place + " " + labels.score + " " + labels.gap);
  ownRank = labels;
}

void FakeMatchView::SetSortTimeLeft(const std::optional<std::string>& text) {
  // No value means hidden, which the field keeps apart from an empty text; the note for an empty
  // text ends after the space.
  calls.push_back("SetSortTimeLeft " + text.value_or("hidden"));
  sortTimeLeft = text;
}

void FakeMatchView::EnableRefreshButton() {
  calls.push_back("EnableRefreshButton");
  refreshEnabled = true;
}

void FakeMatchView::HideRefreshButton() {
  calls.push_back("HideRefreshButton");
  refreshShown = refreshEnabled = false;
}

void FakeMatchView::ReadySortPanelForStart(const std::string& start) {
  calls.push_back("ReadySortPanelForStart " + start);
  refreshShown = refreshEnabled = true;
  // The old ranking is forgotten and the panel hidden, so ZoomShowSortPanel is needed before
  // SortPanelVisible is true again.
  sortPage.reset();
  sortPanelVisible = false;
}

void FakeMatchView::HideSortPanel() {
  calls.push_back("HideSortPanel");
  sortPanelVisible = false;
}

void FakeMatchView::SetMatchBar(const MatchBarText& bar) {
  calls.push_back("SetMatchBar");
  matchBar = bar;
}

void FakeMatchView::AddMarquee(const std::string& text) {
  calls.push_back("AddMarquee " + text);
  marquee.push_back(text);
}

bool FakeMatchView::Called(const std::string& prefix) const {
  // A prefix can match more than one call: "ShowMatchDetail 3" also finds "ShowMatchDetail 30".
  return std::any_of(calls.begin(), calls.end(),
                     [&](const std::string& c) { return c.starts_with(prefix); });
}

// The exchange leaves the list empty, so Called then looks only at later calls.
std::vector<std::string> FakeMatchView::TakeCalls() { return std::exchange(calls, {}); }

}  // namespace tournament
