#include "economy/economy.h"

#include <filesystem>

#include "economy/betting.h"
#include "economy/big_prize_list.h"
#include "economy/gold.h"
#include "economy/goods.h"
#include "economy/lottery.h"
#include "economy/prize_notice.h"
#include "economy/prize_pool.h"
#include "economy/props_bag.h"
#include "hand/outbox.h"
#include "session/send_queue.h"
#include "table/notice_line.h"
#include "table/seat_panel.h"
#include "table/shop_strip.h"
#include "table/surface.h"
#include "table/wealth_display.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"
#include "uikit/program_folder.h"
#include "uikit/text_utils.h"

namespace economy {
namespace {

constexpr const char* kCertificateText =
    "  恭喜您获得“星湖杯”麻将大奖赛参赛证，您现在可以去报名完善资料！";
constexpr platform::Color kYellow = 0x0000FFFF;
constexpr platform::Color kAnnouncementBack = 0x00102850;
constexpr int kEscape = 27;

}  // namespace

Economy::Economy(EconomyContext ctx)
    : bar(table::Surface(ctx.form).Host()),
      plugin({ctx.st, ctx.session, ctx.others.dispatch, ctx.form, ctx.clock, ctx.log,
              ctx.pluginLoader, ctx.programFolder}),
      pic_chly_back(table::Surface(ctx.form).Host()),
      lbl_info(pic_chly_back),
      afterHand(ctx.st, ctx.form, bar, ctx.clock, ctx.scoreWindows, [this] { SendReady(); }),
      prizeBoard(ctx.st, bar, ctx.others.tournament.rankColors,
                 [this](int32_t newest) {
                   session::Record r = WriteBigPrizeRequest(newest);
                   session::SendMatchMsg(ctx_.session, ctx_.others.dispatch.SessionTag, r);
                 }),
      ctx_(std::move(ctx)),
      st_(ctx_.st),
      pages_(st_.links, ctx_.others.cards.custom[0].name, ctx_.session.cmdLine.hallSessionKey,
             ctx_.urlOpener),
      vip_(ctx_.form, bar, ctx_.others.dispatch, pages_) {
  if (!ctx_.programFolder.empty()) {
    st_.links = ReadOperatorLinks(uikit::ProgramPath(ctx_.programFolder, kOperatorSettingsFile));
  }
  pic_chly_back.Move(212, 300, 600, 90);
  pic_chly_back.SetBackColor(kAnnouncementBack);
  pic_chly_back.SetBorderStyle(1);
  pic_chly_back.SetVisible(false);
  lbl_info.Move(10, 10, 580, 70);
  lbl_info.SetBackStyle(0);
  lbl_info.SetWordWrap(true);
  lbl_info.SetForeColor(kYellow);
  lbl_info.SetFont(platform::FontSpec{"宋体", 14.25, true});
  lbl_info.SetCaption(kCertificateText);
  // The announcement would cover the table for good: a click on it or Esc hides it, and so does
  // the next deal.
  pic_chly_back.Click = lbl_info.Click = [this] { HideAnnouncement(); };
  pic_chly_back.KeyDown = [this](int keyCode, int) {
    if (keyCode == kEscape) HideAnnouncement();
  };
  WireBetBar();
  WireShopButtons();
}

std::string Economy::UserInfoPath() const {
  return (std::filesystem::path(ctx_.dataFolder) / "userinfo.ini").string();
}

const platform::Picture& Economy::GoodsPicture(int index) const {
  static const platform::Picture none;
  if (index < 1 || static_cast<size_t>(index) > goodsPics_.size()) return none;
  return goodsPics_[static_cast<size_t>(index - 1)];
}

// The neighbours' values the rules read.

double Economy::Gold() const { return ctx_.others.dispatch.Detail[0].gold; }

int32_t Economy::Price() const { return GetGoodsPrice(st_, kCigaretteId); }

int32_t Economy::Owned() const { return GetMyGoodsCount(st_, kCigaretteId); }

double Economy::Money() const { return MoneyAvailable(Gold(), ctx_.others.tournament.roombase); }

int32_t Economy::MaxBet() {
  const double roomCode = ctx_.others.dispatch.Detail[0].roomCode;
  const std::vector<tournament::NameNum>& roomChip = ctx_.others.tournament.roomChip;
  if (roomCode != maxBetRoomCode_ || roomChip != maxBetRoomChip_) {
    maxBetRoomCode_ = roomCode;
    maxBetRoomChip_ = roomChip;
    st_.max_buy_num = 0;
  }
  if (st_.max_buy_num < 1) st_.max_buy_num = economy::GetMaxBet(roomChip, roomCode);
  return st_.max_buy_num;
}

// What the session calls.

void Economy::InitPrizeChip() {
  bar.Layout(ctx_.form.TableScale());
  st_.RefreshMyPrizeTime.reset();
  st_.NewPrizePool = 0;
  st_.ReMyPrizeWeiState = false;
  st_.RePoolWei = 0;
  st_.t_RePoolWei = 0;
  st_.skipBetOnce = false;
  bar.Img_chip_bt.SetEnabled(true);
  st_.max_buy_num = 0;
  ResetLottery(st_);
  ClearBigPrizeList(st_);
}

void Economy::InitGoodsPic() {
  const session::CommandLine& line = ctx_.session.cmdLine;
  economy::InitGoodsPic(st_, line.hallFolder, line.siteNo);
  goodsPics_.clear();
}

bool Economy::GetAllGoods() {
  goodsPics_.clear();
  const bool ok = economy::GetAllGoods(
      st_, ctx_.session.cmdLine.siteNo, [this](int index, const std::string& path) {
        platform::Picture picture = uikit::LoadPictureFile(path);
        if (picture.isNull()) return false;
        if (goodsPics_.size() < static_cast<size_t>(index)) goodsPics_.resize(index);
        goodsPics_[static_cast<size_t>(index - 1)] = std::move(picture);
        return true;
      });
  goodsPics_.resize(st_.AllGoods.size());
  return ok;
}

void Economy::InitJadeTask() { afterHand.InitJadeTask(ctx_.form.TableScale()); }

void Economy::PerTickWork() {
  afterHand.PerTick();
  if (st_.ReMyPrizeWeiState) ShowPool(ShowPrizePool(st_, ctx_.clock.TickMs()));
}

platform::Work Economy::NextTickWork(uint32_t nowMs) const {
  using platform::Sooner;
  platform::Work next{platform::kNoDeadline, ""};
  if (st_.drawOn) next = Sooner(next, {MsUntilDrawStep(st_, nowMs), "lottery draw"});
  if (st_.jadeAnimOn) next = Sooner(next, {MsUntilJadeDone(st_, nowMs), "jade display"});
  if (st_.scorePanelPending) {
    const bool banner = bar.APNG_prize.Visible();
    next = Sooner(next, {MsUntilScoreBoard(st_, nowMs, banner), "score board wait"});
  }
  if (st_.prizeResultOn) next = Sooner(next, {MsUntilPrizeResultStep(st_, nowMs), "prize result"});
  if (st_.ReMyPrizeWeiState) {
    bool blankedShown = false;
    for (int i = 0; i <= kLastBlankedLabel; ++i) blankedShown |= bar.Lb_prize[i].Visible();
    next = Sooner(next, {MsUntilPoolStep(st_, nowMs, blankedShown), "prize pool roll"});
  }
  if (st_.propPollOn) next = Sooner(next, {0, "plug-in polling"});
  return next;
}

void Economy::ApplyChip(bool force) {
  const int16_t saved = economy::LoadSavedChip(UserInfoPath(), ctx_.others.cards.custom[0].name);
  const int32_t owned = Owned();
  const double old = WholeValue(bar.Txt_chip.Text());
  std::string text = owned <= 0 ? "0" : saved > owned ? "1" : std::to_string(saved);
  bar.Txt_chip.SetText(text);  // the bet box check runs on a change
  const double bet = WholeValue(bar.Txt_chip.Text());
  if (bet > 0 && (bet != old || force))
    SendChipCmd(kChipBet, kCigaretteId, static_cast<int32_t>(bet));
}

// Records.

void Economy::OnPropsBag(const PropsBag& bag) {
  SetPropsBag(st_, bag);
  table::ShopStrip(ctx_.form).OfferBankButton();
  Goods().ShowCurrentPage();
  bar.Lb_mysmoke.SetCaption(std::to_string(Owned()));
  ApplyChip(false);
  Send95();
}

void Economy::OnPropsItem(const PropsEntry& item) {
  const int32_t id = item.itemId;
  const bool watched = id == kCigaretteId || id == kCertificateId;
  const int32_t before = watched ? GetMyGoodsCount(st_, id) : 0;
  ChangePropsItem(st_, item);
  Goods().ShowCurrentPage();
  if (id == kCigaretteId) {
    const int16_t saved = economy::LoadSavedChip(UserInfoPath(), ctx_.others.cards.custom[0].name);
    const int32_t now = Owned();
    if (CigarettesCallForBet(before, now, saved, BoxValue(bar.Txt_chip.Text()))) ApplyChip(false);
    if (now < before) st_.skipBetOnce = true;
    bar.Lb_mysmoke.SetCaption(std::to_string(now));
  } else if (id == kCertificateId && GetMyGoodsCount(st_, id) > before) {
    ShowAnnouncement();
  }
}

void Economy::OnGoldSelf(const GoldSelf& g) {
  SetSeatGold(0, GoldAfter(Gold(), g.amount));
  AddSysMsg(ctx_.log, GoldMessage(g.text, g.amount));
}

void Economy::OnGoldOther(const GoldOther& g) {
  const int seat = FindOtherSeat(ctx_.others.dispatch.Detail, g.uid);
  if (seat == 0) return;
  SetSeatGold(seat, GoldAfter(ctx_.others.dispatch.Detail[seat].gold, g.amount));
}

void Economy::OnMarqueeText(const MarqueeText& m) { AddMarquee(m.text, 0); }

void Economy::OnBigPrizeReply(const BigPrizeReply& r) { prizeBoard.ReadBigPrizeList(r); }

void Economy::OnPrizeNotice(const PrizeNotice& n) {
  using Kind = PrizeNoticeAction::Kind;
  const PrizeNoticeAction a = DecidePrizeNotice(n);
  switch (a.kind) {
    case Kind::kIgnore:
      break;
    case Kind::kPrizePool:
      SetPrizePool(a.amount);
      break;
    case Kind::kSysLine:
      AddSysMsg(ctx_.log, a.text);
      break;
    case Kind::kMarquee:
      AddMarquee(a.text, a.colour);
      AddSysMsg(ctx_.log, a.text);
      break;
    case Kind::kHandPrize:
      st_.prizeAmount = a.hand.prizeAmount;
      st_.jadeDigits = a.hand.jadeDigits;
      if (a.hand.jadeWon) afterHand.ShowJadeTaskDone();
      if (st_.prizeAmount > 0) {
        st_.prizeShowPending = true;
      } else {
        st_.ReMyPrizeWeiState = false;
      }
      break;
    case Kind::kWealth: {
      dispatch::State& d = ctx_.others.dispatch;
      d.wealthCaption = d.wealthMultipleText = a.text;  // the hand under way takes it too
      table::WealthDisplay(ctx_.form, d).ShowCaption();
      break;
    }
  }
}

// The scrolling line, in its default colour for 0.
void Economy::AddMarquee(const std::string& text, uint32_t colour) {
  table::NoticeLine line(ctx_.form);
  if (colour == 0) {
    line.Add(text);
  } else {
    line.Add(text, colour);
  }
}

void Economy::SetSeatGold(int seat, double gold) {
  ctx_.others.dispatch.Detail[seat].gold = gold;
  table::SeatPanel(ctx_.form, seat).SetCash(GoldCaption(gold));
}

// The dispatcher's steps.

void Economy::OnDeal() { HideAnnouncement(); }

void Economy::OnHandResult() {
  if (st_.smokeOrderPending) {
    SendChipCmd(kChipBuy, kCigaretteId, st_.g_buy_smoke_num);
    st_.smokeOrderPending = false;
    st_.g_buy_smoke_num = 0;
  }
  bar.Img_chip_bt.SetEnabled(true);
  uikit::LoadGifRes(kChipPictures.normal, uikit::kPictureResourceType, bar.Img_chip_bt);
  bar.Img_chip_bt.SetTag("0");
  if (st_.skipBetOnce) {
    st_.skipBetOnce = false;
  } else {
    ApplyChip(false);
  }
}

// The prize pool and the requests.

void Economy::SetPrizePool(double amount) {
  ShowPool(economy::SetPrizePool(st_, amount, ctx_.clock.TickMs()));
}

void Economy::ShowPool(const std::vector<PoolLabelChange>& changes) {
  for (const PoolLabelChange& c : changes) {
    platform::Label& label = bar.Lb_prize[c.index];
    label.SetCaption(c.caption);
    label.SetVisible(c.visible);
    if (c.visible) label.Refresh();
  }
}

void Economy::SendReady() {
  hand::Outbox(ctx_.session, ctx_.others).Ready(ctx_.others.cards.custom[0].seat);
}

void Economy::Send95() {
  session::Record r = WritePrizePoolQuery();
  session::SendMatchMsg(ctx_.session, ctx_.others.dispatch.SessionTag, r);
}

void Economy::SendChipCmd(uint8_t sub, int32_t item, int32_t value) {
  session::Record r = WriteChipCmd(sub, item, value);
  session::SendMatchMsg(ctx_.session, ctx_.others.dispatch.SessionTag, r);
}

void Economy::HidePanelsOnEsc() {
  if (bar.Pic_buy.Visible()) bar.Pic_buy.SetVisible(false);
  if (bar.Pic_chipinfo.Visible()) bar.Pic_chipinfo.SetVisible(false);
  if (Goods().Visible()) Goods().SetVisible(false);
}

// The certificate announcement.

void Economy::ShowAnnouncement() {
  pic_chly_back.SetVisible(true);
  pic_chly_back.ZOrder(0);
  pic_chly_back.SetFocus();
  ctx_.emoticons.Hide();
  ctx_.rules.Hide();
  ctx_.scoreWindows.HideWindows();
}

void Economy::HideAnnouncement() { pic_chly_back.SetVisible(false); }

}  // namespace economy
