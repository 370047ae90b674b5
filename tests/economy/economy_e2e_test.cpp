// The economy end to end: the client started as the hall starts it, with the local hall folder,
// against the scripted server over loopback. The bag arrives and the saved bet goes out; a
// purchase during a hand goes out once, after the hand's result; gold changes reach the seats
// and the ticker. With a hall folder whose pictures are missing, the goods window shows the bag
// with the pictures fetched from the server's HTTP responder.
//
// The scenario deals no hand: the test makes the economy's calls of the deal and of the hand
// result itself, where the records would.
#include "economy/betting.h"
#include "table/controls.h"
#include "tests/economy/goods_hall.h"
#include "tests/flow/client_e2e_fixture.h"
#include "tools/server/http_responder.h"

namespace session_test {
namespace {

class EconomyEndToEnd : public ClientEndToEnd {
 protected:
  EconomyEndToEnd() : ClientEndToEnd("economy_e2e") {}
  // Runs the client and the server until done holds or the server's script has failed.
  bool Until(const std::function<bool()>& done) {
    return DriveUntil([&] { return done() || srv->Failed(); }) && !srv->Failed();
  }
  int SeatOf(const std::string& account) {
    for (int seat = 0; seat < 4; ++seat) {
      if (client.dispatch.Detail[seat].uid == account) return seat;
    }
    return -1;
  }
  economy::Economy& eco() { return *client.economyModule; }
};

TEST_F(EconomyEndToEnd, BetPurchaseAndGoldAgainstTheServer) {
  ASSERT_TRUE(StartServerAndHall(
      "login accept\n"
      "seat\n"
      "send 85 16=2 17=u16:3 19=u32:40 23=u16:4 25=u32:1\n"  // 40 cigarettes, a certificate
      "expect 93 16=3 17=u32:3 21=u32:6\n"                    // the saved bet
      "expect 95\n"                                           // the prize pool asked for
      "send 91 16=0 17=u32:100000 25=text:您赢得%d金币\n"
      "expect 93 16=2 17=u32:3 21=u32:300\n"                  // the hand's order, once
      "send 92 16=1 17=u32:300 25=text:bot2\n"));
  economy::SaveChip(eco().UserInfoPath(), "player1", 6);
  ASSERT_TRUE(Start());
  EXPECT_EQ(client.economy.AllGoods.size(), 6u);  // the hall folder's catalogue

  ASSERT_TRUE(Until([&] { return eco().bar.Lb_mysmoke.Caption() == "40"; }))
      << srv->Failure();
  EXPECT_EQ(eco().bar.Txt_chip.Text(), "6");
  EXPECT_TRUE(table::Ui(*client.mainForm).Bank.Visible());
  ASSERT_TRUE(Until([&] { return LastReceived(95) != nullptr; })) << srv->Failure();
  ASSERT_TRUE(Until([&] { return client.dispatch.Detail[0].gold == 101000; })) << srv->Failure();
  EXPECT_EQ(table::Ui(*client.mainForm).Cash[0].Caption(), "101000金币");
  EXPECT_EQ(table::Ui(*client.mainForm).Sysmsg[1].List(0), "您赢得100000金币");

  // A hand: two purchases go into one order, which waits for the result.
  // The dispatcher's deal: the hand's engine, then the economy.
  client.economy.inHandForShop = true;
  eco().OnDeal();
  eco().bar.Img_buy_bt.Click();
  eco().bar.Txt_buy_num.SetText("100");
  eco().bar.Img_buy_buy_bt.Click();
  eco().bar.Txt_buy_num.SetText("200");
  eco().bar.Img_buy_buy_bt.Click();
  for (int k = 0; k < 20; ++k) Step();
  EXPECT_EQ(CountReceived(93), 1) << "nothing bought before the result";
  for (int k = 0; k < 4; ++k) {  // the hand's four result records
    client.economy.inHandForShop = false;  // the hand's engine, then the economy
    eco().OnHandResult();
  }

  const int bot2 = SeatOf("bot2");
  ASSERT_GT(bot2, 0);
  ASSERT_TRUE(Until([&] { return client.dispatch.Detail[bot2].gold == 700; })) << srv->Failure();
  EXPECT_TRUE(srv->Finished());
  EXPECT_EQ(CountReceived(93), 2);
  EXPECT_EQ(table::Ui(*client.mainForm).Cash[bot2].Caption(), "700金币");
  EXPECT_EQ(client.dispatch.Detail[0].gold, 101000);  // a purchase leaves the gold to the server
  EXPECT_FALSE(client.flow->ended);
}

TEST_F(EconomyEndToEnd, TheGoodsWindowShowsTheBagWithDownloadedPictures) {
  using namespace economy_test;
  server::HttpResponder web;
  ASSERT_TRUE(web.Listen());
  web.folder = ScratchFolder("goods_e2e_web");
  std::ofstream(web.folder + "/flower.gif", std::ios::binary) << HallGif("flower");
  web.Serve({"/res/flower.gif", 200, "flower.gif"});
  web.Serve({"/res/horn.gif", 500, ""});
  const std::string res = "http://127.0.0.1:" + std::to_string(web.Port()) + "/res/";
  options.hallFolder = WriteGoodsHall(
      "goods_e2e_hall",
      GoodsItem(1, 3, "香烟", "cigarette") + GoodsItem(2, 8, "鲜花", "flower", 1) +
          GoodsItem(3, 9, "喇叭", "horn"),
      3, res, {{"cigarette", HallGif("cigarette")}});
  ASSERT_TRUE(StartServerAndHall(
      "login accept\n"
      "seat\n"
      "send 85 16=3 17=u16:3 19=u32:40 23=u16:8 25=u32:2 29=u16:9 31=u32:1\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Until([&] { return eco().bar.Lb_mysmoke.Caption() == "40"; })) << srv->Failure();
  table::Ui(*client.mainForm).Bank.Click();
  economy::GoodsWindow& goods = eco().Goods();
  ASSERT_TRUE(goods.Visible());
  EXPECT_EQ(goods.LblshowPage.Caption(), "1/1");

  const platform::Picture flower = Decoded(HallGif("flower"));
  ASSERT_TRUE(Until([&] { return goods.iPic1[2].GetPicture() == flower; })) << srv->Failure();
  ASSERT_TRUE(Until([&] { return !goods.Timer1.Enabled(); })) << "every job dealt with";
  EXPECT_EQ(goods.iPic1[1].GetPicture(), Decoded(HallGif("cigarette")));
  EXPECT_EQ(goods.iPic1[3].GetPicture(), Numbered(996));  // the error page gave no picture
  EXPECT_EQ(goods.LblNum[2].Caption(), "2");
  EXPECT_EQ(uikit::ReadFileBytes(options.hallFolder + "/res/flower.gif"), HallGif("flower"));
  EXPECT_FALSE(std::filesystem::exists(options.hallFolder + "/res/horn.gif"));
  EXPECT_EQ(web.Requests("/res/flower.gif"), 1);
  EXPECT_EQ(web.Requests("/res/horn.gif"), 1);
  EXPECT_EQ(web.Requests("/res/cigarette.gif"), 0);
  EXPECT_FALSE(client.flow->ended);
}

}  // namespace
}  // namespace session_test
