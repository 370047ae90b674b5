// The ranking panel's content: the ranking printed ten rows a page, its paging, the own
// standing, the session's rules and time left, and the refresh button.
#include "tournament/match_panels.h"

namespace tournament {

// The time left starts hidden, so text from a session shown before does not linger; a later
// SetSortTimeLeft call with a text brings it back.
void MatchPanels::SetSortHead(const SortPanelHead& head) {
  LblSortInfo[2].SetCaption(head.gap);
  LblSortInfo[4].SetCaption(head.rules);
  LblSortTime.SetCaption(head.start);
  ShowInFront(LblSortTime);
  SetSortTimeLeft(std::nullopt);
}

// The header in its colour, then the rows in the rank colours, left-aligned at the columns.
void MatchPanels::DrawSortList(const SortPage& page) {
  platform::PictureBox& panel = Pic_sortDetail;
  panel.Cls();
  // An empty ranking leaves the cleared panel blank, without even the header line.
  if (page.rows.empty()) return;
  const double x0 = st_.rankMarginX;
  const double x1 = x0 + st_.rankColWidths[0];
  const double x2 = x1 + st_.rankColWidths[1];
  const double rowHeight = st_.rankRowHeight;
  const auto print = [&panel](double x, double y, const std::string& text) {
    panel.SetCurrentX(x);
    panel.SetCurrentY(y);
    panel.Print(text);
  };

  panel.SetFont(platform::FontSpec{"宋体", 12});
  panel.SetForeColor(st_.rankHeaderColour);
  const double headerY = st_.rankMarginY + (rowHeight - panel.TextHeight("名次")) / 2;
  print(x0, headerY, "名次");
  print(x1, headerY, "昵称");
  print(x2, headerY, "积分");

  panel.SetFontSize(11);
  // Measured after the font size drops to 11, because the rows are centred by their own text
  // height, not the header's.
  const double lineHeight = panel.TextHeight("积分");
  for (size_t d = 0; d < page.rows.size(); ++d) {
    const SortRow& row = page.rows[d];
    // d + 1 skips the header's row. With a row height of 30, a margin of 10 and a text height of
    // 16, the first row prints at 30 + 10 + 7 + 3 = 50.
    const double y = rowHeight * (d + 1) + st_.rankMarginY + (rowHeight - lineHeight) / 2 + 3;
    panel.SetForeColor(row.colour);
    print(x0, y, std::to_string(row.rank));
    print(x1, y, row.name);
    print(x2, y, std::to_string(row.num));
  }
}

void MatchPanels::SetSortPaging(bool shown, const std::string& text) {
  for (platform::Image* arrow : {&upSort_, &downSort_}) {
    arrow->SetEnabled(shown);
    if (shown) {
      ShowInFront(*arrow);
    } else {
      arrow->SetVisible(false);
    }
  }
  pageSort_.SetVisible(shown);
  if (shown) pageSort_.SetCaption(text);
}

// Only labels 0 to 2 are shown here; the time left (3) and the rules (4) keep their state.
void MatchPanels::SetOwnRank(const OwnRankLabels& labels) {
  LblSortInfo[0].SetCaption(labels.place);
  LblSortInfo[1].SetCaption(labels.score);
  LblSortInfo[2].SetCaption(labels.gap);
  for (int k = 0; k < 3; ++k) LblSortInfo[k].SetVisible(true);
}

// A text that is present but empty still leaves the label visible; only nullopt hides it.
void MatchPanels::SetSortTimeLeft(const std::optional<std::string>& text) {
  LblSortInfo[3].SetCaption(text.value_or(""));
  LblSortInfo[3].SetVisible(text.has_value());
}

void MatchPanels::EnableRefreshButton() {
  Picture(ImgRefresh, 945, "0");
  ImgRefresh.SetEnabled(true);
}

// The button must be both shown and disabled, since that pair is what RefreshButtonWaiting reports
// as waiting.
void MatchPanels::WaitRefreshButton() {
  Picture(ImgRefresh, 947, "2");
  ImgRefresh.SetEnabled(false);
  ImgRefresh.SetVisible(true);
}

void MatchPanels::HideRefreshButton() {
  ImgRefresh.SetVisible(false);
  ImgRefresh.SetEnabled(false);
}

void MatchPanels::ReadySortPanelForStart(const std::string& start) {
  Picture(ImgRefresh, 945, "0");
  ImgRefresh.SetVisible(true);
  ImgRefresh.SetEnabled(true);
  Pic_sortDetail.Cls();
  LblSortTime.SetCaption(start);
  ShowInFront(LblSortTime);
  Pic_sortDetail.SetVisible(false);
}

}  // namespace tournament
