// The tournament panel's content: a page of the session list with the finished-session card,
// and the detail column of one entry.
#include "tournament/list_page.h"
#include "tournament/match_data.h"
#include "tournament/match_panels.h"

namespace tournament {
namespace {

constexpr int kRows = 5;
constexpr double kPrizeRowGap = 2;

}  // namespace

void MatchPanels::DrawListPage(const ListPage& page) {
  Picture(upList_, 936, "0");
  Picture(downList_, 939, "0");
  for (platform::Image* arrow : {&upList_, &downList_}) {
    arrow->SetVisible(false);
    arrow->SetEnabled(false);
  }
  pageList_.SetVisible(false);
  pageList_.SetCaption("1/1");
  LMatchShow.SetVisible(false);
  LblInfoLMatch.ForEach([](int, platform::Label& label) {
    label.SetCaption("");
    label.SetVisible(false);
  });
  for (int r = 0; r < kRows; ++r) {
    for (auto* labels : {&LblMathName, &LblMathStart, &LblMathLeft, &LblMathNum}) {
      (*labels)[r].SetCaption("");
    }
    Picture(ImgMatch[r], 921, "0");
    ImgMatch[r].SetVisible(false);
  }
  ClearDetail();
  if (page.page == 0) return;

  for (int r = 0; r < kRows; ++r) {
    const ListRow& row = page.rows[r];
    if (!row.shown) continue;
    ImgMatch[r].SetVisible(true);
    if (row.entry == 0) continue;
    LblMathName[r].SetCaption(row.name);
    LblMathStart[r].SetCaption(row.start);
    LblMathLeft[r].SetCaption(row.left);
    LblMathNum[r].SetCaption(row.num);
    for (auto* labels : {&LblMathName, &LblMathStart, &LblMathLeft, &LblMathNum}) {
      ShowInFront((*labels)[r]);
    }
  }
  if (page.overlay) {
    const platform::Image& under = ImgMatch[page.overlay->row];
    LMatchShow.Move(under.Left(), under.Top());
    for (int k = 0; k < 7; ++k) {
      LblInfoLMatch[k].SetCaption(page.overlay->labels[k]);
      ShowInFront(LblInfoLMatch[k]);
    }
    LMatchShow.SetVisible(true);
  }
  if (page.arrows) {
    for (platform::Image* arrow : {&upList_, &downList_}) {
      arrow->SetVisible(true);
      arrow->SetEnabled(true);
    }
    Picture(upList_, 934, "0");
    Picture(downList_, 937, "0");
    pageList_.SetVisible(true);
  }
  pageList_.SetCaption(page.pageText);
}

// The detail column emptied: no name, fields, stamp, button or prize texts.
void MatchPanels::ClearDetail() {
  ImgShowSign.SetVisible(false);
  ImgSign.SetVisible(false);
  ImgSign.SetEnabled(true);
  LblShowName.SetCaption("");
  LblShowInfo.ForEach([](int, platform::Label& label) { label.SetCaption(""); });
  LblPrizeInfo.ForEach([](int, platform::Label& label) { label.SetCaption(""); });
  LblNote.SetCaption("");
  LblShowLeftTime.SetCaption("");
  LblShowLeftTime.SetVisible(false);
}

void MatchPanels::ShowMatchDetail(int16_t index) {
  ClearDetail();
  if (index < 1 || index > st_.CurMatchShowNum()) return;
  const MatchInstance& e = st_.CurMatchShow[index - 1];
  const MatchTypeInfo* type = MatchTypeAt(st_, e.typeIndex);
  if (!type || e.CLastFlg) return;

  LblShowName.SetCaption(std::string(kMatchNamePrefix) + type->MName);
  LblShowInfo[0].SetCaption(e.StratTime);
  LblShowInfo[1].SetCaption(std::to_string(type->utl) + "-" + std::to_string(type->ut));
  LblShowInfo[2].SetCaption(e.durationText);
  LblShowInfo[3].SetCaption(type->feeText);
  LblNote.SetCaption(type->des);
  ShowInFront(LblNote);
  for (int k = 0; k < 4; ++k) ShowInFront(LblShowTip[k]);
  for (int k = 0; k < 4; ++k) ShowInFront(LblShowInfo[k]);

  if (e.Signed == 1) {
    Picture(ImgShowSign, 925);
    ImgShowSign.SetVisible(true);
  } else if (e.CPstate == 0) {
    Picture(ImgSign, 926, "0");
    ImgSign.SetVisible(true);
  } else if (e.CPstate == 1 || e.CPstate == 2) {
    Picture(ImgShowSign, e.CPstate == 1 ? 940 : 941);
    ImgShowSign.SetVisible(true);
  }

  ShowPrizeRows(e.prizeTable, true);
  if (LblPrizeInfo[0].Caption().empty()) ShowPrizeRows(type->prizeTable, false);
}

void MatchPanels::ShowPrizeRows(const PrizeTable& rows, bool stopAtEmptyLabel) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (stopAtEmptyLabel && rows[i].rankLabel.empty()) return;
    platform::Label* label = PrizeLabel(static_cast<int>(i));
    if (!label) return;  // the rows below would lie outside the panel
    label->SetCaption(rows[i].rankLabel + ": " + rows[i].prizeText);
    label->SetVisible(true);
  }
}

// Prize row i's label, made on first use 2 pixels below row i - 1; none for a row that would
// not fit in the panel.
platform::Label* MatchPanels::PrizeLabel(int row) {
  if (platform::Label* label = LblPrizeInfo.Find(row)) return label;
  const platform::Label* above = LblPrizeInfo.Find(row - 1);
  if (!above) return nullptr;
  const double top = above->Top() + above->Height() + kPrizeRowGap;
  if (top + LblPrizeInfo[0].Height() > kPanelHeight) return nullptr;
  LblPrizeInfo.Load(row);
  platform::Label& label = LblPrizeInfo[row];
  label.Move(LblPrizeInfo[0].Left(), top);
  return &label;
}

void MatchPanels::PressSignButton() {
  ImgSign.SetEnabled(false);
  Picture(ImgSign, 942, "2");
}

void MatchPanels::SetRowCountdown(int row, const std::string& left, const std::string& num) {
  platform::Label* leftLabel = LblMathLeft.Find(row);
  platform::Label* numLabel = LblMathNum.Find(row);
  if (!leftLabel || !numLabel) return;
  leftLabel->SetCaption(left);
  numLabel->SetCaption(num);
}

void MatchPanels::SetDetailTimeLeft(const std::string& text) {
  LblShowLeftTime.SetVisible(true);
  if (LblShowLeftTime.Font().size != 18) {
    LblShowLeftTime.SetFontSize(18);
    LblShowLeftTime.SetForeColor(0xFFFFFF);
  }
  LblShowLeftTime.SetCaption(text);
}

// A final rank may come before the first configuration load has made the card's labels.
void MatchPanels::SetOverlayPrizeIfEmpty(const std::string& text) {
  platform::Label* prize = LblInfoLMatch.Find(4);
  if (prize && prize->Caption().empty()) prize->SetCaption(text);
}

}  // namespace tournament
