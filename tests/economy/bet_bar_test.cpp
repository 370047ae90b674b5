// The bet bar, the purchase and rules panels and betting on the real table window: the boxes'
// checks, the buttons, the saved bet, orders held during a hand, and the room's maximum.
#include <QTest>

#include "economy/betting.h"
#include "tests/economy/economy_fixture.h"

namespace economy_test {
namespace {

using economy::kChipBet;
using economy::kChipBuy;
using session::Record;

class BetBar : public EconomyFixture {
 public:
  // A fresh bar with the cigarettes owned and the bet box's text, nothing open, nothing queued.
  void Reset(int32_t owned, const std::string& bet) {
    eco().InitPrizeChip();
    Own(owned);
    bar().Txt_chip.SetText(bet);
    bar().Pic_buy.SetVisible(false);
    Sent();
  }
};

TEST_F(BetBar, BetBoxAndButtons) {
  struct Case {
    const char* name;
    int32_t owned;
    const char* before;
    std::function<void(BetBar&)> act;
    const char* bet;
    bool panel;
  };
  auto enter = [](const char* text) {
    return [text](BetBar& t) { t.bar().Txt_chip.SetText(text); };
  };
  auto press = [](platform::Image economy::BetBarControls::*button) {
    return [button](BetBar& t) { t.Click(t.bar().*button); };
  };
  const Case cases[] = {
      {"12abc entered", 50, "3", enter("12abc"), "12", false},
      {"-3 entered", 50, "3", enter("-3"), "1", false},
      {"7.9 entered", 50, "3", enter("7.9"), "7", false},
      {"above the room's maximum", 200, "3", enter("150"), "99", false},
      {"+ at the maximum stays", 200, "99", press(&economy::BetBarControls::Img_add_bt), "99",
       false},
      {"+ below the maximum", 200, "20", press(&economy::BetBarControls::Img_add_bt), "21", false},
      {"+ at owned - 1 opens the purchase panel", 50, "49",
       press(&economy::BetBarControls::Img_add_bt), "50", true},
      {"- from 5", 50, "5", press(&economy::BetBarControls::Img_reduce_bt), "4", false},
      {"- from 1 stays", 50, "1", press(&economy::BetBarControls::Img_reduce_bt), "1", false},
      {"nothing owned: any change opens the panel", 0, "", enter("3"), "0", true},
      {"no price: the bet is held to the cigarettes owned, no panel", 5,
       "2",
       [](BetBar& t) {
         t.SetPrice(0);
         t.bar().Txt_chip.SetText("9");
         t.Click(t.bar().Img_buy_bt);  // the cigarette button does nothing either
       },
       "5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPrice(200);
    Reset(c.owned, c.before);
    c.act(*this);
    EXPECT_EQ(bar().Txt_chip.Text(), c.bet);
    EXPECT_EQ(bar().Pic_buy.Visible(), c.panel);
    if (c.panel) {
      EXPECT_EQ(bar().Txt_buy_num.Text(), "1");
      EXPECT_EQ(bar().Pic_buy.Left(), 400);
      EXPECT_EQ(bar().Pic_buy.Top(), 350);
    }
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(BetBar, TheRoomsMaximumFollowsTheRoomCodeAndTheTable) {
  Reset(600, "3");
  bar().Txt_chip.SetText("600");
  EXPECT_EQ(bar().Txt_chip.Text(), "99");  // no table yet
  // Both arrive after the first use: the maximum is computed again.
  client.tournament.roomChip = {{"3", 499}, {"other", 99}};
  client.dispatch.Detail[0].roomCode = 3 * 65536;
  bar().Txt_chip.SetText("600");
  EXPECT_EQ(bar().Txt_chip.Text(), "499");
  client.dispatch.Detail[0].roomCode = 5 * 65536;
  bar().Txt_chip.SetText("600");
  EXPECT_EQ(bar().Txt_chip.Text(), "99");
}

TEST_F(BetBar, TheBetIsConfirmedOncePerHand) {
  Reset(50, "0");
  Click(bar().Img_chip_bt);  // a bet of 0: nothing
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(bar().Img_chip_bt.Enabled());

  bar().Txt_chip.SetText("6");
  Click(bar().Img_chip_bt);
  EXPECT_EQ(Sent(), std::vector<Record>{Chip(kChipBet, 6)});
  EXPECT_EQ(bar().Img_chip_bt.Tag(), "2");
  EXPECT_FALSE(bar().Img_chip_bt.Enabled());
  EXPECT_EQ(economy::LoadSavedChip(eco().UserInfoPath(), "player1"), 6);
  // Disabled: neither a second click nor the mouse changes it.
  Click(bar().Img_chip_bt);
  forms_test::MoveTo(*client.mainForm, forms_test::At(bar().Img_chip_bt));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(bar().Img_chip_bt.Tag(), "2");

  eco().OnHandResult();  // enabled again; the saved bet is in the box already: nothing sent
  EXPECT_TRUE(bar().Img_chip_bt.Enabled());
  EXPECT_EQ(bar().Img_chip_bt.Tag(), "0");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BetBar, ApplyingTheSavedBet) {
  struct {
    const char* name;
    int16_t saved;  // 0: none saved
    int32_t owned;
    const char* before;
    bool force;
    const char* bet;
    bool panel;
    std::vector<Record> sent;
  } cases[] = {
      {"the saved bet", 4, 50, "", false, "4", false, {Chip(kChipBet, 4)}},
      {"nothing saved: 1", 0, 50, "", false, "1", false, {Chip(kChipBet, 1)}},
      {"unchanged: nothing sent", 4, 50, "4", false, "4", false, {}},
      {"unchanged but forced: sent", 4, 50, "4", true, "4", false, {Chip(kChipBet, 4)}},
      {"more saved than owned: 1", 8, 5, "3", false, "1", false, {Chip(kChipBet, 1)}},
      {"saved as many as owned: the panel opens", 5, 5, "2", false, "5", true,
       {Chip(kChipBet, 5)}},
      {"nothing owned: 0, nothing sent", 4, 0, "3", true, "0", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(eco().UserInfoPath());
    if (c.saved) economy::SaveChip(eco().UserInfoPath(), "player1", c.saved);
    Reset(c.owned, c.before);
    eco().ApplyChip(c.force);
    EXPECT_EQ(bar().Txt_chip.Text(), c.bet);
    EXPECT_EQ(bar().Pic_buy.Visible(), c.panel);
    EXPECT_EQ(Sent(), c.sent);
  }
  // The saved bet belongs to the account.
  std::filesystem::remove(eco().UserInfoPath());
  economy::SaveChip(eco().UserInfoPath(), "other", 9);
  Reset(50, "");
  eco().ApplyChip(false);
  EXPECT_EQ(bar().Txt_chip.Text(), "1");
}

TEST_F(BetBar, PurchasePanel) {
  struct Case {
    const char* name;
    double gold;
    uint32_t roombase;
    const char* before;
    std::function<void(BetBar&)> act;
    const char* quantity;
    const char* total;
    const char* money;
  };
  auto enter = [](const char* text) {
    return [text](BetBar& t) { t.bar().Txt_buy_num.SetText(text); };
  };
  auto press = [](platform::Image economy::BetBarControls::*button) {
    return [button](BetBar& t) { t.Click(t.bar().*button); };
  };
  const auto plus = press(&economy::BetBarControls::Img_buy_add_bt);
  const auto minus = press(&economy::BetBarControls::Img_buy_reduce_bt);
  const Case cases[] = {
      {"+100 from 1", 1e6, 0, "1", plus, "100", "合计：20000", "可用金额：1000000金"},
      {"+100 from 250", 1e6, 0, "250", plus, "300", "合计：60000", "可用金额：1000000金"},
      {"-100 from 50 stays", 1e6, 0, "50", minus, "50", "合计：10000", "可用金额：1000000金"},
      {"-100 from 100", 1e6, 0, "100", minus, "1", "合计：200", "可用金额：1000000金"},
      {"999 with money for 350", 70000, 0, "1", enter("999"), "350", "合计：70000",
       "可用金额：70000金"},
      {"digits only are typed", 1e6, 0, "1",
       [](BetBar& t) { QTest::keyClicks(t.bar().Txt_buy_num.Widget(), "2a-3"); }, "123",
       "合计：24600", "可用金额：1000000金"},
      {"money less the room's base", 1000, 200, "1", enter("2"), "2", "合计：400",
       "可用金额：800金"},
      {"gold below the room's base shows the gold", 100, 200, "1", enter("2"), "1", "合计：200",
       "可用金额：100金"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset(100, "3");
    client.dispatch.Detail[0].gold = c.gold;
    client.tournament.roombase = c.roombase;
    Click(bar().Img_buy_bt);
    ASSERT_TRUE(bar().Pic_buy.Visible());
    bar().Txt_buy_num.SetText(c.before);
    c.act(*this);
    EXPECT_EQ(bar().Txt_buy_num.Text(), c.quantity);
    EXPECT_EQ(bar().Lb_buy_all.Caption(), c.total);
    EXPECT_EQ(bar().Lb_buy_my.Caption(), c.money);
    EXPECT_TRUE(Sent().empty());
  }
  // The cigarette button and Esc close the panel again.
  Click(bar().Img_buy_bt);
  EXPECT_FALSE(bar().Pic_buy.Visible());
  Click(bar().Img_buy_bt);
  bar().Pic_buy.KeyDown(27, 0);
  EXPECT_FALSE(bar().Pic_buy.Visible());
}

TEST_F(BetBar, BuyingOutsideAHandSendsAtOnce) {
  Reset(100, "3");
  client.dispatch.Detail[0].gold = 70000;
  Click(bar().Img_buy_bt);
  bar().Txt_buy_num.SetText("30");
  Click(bar().Img_buy_buy_bt);
  EXPECT_EQ(Sent(), std::vector<Record>{Chip(kChipBuy, 30)});
  EXPECT_EQ(bar().Lb_buy_my.Caption(), "可用金额：64000金");
  EXPECT_TRUE(bar().Pic_buy.Visible());  // it stays open
  EXPECT_EQ(client.dispatch.Detail[0].gold, 70000);  // only the server changes the gold

  client.dispatch.Detail[0].gold = 150;  // less than one cigarette
  Click(bar().Img_buy_buy_bt);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Ticker(), "您的可用金额不足！|");
}

TEST_F(BetBar, AnOrderDuringAHandGoesOutOnceWithTheResult) {
  Reset(100, "3");
  client.dispatch.Detail[0].gold = 1e6;
  Deal();
  Click(bar().Img_buy_bt);
  bar().Txt_buy_num.SetText("100");
  Click(bar().Img_buy_buy_bt);
  bar().Txt_buy_num.SetText("200");
  Click(bar().Img_buy_buy_bt);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(st().g_buy_smoke_num, 300);
  EXPECT_EQ(Ticker(),
            "您提交购买100根香烟的订单，游戏结束时交易生效！|"
            "您提交购买300根香烟的订单，游戏结束时交易生效！");
  // Four result records: the first sends the whole order; the saved bet (1) goes out as the
  // box changes from 3.
  for (int k = 0; k < 4; ++k) HandResult();
  EXPECT_EQ(Sent(), (std::vector<Record>{Chip(kChipBuy, 300), Chip(kChipBet, 1)}));
  EXPECT_FALSE(st().smokeOrderPending || st().inHandForShop);
  EXPECT_EQ(st().g_buy_smoke_num, 0);

  // With the limit reached the box shows 0 and buying adds nothing.
  client.dispatch.Detail[0].gold = 300 * 200;
  Deal();
  bar().Txt_buy_num.SetText("300");
  Click(bar().Img_buy_buy_bt);
  bar().Txt_buy_num.SetText("5");
  EXPECT_EQ(bar().Txt_buy_num.Text(), "0");
  Click(bar().Img_buy_buy_bt);
  EXPECT_EQ(st().g_buy_smoke_num, 300);
}

TEST_F(BetBar, RulesPanel) {
  platform::PictureBox& rules = bar().Pic_chipinfo;
  Click(bar().Img_yan);
  EXPECT_TRUE(rules.Visible());
  EXPECT_EQ(bar().lb_chipinfo.Caption().substr(0, 5), "1.系");
  bar().Pic_prize.MouseMove(0, 0, 3000, 200);  // off the digits: the button opened it
  EXPECT_TRUE(rules.Visible());
  Click(bar().Img_yan);
  EXPECT_FALSE(rules.Visible());

  bar().Lb_prize[11].MouseMove(0, 0, 1, 1);  // over the digits
  EXPECT_TRUE(rules.Visible());
  EXPECT_EQ(rules.Tag(), "1");
  bar().Pic_prize.MouseMove(0, 0, 2160, 360);  // the area's edge is inside
  EXPECT_TRUE(rules.Visible());
  bar().Pic_prize.MouseMove(0, 0, 2161, 200);
  EXPECT_FALSE(rules.Visible());
  bar().Pic_prize.MouseMove(0, 0, 400, 150);
  EXPECT_TRUE(rules.Visible());
  rules.KeyDown(27, 0);
  EXPECT_FALSE(rules.Visible());
  // Opened with the button after a hover, it closes when the mouse leaves the digits.
  Click(bar().Img_yan);
  bar().Pic_prize.MouseMove(0, 0, 5000, 200);
  EXPECT_FALSE(rules.Visible());
}

TEST_F(BetBar, ButtonsLightUnderTheMouse) {
  Reset(50, "3");
  bar().Img_add_bt.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(bar().Img_add_bt.Tag(), "1");
  bar().Img_chip_bt.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(bar().Img_chip_bt.Tag(), "1");
  bar().Pic_prize.MouseMove(0, 0, 3000, 450);
  EXPECT_EQ(bar().Img_add_bt.Tag(), "0");
  EXPECT_EQ(bar().Img_chip_bt.Tag(), "0");
  bar().Img_buy_close_bt.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(bar().Img_buy_close_bt.Tag(), "1");
  bar().Pic_buy.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(bar().Img_buy_close_bt.Tag(), "0");
}

}  // namespace
}  // namespace economy_test
