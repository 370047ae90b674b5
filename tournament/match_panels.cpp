#include "tournament/match_panels.h"

#include "table/match_bar.h"
#include "table/notice_line.h"
#include "table/surface.h"
#include "tournament/list_page.h"
#include "tournament/tournament.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace tournament {
namespace {

using platform::Color;
using platform::FontSpec;
using platform::Label;

constexpr Color kYellow = 0x00FFFF;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0x0000FF;
constexpr Color kButtonCaption = 0x32CCFF;
constexpr Color kDetailText = 0xB2CEF8;
constexpr Color kNoteText = 0x00C0C0;
constexpr Color kOverlayText = 0x4E90D9;
constexpr Color kRulesText = 0x60C5FF;
constexpr Color kPanelGround = 0x3A1A10;

const FontSpec kSans135{"MS Sans Serif", 13.5};
const FontSpec kSans135Bold{"MS Sans Serif", 13.5, true};
const FontSpec kSans12{"MS Sans Serif", 12};
const FontSpec kSong10{"宋体", 10};
const FontSpec kSong14{"宋体", 14};

constexpr int kRows = 5;
constexpr double kRowStep = 65;

platform::Picture Gif(int number) {
  return uikit::GetGifResPicture(number, uikit::kPictureResourceType);
}

// A transparent label in a font and colour; alignment 0 left, 1 right, 2 centred; sized to its
// text, or fixed at width x height.
void Style(Label& label, const FontSpec& font, Color colour, int alignment = 0,
           double width = 0, double height = 0) {
  label.SetBackStyle(0);
  label.SetFont(font);
  label.SetForeColor(colour);
  label.SetAlignment(alignment);
  if (width > 0) {
    label.SetAutoSize(false);
    label.SetWidth(width);
    label.SetHeight(height);
  } else {
    label.SetAutoSize(true);
  }
}

// An image button from scratch: its normal picture, its mouse-over picture (0: none) and its
// caption, in size 12 and the buttons' gold when asked.
void SetUpButton(uikit::InodePic& button, int normal, int over, const std::string& caption,
                 bool gold) {
  button.init();
  button.SetIState(0);
  button.SetMouseOriPic(Gif(normal));
  if (over) button.SetMouseInPic(Gif(over));
  button.SetICaption(caption);
  if (gold) {
    button.SetIFontSize(12);
    button.SetIColor(kButtonCaption);
  }
  button.SetTag("0");
  button.refresh();
}

void StyleLike(Label& label, const Label& model) {
  label.SetBackStyle(0);
  label.SetFont(model.Font());
  label.SetForeColor(model.ForeColor());
  label.SetAlignment(model.Alignment());
  label.SetAutoSize(model.AutoSize());
  label.SetWidth(model.Width());
  label.SetHeight(model.Height());
}

void Clear(Label& label, bool hide = false) {
  label.SetCaption("");
  if (hide) label.SetVisible(false);
}

}  // namespace

MatchPanels::MatchPanels(table::MainForm& form, const State& st)
    : ImgShowMatch(table::Surface(form).Host()),
      ImgShowSort(table::Surface(form).Host()),
      ImgOpenMatchBtn(table::Surface(form).Host()),
      Pic_matchDetail(table::Surface(form).Host()),
      Pic_sortDetail(table::Surface(form).Host()),
      ImgMatchListName(Pic_matchDetail),
      LblServerTime(Pic_matchDetail),
      ImgMatch(Pic_matchDetail),
      LblMathName(Pic_matchDetail),
      LblMathStart(Pic_matchDetail),
      LblMathLeft(Pic_matchDetail),
      LblMathNum(Pic_matchDetail),
      LMatchShow(Pic_matchDetail),
      LblInfoLMatch(LMatchShow),
      LblShowName(Pic_matchDetail),
      LblShowTip(Pic_matchDetail),
      LblShowInfo(Pic_matchDetail),
      LblNote(Pic_matchDetail),
      LblPrizeInfo(Pic_matchDetail),
      ImgShowSign(Pic_matchDetail),
      LblShowLeftTime(Pic_matchDetail),
      ImgSign(Pic_matchDetail),
      LblSortTime(Pic_sortDetail),
      LblSortInfo(Pic_sortDetail, 5),
      ImgRefresh(Pic_sortDetail),
      form_(form),
      st_(st),
      closeList_(Pic_matchDetail),
      closeSort_(Pic_sortDetail),
      upList_(Pic_matchDetail),
      downList_(Pic_matchDetail),
      upSort_(Pic_sortDetail),
      downSort_(Pic_sortDetail),
      pageList_(Pic_matchDetail),
      pageSort_(Pic_sortDetail) {
  BuildDesign();
  WireEvents();
}

void MatchPanels::Bind(Tournament& tournament) { tournament_ = &tournament; }

// The window's design: every control hidden, the panels with their own backgrounds.
void MatchPanels::BuildDesign() {
  for (platform::Control* c : {static_cast<platform::Control*>(&ImgShowMatch),
                               static_cast<platform::Control*>(&ImgShowSort),
                               static_cast<platform::Control*>(&ImgOpenMatchBtn)}) {
    c->SetVisible(false);
    c->SetMousePointer(platform::kPointerCustom);
  }
  ImgOpenMatchBtn.SetEnabled(false);
  for (platform::PictureBox* panel : {&Pic_matchDetail, &Pic_sortDetail}) {
    panel->SetVisible(false);
    panel->SetBackColor(kPanelGround);
    panel->Move(0, 0, kPanelWidth, kPanelHeight);
  }
  LMatchShow.SetVisible(false);
  LMatchShow.SetBackColor(kPanelGround);
  ImgMatch[0].SetVisible(false);
  for (auto* labels : {&LblMathName, &LblMathStart, &LblMathLeft, &LblMathNum}) {
    (*labels)[0].SetBackStyle(0);
    (*labels)[0].SetCaption("");
  }
  LblInfoLMatch[0].SetVisible(false);
  for (Label* label : {&LblShowName, &LblShowTip[0], &LblShowInfo[0], &LblNote, &LblPrizeInfo[0],
                       &LblShowLeftTime, &LblServerTime, &LblSortTime, &pageList_, &pageSort_}) {
    label->SetBackStyle(0);
    label->SetCaption("");
  }
  LblShowTip[0].SetVisible(false);
  LblPrizeInfo[0].SetVisible(false);
  LblShowLeftTime.SetVisible(false);
  for (int k = 0; k < 5; ++k) {
    LblSortInfo[k].SetBackStyle(0);
    LblSortInfo[k].SetCaption("");
  }
  for (platform::Image* image : {&ImgShowSign, &ImgSign, &ImgRefresh, &upList_, &downList_,
                                 &upSort_, &downSort_}) {
    image->SetVisible(false);
  }
  for (platform::Image* image : {&ImgSign, &ImgRefresh, &upList_, &downList_, &upSort_,
                                 &downSort_, &closeList_, &closeSort_}) {
    image->SetMousePointer(platform::kPointerCustom);
  }
}

void MatchPanels::LoadPanelPictures() {
  if (picturesLoaded_) return;
  picturesLoaded_ = true;
  uikit::LoadGifRes(923, uikit::kPictureResourceType, Pic_matchDetail);
  uikit::LoadGifRes(924, uikit::kPictureResourceType, Pic_sortDetail);
  uikit::LoadGifRes(954, uikit::kPictureResourceType, LMatchShow);
}

void MatchPanels::ShowInFront(platform::Control& control) {
  control.SetVisible(true);
  control.ZOrder(0);
}

void MatchPanels::Picture(platform::Image& image, int number, const char* tag) {
  uikit::LoadGifRes(number, uikit::kPictureResourceType, image);
  if (tag) image.SetTag(tag);
}

void MatchPanels::Normal(platform::Image& image, int number) {
  if (image.Tag() != "0") Picture(image, number, "0");
}

void MatchPanels::Lit(platform::Image& image, int number) {
  if (image.Tag() != "1") Picture(image, number, "1");
}

void MatchPanels::PlaceButtons() {
  const table::Scale s = form_.TableScale();
  ImgShowMatch.Move(3 * s.x, 170 * s.y);
  ImgOpenMatchBtn.Move(ImgShowMatch.Left() + 94, ImgShowMatch.Top(), 27, 36);
}

void MatchPanels::InitMatchUI() {
  if (!built_) BuildRows();
  built_ = true;
  ResetPanels();
}

// The layout of both panels and the rows 1 to 4, once.
void MatchPanels::BuildRows() {
  const table::Scale s = form_.TableScale();
  Pic_matchDetail.SetVisible(false);
  Pic_sortDetail.SetVisible(false);
  closeList_.Move(592, 8, 21, 21);
  closeSort_.Move(592, 8, 21, 21);

  SetUpButton(ImgShowMatch, 914, 915, std::string(kMatchNamePrefix), true);
  SetUpButton(ImgShowSort, 916, 917, " ", false);

  PlaceButtons();
  ImgShowSort.Move(ImgShowMatch.Left(), ImgShowMatch.Top() + ImgShowMatch.Height() + 5 * s.y);
  ImgShowMatch.SetVisible(false);
  ImgShowSort.SetVisible(false);
  ImgShowSort.ZOrder(0);
  ImgShowMatch.ZOrder(0);

  ImgMatchListName.Move(5, 5);
  SetUpButton(ImgMatchListName, 920, 0, std::string(kMatchNamePrefix), true);

  Style(LblServerTime, kSans135, kRed);
  LblServerTime.Move(128, 16);
  Style(LblSortTime, kSans135, kRed);
  LblSortTime.Move(344, 16);

  // Row 0, then rows 1 to 4 as its copies, 65 pixels apart.
  ImgMatch[0].Move(15, 55, 324, 52);
  ImgMatch[0].SetMousePointer(platform::kPointerCustom);
  Style(LblMathName[0], kSans135Bold, kYellow, 2, 175, 25);
  LblMathName[0].Move(25, 60);
  Style(LblMathStart[0], FontSpec{}, kWhite);
  LblMathStart[0].Move(LblMathName[0].Left() + LblMathName[0].Width() + 2,
                       60 + (25 - LblMathStart[0].Height()) / 2);
  Style(LblMathLeft[0], FontSpec{}, kWhite, 2, 175, 20);
  LblMathLeft[0].Move(25, LblMathName[0].Top() + LblMathName[0].Height() + (s.Small() ? 2 : 0));
  Style(LblMathNum[0], FontSpec{}, kWhite);
  LblMathNum[0].Move(LblMathStart[0].Left(), LblMathLeft[0].Top());
  for (int r = 1; r < kRows; ++r) {
    ImgMatch.Load(r);
    ImgMatch[r].ZOrder(0);
    ImgMatch[r].Move(ImgMatch[0].Left(), ImgMatch[r - 1].Top() + kRowStep, ImgMatch[0].Width(),
                     ImgMatch[0].Height());
    for (auto* labels : {&LblMathName, &LblMathStart, &LblMathLeft, &LblMathNum}) {
      labels->Load(r);
      Label& label = (*labels)[r];
      label.ZOrder(0);
      StyleLike(label, (*labels)[0]);
      label.Move((*labels)[0].Left(), (*labels)[r - 1].Top() + kRowStep);
    }
  }

  // The detail column.
  Style(LblShowName, kSans135Bold, kYellow, 2, 196, 24);
  LblShowName.Move(377, 22);
  const char* const tips[] = {"开赛时间：", "人数限制：", "比赛时长：", "报名费用："};
  for (int k = 0; k < 4; ++k) {
    LblShowTip.Load(k);
    LblShowInfo.Load(k);
    Style(LblShowTip[k], kSong10, kDetailText);
    Style(LblShowInfo[k], kSong10, kDetailText);
    LblShowTip[k].SetCaption(tips[k]);
    LblShowTip[k].Move(377, 53 + 18 * k);
    LblShowInfo[k].Move(LblShowTip[k].Left() + LblShowTip[k].Width(), LblShowTip[k].Top());
  }
  Style(LblNote, kSong10, kNoteText, 0, LblShowName.Width(), 78);
  LblNote.SetWordWrap(true);
  LblNote.Move(LblShowName.Left() + 3, LblShowTip[3].Top() + LblShowTip[3].Height() + 20);
  Style(LblPrizeInfo[0], kSong10, kDetailText);
  LblPrizeInfo[0].Move(LblShowName.Left(),
                       LblNote.Top() + LblNote.Height() + 9 + (s.Small() ? 2 : 0));
  Style(LblShowLeftTime, FontSpec{"宋体", 18}, kWhite, 2, 265, 29);
  LblShowLeftTime.Move(352, 326);
  ImgSign.Move(496, 360, 113, 33);
  ImgShowSign.Move(464, 16, 129, 102);
  upList_.Move(177, 372);
  Style(pageList_, kSans12, kWhite, 2, 45, 18);
  pageList_.Move(228, 376);
  downList_.Move(280, 372);

  // The ranking panel.
  upSort_.Move(310, 256);
  Style(pageSort_, kSans12, kWhite, 1, 50, 45);
  pageSort_.Move(280, 282);
  downSort_.Move(310, 310);
  Style(LblSortInfo[0], kSans12, kRed);
  LblSortInfo[0].Move(486, 80);
  Style(LblSortInfo[1], kSans12, kRed);
  LblSortInfo[1].Move(486, 130);
  Style(LblSortInfo[2], kSans12, kRed, 2, 58, 20);
  LblSortInfo[2].Move(486, 185);
  Style(LblSortInfo[3], kSans12, kWhite, 2, 240, 45);
  LblSortInfo[3].Move(355, 365);
  Style(LblSortInfo[4], kSong10, kRulesText, 0, 241, 96);
  LblSortInfo[4].SetWordWrap(true);
  LblSortInfo[4].Move(356, 244);
  Pic_sortDetail.Cls();
  ImgRefresh.Move(560, 368);

  // The finished-session card: the first three labels as the row's name, start and countdown,
  // at their places in the row; the other four in a column.
  LMatchShow.Move(0, 0, 324, 166);
  const double rowLeft = ImgMatch[0].Left(), rowTop = ImgMatch[0].Top();
  const Label* models[] = {&LblMathName[0], &LblMathStart[0], &LblMathLeft[0]};
  for (int k = 0; k < 7; ++k) {
    LblInfoLMatch.Load(k);
    Label& label = LblInfoLMatch[k];
    if (k < 3) {
      StyleLike(label, *models[k]);
      label.Move(models[k]->Left() - rowLeft, models[k]->Top() - rowTop);
    } else {
      Style(label, kSong14, kOverlayText);
      label.Move(96, 27 * k - 21);
    }
  }
}

// Every configuration load: the buttons placed again and the panels emptied.
void MatchPanels::ResetPanels() {
  const table::Scale s = form_.TableScale();
  PlaceButtons();
  ImgOpenMatchBtn.SetVisible(false);
  ImgOpenMatchBtn.SetEnabled(false);
  LMatchShow.SetVisible(false);
  LblInfoLMatch.ForEach([](int, Label& label) { Clear(label, true); });
  upSort_.SetEnabled(false);
  upSort_.SetVisible(false);
  downSort_.SetEnabled(false);
  downSort_.SetVisible(false);
  Clear(pageSort_, true);
  ImgSign.SetVisible(false);
  ImgShowSign.SetVisible(false);
  upList_.SetEnabled(false);
  downList_.SetEnabled(false);
  Picture(upList_, 936, "0");
  Picture(downList_, 939, "0");
  pageList_.SetCaption("1/1");
  Picture(upSort_, 928, "0");
  Picture(downSort_, 931, "0");
  pageSort_.SetCaption("1/1");
  Picture(closeList_, 918, "0");
  Picture(closeSort_, 918, "0");
  ImgMatchListName.SetVisible(true);
  for (int r = 0; r < kRows; ++r) {
    for (auto* labels : {&LblMathName, &LblMathStart, &LblMathLeft, &LblMathNum}) {
      Clear((*labels)[r]);
    }
    Picture(ImgMatch[r], 921, "0");
  }
  Clear(LblShowName);
  for (int k = 0; k < 4; ++k) {
    LblShowTip[k].SetVisible(false);
    Clear(LblShowInfo[k]);
  }
  LblPrizeInfo.ForEach([](int, Label& label) { Clear(label, true); });
  Clear(LblNote);
  Clear(LblShowLeftTime);
  for (int k = 0; k < 5; ++k) Clear(LblSortInfo[k]);
  Picture(ImgRefresh, 947, "2");
  ImgRefresh.SetEnabled(false);
  ImgRefresh.SetVisible(false);
  table::NoticeLine(form_).Place(s.Box(156, 97, 728, 25), s.Small() ? 10 : 12);
}

void MatchPanels::HideMatchButtons() {
  ImgShowMatch.SetVisible(false);
  ImgShowSort.SetVisible(false);
  ImgShowMatch.SetEnabled(false);
  ImgShowSort.SetEnabled(false);
  ImgOpenMatchBtn.SetVisible(false);
  ImgOpenMatchBtn.SetEnabled(false);
}

void MatchPanels::HideTournamentControls() {
  HideMatchButtons();
  Pic_matchDetail.SetVisible(false);
  Pic_sortDetail.SetVisible(false);
}

void MatchPanels::ShowMatchButton() {
  ImgShowMatch.SetEnabled(true);
  ShowInFront(ImgShowMatch);
  Picture(ImgOpenMatchBtn, 952, "0");
  ImgOpenMatchBtn.SetEnabled(true);
  ShowInFront(ImgOpenMatchBtn);
}

void MatchPanels::ShowSortButton() {
  ImgShowSort.SetEnabled(true);
  ShowInFront(ImgShowSort);
}

void MatchPanels::HideSortButton() {
  ImgShowSort.SetVisible(false);
  ImgShowSort.SetEnabled(false);
}

void MatchPanels::SetMatchNames(const std::string& MName) {
  ImgShowMatch.SetICaption(std::string(kMatchNamePrefix) + MName);
  ImgMatchListName.SetICaption(MName);
}

void MatchPanels::SetMatchButtonCaption(const std::string& caption) {
  ImgShowMatch.SetICaption(caption);
}

void MatchPanels::SetMatchBar(const MatchBarText& bar) {
  table::MatchBar matchBar(form_);
  if (bar.clockShown) {
    matchBar.ShowClock();
  } else {
    matchBar.HideClock();
  }
  matchBar.SetInfo(0, bar.remaining);
  matchBar.SetInfo(1, bar.count);
}

void MatchPanels::ResetHover() {
  Normal(ImgOpenMatchBtn, ImgShowMatch.Visible() ? 952 : 950);
  ImgShowMatch.MouseOut();
  ImgShowSort.MouseOut();
  Normal(closeSort_, 918);
  Normal(closeList_, 918);
  const auto paging = [](platform::Image& image, int number) {
    if (image.Enabled() && image.Visible()) Normal(image, number);
  };
  if (Pic_matchDetail.Visible()) {
    paging(upList_, 934);
    paging(downList_, 937);
  }
  if (Pic_sortDetail.Visible()) {
    paging(upSort_, 928);
    paging(downSort_, 931);
    paging(ImgRefresh, 945);
  }
}

void MatchPanels::HidePanels() {
  if (Pic_matchDetail.Visible()) Pic_matchDetail.SetVisible(false);
  if (Pic_sortDetail.Visible()) Pic_sortDetail.SetVisible(false);
}

}  // namespace tournament
