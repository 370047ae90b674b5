#include "table/table_surface.h"

#include "cards/seat_hands.h"

namespace table {
namespace {

constexpr int kEmoticonButtonPicture = 992, kPhraseButtonPicture = 996;
constexpr int kFlushButtonEntry = 10;  // SortButtonPicId

bool TagIsNumberOne(const std::string& tag) {
  try {
    return std::stod(tag) == 1;
  } catch (...) {
    return false;
  }
}

}  // namespace

TableSurface::TableSurface(const TableServices& services, InfoCard& info, RulesWindow& rules,
                           DialectTip& tip, ButtonRow& row)
    : s_(services), info_(info), rules_(rules), tip_(tip), row_(row) {
  MainForm& f = s_.form;
  f.Pic1.MouseDown = [this](int button, int, double, double) { MouseDown(button); };
  f.Pic1.Click = [this] { Click(); };
  f.Pic1.MouseMove = [this](int, int, double, double) { MouseMove(); };
  f.imgLocation.MouseMove = [this](int, int, double, double) { BottomBarMouseMove(); };
}

void TableSurface::MouseDown(int button) {
  for (SideWindow w : {SideWindow::kHuifu, SideWindow::kTalk, SideWindow::kFrmDialect,
                       SideWindow::kVosSet, SideWindow::kScore, SideWindow::kHero}) {
    HideSideWindow(s_.windows, w);
  }
  tip_.Hide();
  table::State& t = s_.n.table;
  hand::State& h = s_.n.hand;
  if (!s_.session.isOnline || t.autoPlayOn) return;
  s_.session.cd.timeOutAuto_Num = 0;
  if (button == platform::kRightButton) {
    t.dragLock = true;
    if (t.cardToRestore >= 0) s_.n.tableCalls.CancelCardDrag();
    if (h.ownTurn && h.myTurn) {
      s_.session.cd.timeOutAuto_Num = 0;
      s_.n.handCalls.PlaySelectedCards(true);
      t.restoreAtHandEnd = false;
    }
    t.dragLock = false;
  }
  if (button == platform::kLeftButton && h.payTributeTurn && s_.form.imgdedai.Visible()) {
    s_.form.imgdedai.SetVisible(false);
  }
  if (button == platform::kRightButton && h.tributePhase && s_.session.isOnline &&
      (h.payTributeTurn || h.returnTributeTurn) && s_.form.imggong.Click) {
    s_.form.imggong.Click();
  }
}

void TableSurface::Click() {
  for (SideWindow w : {SideWindow::kTalk, SideWindow::kHuifu, SideWindow::kScore, SideWindow::kHero,
                       SideWindow::kVosSet}) {
    HideSideWindow(s_.windows, w);
  }
  if (platform::Form* exit = s_.dialogs.exitForm()) exit->Hide();
  if (platform::Form* other = s_.dialogs.otherExitForm()) other->Hide();
  info_.Hide();
  rules_.Hide();
  s_.n.economyCalls.HideExchangeShop();
  HideSideWindow(s_.windows, SideWindow::kFrmBiaoqing);
  s_.economy.HideVipPanel();
  for (EconomyPanel p : {EconomyPanel::kPic_prizesort, EconomyPanel::kPic_chipinfo}) {
    platform::Control& panel = s_.economy.Panel(p);
    if (panel.Visible()) panel.SetVisible(false);
  }
}

void TableSurface::MouseMove() {
  MainForm& f = s_.form;
  table::State& t = s_.n.table;
  s_.tournament.ResetHover();
  s_.economy.ResetHover();
  if (f.imgTongHuaShun.Tag() == "1") {
    f.imgTongHuaShun.SetTag("0");
    f.LoadGifRes(uikit::PicNumber(f.PicIds().SortButtonPicId[kFlushButtonEntry]), f.imgTongHuaShun);
  }
  if (t.cardToRestore >= 0) PutBackCards();
  row_.ResetHover();
  ResetActionButtons();
  info_.Hide();
  PutBackPressLift();
  t.lastClickedCard = -1;
  economy::State& e = s_.n.economy;
  e.ownVideoShown = false;
  if (e.videoSeat >= 1 && e.videoSeat <= 3 && e.PropState > 0) {
    s_.props.ShowQxVideo(static_cast<int16_t>(e.videoSeat - 1), false, 0);
  }
  e.videoSeat = 0;
}

void TableSurface::BottomBarMouseMove() {
  MainForm& f = s_.form;
  s_.economy.ResetBarHover();
  if (TagIsNumberOne(f.imgword1.Tag())) {
    f.imgword1.SetTag("0");
    f.LoadGifRes(kEmoticonButtonPicture, f.imgword1);
  }
  if (TagIsNumberOne(f.imgword2.Tag())) {
    f.imgword2.SetTag("0");
    f.LoadGifRes(kPhraseButtonPicture, f.imgword2);
  }
  PutBackPressLift();
  s_.n.table.lastClickedCard = -1;
}

// Play and pass go back to their normal pictures, previous trick and restore order too; the
// sort buttons keep their selected order and the play button whatever the play check gave it.
void TableSurface::ResetActionButtons() {
  MainForm& f = s_.form;
  const uikit::PicIds& ids = f.PicIds();
  std::array<bool, 8>& lit = s_.n.table.opButtonLit;
  for (int i : {0, 1, 2, 3, 7}) {
    if (!lit[i]) continue;
    lit[i] = false;
    platform::Image* button = f.Operation.Find(i);
    if (!button) continue;
    if (i == 1 || i == 2) f.LoadGifRes(uikit::PicNumber(ids.PlayButtonPicId[3 * i]), *button);
    if (i == 3 || i == 7) f.LoadGifRes(uikit::PicNumber(ids.SortButtonPicId[2 * i - 6]), *button);
  }
}

void TableSurface::PutBackPressLift() {
  table::State& t = s_.n.table;
  if (t.pendingCardIdx < 0) return;
  platform::Image* card = s_.form.cardImage0.Find(t.pendingCardIdx);
  if (!card || card->Top() != t.cardTopDrag - 5) return;
  card->SetTop(t.cardTopDrag);
  t.pendingCardIdx = -1;
}

void TableSurface::PutBackCards() {
  table::State& t = s_.n.table;
  s_.n.tableCalls.CancelCardDrag();
  cards::SeatRecord& own = s_.n.cards.custom[0];
  const double sx = s_.form.TableScale().x;
  for (int slot = 0; slot < own.sum && slot < static_cast<int>(own.cards.size()); ++slot) {
    platform::Image* card = s_.form.cardImage0.Find(own.cards[slot].ind);
    if (!card) continue;
    card->SetTop(t.cardTopDrag);
    card->SetLeft(
        static_cast<float>(cards::OwnRowLeft(own.handX, own.sum, slot, card->Width(), sx)));
    card->SetVisible(true);
    card->ZOrder(0);
  }
  t.raisedCount = 0;
  t.cardToRestore = -1;
}

}  // namespace table
