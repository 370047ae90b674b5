// The VIP badges and panel, the recharge buttons of the purchase panel and the jade exchange
// shop on the whole client, with the browser a recording fake.
#include "table/controls.h"
#include "tests/economy/economy_fixture.h"
#include "tests/economy/goods_hall.h"
#include "uikit/md5.h"

namespace economy_test {
namespace {

// Clicks VIP badges, recharge buttons and shop controls on a running client, then checks captions,
// picture numbers and the addresses passed to the recording opener. VipTest fills in the site,
// salt, page paths and session key that the links are built from, and ShopTest inherits them and
// adds clicks aimed at the shop's own window. The tests change seat 0's name and the links midway,
// so later steps depend on earlier ones. Opened addresses pile up in one list, so a click that
// must open nothing is checked by an unchanged count.
class VipTest : public EconomyFixture {
 protected:
  VipTest() {
    st().links = {"https://op.example", "s4ltS4lt", "/netpay/log.php", "/onlinepay"};
    client.session.cmdLine.hallSessionKey = "k3y+/=";
  }
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  void Badge(int seat, int16_t level) {
    client.dispatch.Detail[static_cast<size_t>(seat)].vip = level;
    ui().img_vip[seat].SetVisible(true);
    ui().img_vip[seat].ZOrder(0);
  }
  // Not the opposite of PanelHidden: if just one or two of the three images are visible, both
  // return false, so a half-shown panel fails either check.
  bool PanelShown() {
    return ui().img_vipshow.Visible() && ui().img_buyvip.Visible() &&
           ui().img_vipclose.Visible();
  }
  bool PanelHidden() {
    return !ui().img_vipshow.Visible() && !ui().img_buyvip.Visible() &&
           !ui().img_vipclose.Visible();
  }
};

TEST_F(VipTest, ABadgeOpensThePanelOfItsSeatsLevel) {
  Badge(2, 3);
  Click(ui().img_vip[2]);
  ASSERT_TRUE(PanelShown());
  // The panel picture follows the level as 965 plus level: level 3 gives 968 here and level 6
  // gives 971 below.
  EXPECT_EQ(ui().img_vipshow.GetPicture(), Numbered(968));
  EXPECT_EQ(ui().img_buyvip.GetPicture(), Numbered(912));
  EXPECT_EQ(ui().img_vipclose.GetPicture(), Numbered(918));
  // Another seat's badge while it is open: that seat's level.
  Badge(1, 6);
  Click(ui().img_vip[1]);
  EXPECT_EQ(ui().img_vipshow.GetPicture(), Numbered(971));
  Click(ui().img_vipclose);
  EXPECT_TRUE(PanelHidden());

  // These levels lie just outside 1 to 6 or below zero. The panel was closed above, so staying
  // hidden means the click opened nothing.
  for (int16_t level : {0, 7, -1}) {
    Badge(3, level);
    ui().img_vip[3].Click();
    EXPECT_TRUE(PanelHidden()) << level;
  }
  // Seat 2 still has level 3, so this click brings the panel back for HideVipPanel to take down.
  ui().img_vip[2].Click();
  eco().HideVipPanel();  // a click on the table
  EXPECT_TRUE(PanelHidden());
}

TEST_F(VipTest, BuyVipOpensTheSignedRechargeLink) {
  Badge(0, 1);
  Click(ui().img_vip[0]);
  Click(ui().img_buyvip);
  // The signature hashes user name, session key and salt joined without separators. The key goes
  // in raw here, while the z parameter carries it percent-encoded: + becomes %2B, / becomes %2F
  // and = becomes %3D.
  const std::string signature = uikit::Md5OfString("player1k3y+/=s4ltS4lt");
  EXPECT_EQ(opener.opened, std::vector<std::string>{
                               "https://op.example/chongzhi/member.php?l=player1&z=k3y%2B%2F%3D"
                               "&m=" +
                               signature});
  EXPECT_TRUE(PanelShown()) << "the panel stays open";

  // Nothing opens; without a user name the button does not even change its picture.
  struct Case {
    const char* name;
    std::string user;
    std::string site;
    int picture;
  };
  // Picture 912 is the normal button and 913 the pressed one. A missing name stops the click
  // before the picture changes; a bad site stops it only afterwards.
  const Case nothing[] = {{"no user name", "", "https://op.example", 912},
                          {"a user name of spaces", "   ", "https://op.example", 912},
                          {"an http site", "player1", "http://op.example", 913},
                          {"no site", "player1", "", 913}};
  for (const Case& c : nothing) {
    client.cards.custom[0].name = c.user;
    st().links.operatorSite = c.site;
    // Click() alone sends no release, so without this reset the last case could pass on the 913
    // left by the case before it.
    ui().img_buyvip.MouseUp(1, 0, 0, 0);  // its normal picture
    ui().img_buyvip.Click();
    EXPECT_EQ(opener.opened.size(), 1u) << c.name;
    EXPECT_EQ(ui().img_buyvip.GetPicture(), Numbered(c.picture)) << c.name;
  }
}

TEST_F(VipTest, TheRechargeButtonsOpenThePaymentPagesOncePerHover) {
  eco().bar.Img_buy_bt.Click();
  ASSERT_TRUE(eco().bar.Pic_buy.Visible());
  // Element 1 opens the second-to-last configured path and element 2 the last one.
  platform::Image& log = eco().bar.img_chzhi[1];
  platform::Image& pay = eco().bar.img_chzhi[2];
  log.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(log.Tag(), "1");
  EXPECT_EQ(log.GetPicture(), Numbered(1019));
  Click(log);
  EXPECT_EQ(log.Tag(), "2");
  EXPECT_EQ(log.GetPicture(), Numbered(1020));
  // Tag "2" blocks further clicks until a MouseMove sets it back, which is why the next click is
  // preceded by one.
  log.Click();  // pressed, and the mouse has not come back: ignored
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://op.example/netpay/log.php"});
  log.MouseMove(0, 0, 1, 1);
  log.Click();
  Click(pay);
  EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://op.example/netpay/log.php",
                                                     "https://op.example/netpay/log.php",
                                                     "https://op.example/onlinepay"}));
  // Paths not configured: nothing opens.
  st().links.onlinePayPath.clear();
  // The hover comes first so that a leftover pressed state cannot be what stops the click; only
  // the empty path can.
  pay.MouseMove(0, 0, 1, 1);
  pay.Click();
  EXPECT_EQ(opener.opened.size(), 3u);
}

class ShopTest : public VipTest {
 protected:
  economy::ExchangeShop& shop() { return eco().Shop(); }
  // The jade-exchange button's press and release.
  void PressJadeButton() { Click(ui().ImgJadeExch); }
  // The shop is a separate window, so press and release go to it and not to the main form. The
  // point lies 5 pixels inside the control, and pending events run before the caller checks
  // anything.
  void ClickInShop(platform::Control& control) {
    const QPoint at = forms_test::At(control, 5, 5);
    forms_test::Press(shop(), at);
    forms_test::Release(shop(), at);
    QCoreApplication::processEvents();
  }
};

TEST_F(ShopTest, PagesOfEightPrizes) {
  PressJadeButton();
  ASSERT_TRUE(shop().Visible());
  EXPECT_EQ(shop().page.Caption(), "1/3");
  // Pictures run on from 1072 by entry, counted from 0. Page 3 starts at entry 16, hence 1088 in
  // its first slot.
  EXPECT_EQ(shop().exchangelist[1].GetPicture(), Numbered(1072));
  EXPECT_EQ(shop().title1[2].Caption(), "手机话费-10元");
  // Each part of the price ends with a newline, so a prize that costs jade alone has a single
  // line, as in slot 3.
  EXPECT_EQ(shop().title2[2].Caption(), "翡翠200个\n1张手机充值卡10元\n");
  EXPECT_EQ(shop().title2[3].Caption(), "翡翠578000个\n");

  ClickInShop(shop().pageUp);  // no page 0
  EXPECT_EQ(shop().page.Caption(), "1/3");
  ClickInShop(shop().pageDown);
  ClickInShop(shop().pageDown);
  EXPECT_EQ(shop().page.Caption(), "3/3");
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(shop().exchangelist[s].GetPicture(), Numbered(1087 + s)) << s;  // entries 16 to 19
  }
  EXPECT_EQ(shop().title1[4].Caption(), "高速优盘");
  // Twenty entries leave four for page 3. The other slots must be emptied, or they would still
  // show prizes from page 2.
  for (int s = 5; s <= 8; ++s) {
    EXPECT_TRUE(shop().imglist[s].Visible()) << "the empty slot's frame stays: " << s;
    EXPECT_TRUE(shop().exchangelist[s].GetPicture().isNull()) << s;
    EXPECT_EQ(shop().title1[s].Caption(), "") << s;
    EXPECT_EQ(shop().title2[s].Caption(), "") << s;
  }
  ClickInShop(shop().pageDown);  // no page 4
  EXPECT_EQ(shop().page.Caption(), "3/3");
  EXPECT_EQ(shop().exchangelist[1].GetPicture(), Numbered(1088));
}

TEST_F(ShopTest, OpensAndClosesCentredOnTheTableAndKeepsItsPage) {
  PressJadeButton();
  const double left = shop().Left(), top = shop().Top();
  EXPECT_EQ(left, form().Left() + (form().Width() - shop().Width()) / 2);
  EXPECT_EQ(top, form().Top() + (form().Height() - shop().Height()) / 2);
  EXPECT_TRUE(shop().TopMost());
  // Leaves page 1 so that the "2/3" check after reopening can tell a kept page from a reset one.
  shop().pageDown.Click();
  // Dragged away by its background with any button; the move after the release moves nothing.
  QPoint grip(100, 100);
  while (shop().Widget()->childAt(grip)) grip += QPoint(0, 5);
  // The window follows the pointer by 20 and 10 pixels. Left and Top count 15 units to the pixel,
  // which gives the 300 and 150 expected below.
  forms_test::Press(shop(), grip, Qt::RightButton);
  forms_test::MoveTo(shop(), grip + QPoint(20, 10));
  forms_test::Release(shop(), grip, Qt::RightButton);  // the same point of the moved window
  forms_test::MoveTo(shop(), grip + QPoint(60, 60));
  EXPECT_EQ(shop().Left(), left + 300);
  EXPECT_EQ(shop().Top(), top + 150);

  // The same button closes an open shop and opens a closed one. Reopening centres it again,
  // dropping the dragged position.
  PressJadeButton();
  EXPECT_FALSE(shop().Visible());
  PressJadeButton();
  EXPECT_TRUE(shop().Visible());
  EXPECT_EQ(shop().Left(), left);
  EXPECT_EQ(shop().page.Caption(), "2/3");
  ClickInShop(shop().Image_Close);
  EXPECT_FALSE(shop().Visible());
  PressJadeButton();
  eco().HideExchangeShop();  // the new hand's reset
  EXPECT_FALSE(shop().Visible());
}

TEST_F(ShopTest, TheExchangeAndRechargeButtons) {
  PressJadeButton();
  // The press itself, the pointer's hover (which lights the button too) aside: it lights the
  // button and opens the page only for a user.
  platform::Image& buy = shop().img_buyvip;
  client.cards.custom[0].name = "";
  buy.MouseDown(platform::kLeftButton, 0, 0, 0);
  EXPECT_EQ(buy.GetPicture(), Numbered(910)) << "no user: the picture stays";
  ClickInShop(buy);
  EXPECT_TRUE(opener.opened.empty()) << "no user: no page";
  client.cards.custom[0].name = "player1";
  // The click above hovered the button, so its tag and picture are put back by hand; 911 can then
  // come only from the press.
  buy.SetTag("0");
  buy.SetPicture(Numbered(910));
  buy.MouseDown(platform::kLeftButton, 0, 0, 0);
  EXPECT_EQ(buy.GetPicture(), Numbered(911));
  ClickInShop(shop().exchange);
  // The recharge page opened on MouseDown alone, since no click on that button followed the name's
  // return. The exchange click added the second address.
  ASSERT_EQ(opener.opened.size(), 2u);
  EXPECT_EQ(opener.opened[0].rfind("https://op.example/chongzhi/member.php?l=player1&z=", 0), 0u);
  EXPECT_EQ(opener.opened[1], "https://op.example/duihuan");
  st().links.operatorSite = "http://op.example";
  ClickInShop(shop().exchange);
  EXPECT_EQ(opener.opened.size(), 2u);
}

TEST_F(ShopTest, HoverPictures) {
  ui().ImgJadeExch.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(ui().ImgJadeExch.Tag(), "1");
  EXPECT_EQ(ui().ImgJadeExch.GetPicture(), Numbered(949));
  eco().ResetTableHover();
  EXPECT_EQ(ui().ImgJadeExch.Tag(), "0");
  EXPECT_EQ(ui().ImgJadeExch.GetPicture(), Numbered(948));

  PressJadeButton();
  // The two page buttons light up through the shared scroll picture: 1101 for up, 1102 for down
  // and 1100 for neither.
  shop().pageUp.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(shop().scroll.GetPicture(), Numbered(1101));
  shop().pageDown.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(shop().scroll.GetPicture(), Numbered(1102));
  shop().scroll.MouseMove(0, 0, 1, 1);
  shop().exchange.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(shop().exchange.GetPicture(), Numbered(1031));
  shop().MouseMove(0, 0, 1, 1);  // the background
  EXPECT_EQ(shop().scroll.GetPicture(), Numbered(1100));
  EXPECT_EQ(shop().exchange.GetPicture(), Numbered(1030));
  EXPECT_EQ(shop().exchange.Tag(), "0");
}

}  // namespace
}  // namespace economy_test
