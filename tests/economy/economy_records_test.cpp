// The economy's records on the real table window, through the decoder: the props bag and its
// changes, the certificate announcement, gold changes and the prize pool; and the catalogue at
// start-up.
#include <fstream>

#include "economy/prize_pool.h"
#include "table/controls.h"
#include "tests/economy/economy_fixture.h"
#include "uikit/gbk.h"

namespace economy_test {
namespace {

using economy::kChipBet;
using session::Record;

// Compared whole with what Sent() returns, where the two tag bytes have been zeroed.
Record PrizePoolQuery() { return economy::WritePrizePoolQuery(); }

class EconomyRecords : public EconomyFixture {};

TEST_F(EconomyRecords, TheBagArrives) {
  // The bet has to be in the file before the bag is delivered, because the bag's arrival is what
  // brings the saved 6 into the bet box and out to the server.
  economy::SaveChip(eco().UserInfoPath(), "player1", 6);
  // Hidden first, so that the check below proves the bag's arrival shows the button.
  table::Ui(*client.mainForm).Bank.SetVisible(false);
  Deliver(Bag({{3, 40}, {8, 2}, {77, 5}}));
  EXPECT_TRUE(table::Ui(*client.mainForm).Bank.Visible() && table::Ui(*client.mainForm).Bank.Enabled());
  EXPECT_EQ(bar().Lb_mysmoke.Caption(), "40");
  EXPECT_EQ(bar().Txt_chip.Text(), "6");
  // Comparing whole vectors also fixes the order and the count: the bet goes first, then the
  // query, and nothing else.
  EXPECT_EQ(Sent(), (std::vector<Record>{Chip(kChipBet, 6), PrizePoolQuery()}));
  EXPECT_EQ(st().propsStacks.size(), 2u);  // goods 77 is not in the catalogue

  // An empty bag: nothing owned, the bet box shows 0 and nothing but the query goes out.
  bar().Pic_buy.SetVisible(false);
  Deliver(Bag({}));
  EXPECT_EQ(bar().Lb_mysmoke.Caption(), "0");
  EXPECT_EQ(bar().Txt_chip.Text(), "0");
  // The earlier Sent() emptied the ring, so this sees just what the empty bag queued.
  EXPECT_EQ(Sent(), std::vector<Record>{PrizePoolQuery()});
}

TEST_F(EconomyRecords, FewerCigarettesSkipTheNextBet) {
  economy::SaveChip(eco().UserInfoPath(), "player1", 5);
  Deliver(Bag({{3, 10}}));
  // Drops the bet and the query that the bag queued, so that the next check sees the item record's
  // effect alone.
  Sent();
  Deliver(Item(3, 3));  // below the bet of 5: the saved bet, bounded, goes in
  EXPECT_EQ(bar().Lb_mysmoke.Caption(), "3");
  EXPECT_EQ(bar().Txt_chip.Text(), "1");
  EXPECT_EQ(Sent(), std::vector<Record>{Chip(kChipBet, 1)});
  // Set by the forced change of bet above, and cleared by the next OnHandResult().
  EXPECT_TRUE(st().skipBetOnce);
  // The next hand result holds back its bet once; the one after applies it.
  Deliver(Item(3, 20));
  // Discards whatever the rise to 20 queued; the last check of this test then covers both hand
  // results and nothing earlier.
  Sent();
  // 2 differs from both the forced 1 and the saved 5, so the box tells whether a hand result put
  // the saved bet back: it stays 2 after the first and becomes 5 after the second.
  bar().Txt_chip.SetText("2");
  eco().OnHandResult();
  EXPECT_FALSE(st().skipBetOnce);
  EXPECT_EQ(bar().Txt_chip.Text(), "2");
  eco().OnHandResult();
  EXPECT_EQ(bar().Txt_chip.Text(), "5");
  EXPECT_EQ(Sent(), std::vector<Record>{Chip(kChipBet, 5)});
}

TEST_F(EconomyRecords, ANewCertificateIsAnnouncedUntilDismissed) {
  platform::PictureBox& note = eco().pic_chly_back;
  // The bag sets the number of certificates that later item records are compared with; its own
  // certificate is not announced.
  Deliver(Bag({{4, 1}}));
  EXPECT_FALSE(note.Visible());
  Deliver(Item(4, 1));  // the same number: nothing
  Deliver(Item(4, 0));  // fewer: nothing
  EXPECT_FALSE(note.Visible());

  // Three ways to close the note: a click on its text, the Escape key (27) and the next deal.
  const std::function<void()> dismissals[] = {
      [&] { Click(eco().lbl_info); },
      [&] { note.KeyDown(27, 0); },
      [&] { eco().OnDeal(); },
  };
  // Starts at 0 to match the last record above, which left no certificates. Each pass then
  // delivers 1, 2 and 3, always one more than before, which is what triggers the announcement.
  uint32_t count = 0;
  hand::ScoreWindows& windows = *client.scoreWindows;
  table::RulesWindow& rules = *client.rule;
  for (const auto& dismiss : dismissals) {
    windows.Score().Show();
    windows.Hero().Show();
    // Toggle() opens the window only if it is closed, which holds on each pass because the
    // previous announcement hid it.
    rules.Toggle();
    ASSERT_TRUE(rules.Visible());
    Deliver(Item(4, ++count));
    ASSERT_TRUE(note.Visible()) << count;
    EXPECT_FALSE(windows.Score().Visible() || windows.Hero().Visible()) << "hidden under it";
    EXPECT_FALSE(rules.Visible()) << "hidden under it";
    EXPECT_NE(eco().lbl_info.Caption().find("参赛证"), std::string::npos);
    dismiss();
    EXPECT_FALSE(note.Visible()) << count;
  }
  // Shown directly instead of by a record, since just the key handling is under test here.
  note.SetVisible(true);
  note.KeyDown(13, 0);  // another key leaves it
  EXPECT_TRUE(note.Visible());
}

// Each case starts from 1000 gold in the own seat and 500 in the others. An empty cash caption
// means that the seat's label was not rewritten. The ticker string joins the top rows of both
// boxes with a bar, so a trailing bar means the second box stayed empty. In the own loss, 1000 -
// 5000 stops at 0, while both %d places show the full 5000.
TEST_F(EconomyRecords, GoldChanges) {
  struct {
    const char* name;
    Record record;
    std::array<double, 4> gold;
    std::array<const char*, 4> cash;
    const char* ticker;
  } cases[] = {
      {"own gain, %D in upper case", Gold(91, false, 2000, "您赢得%D金币"), {3000, 500, 500, 500},
       {"3000金币", "", "", ""}, "您赢得2000金币|"},
      {"own loss below 0", Gold(91, true, 5000, "扣除%d金币，余%d"), {0, 500, 500, 500},
       {"0金币", "", "", ""}, "扣除5000金币，余5000|"},
      {"another seat", Gold(92, false, 250, "north"), {1000, 500, 750, 500},
       {"", "", "750金币", ""}, "|"},
      {"another seat's loss below 0", Gold(92, true, 900, "west"), {1000, 500, 500, 0},
       {"", "", "", "0金币"}, "|"},
      {"the own account as another seat", Gold(92, false, 250, "player1"),
       {1000, 500, 500, 500}, {"", "", "", ""}, "|"},
      {"nobody at the table", Gold(92, false, 250, "ghost"), {1000, 500, 500, 500},
       {"", "", "", ""}, "|"},
  };
  const char* uids[] = {"player1", "east", "north", "west"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int seat = 0; seat < 4; ++seat) {
      client.dispatch.Detail[seat].uid = uids[seat];
      client.dispatch.Detail[seat].gold = seat == 0 ? 1000 : 500;
      table::Ui(*client.mainForm).Cash[seat].SetCaption("");
      // seat % 2 maps the four seats onto the two ticker boxes, so each is cleared twice, which
      // does no harm.
      table::Ui(*client.mainForm).Sysmsg[seat % 2].Clear();
    }
    Deliver(c.record);
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(client.dispatch.Detail[seat].gold, c.gold[seat]) << seat;
      EXPECT_EQ(table::Ui(*client.mainForm).Cash[seat].Caption(), c.cash[seat]) << seat;
    }
    EXPECT_EQ(Ticker(), c.ticker);
  }
}

// Command 93's text joins the scrolling line's queue in the line's own colour; a blank text
// queues nothing.
TEST_F(EconomyRecords, MarqueeTextsReachTheScrollingLine) {
  auto marquee = [](const std::string& text) {
    // The record starts zeroed, so the text copied to byte 16 is followed by zero bytes.
    Record r{};
    r[session::kCmdOffset] = 93;
    const std::string gbk = uikit::ToGbk(text);
    std::copy(gbk.begin(), gbk.end(), r.begin() + 16);
    return r;
  };
  uikit::MoveWord& line = table::Ui(*client.mainForm).moveWord1;
  line.Move(0, 0, 300, 25);  // where a tournament's layout puts it
  Deliver(marquee("   "));
  // The write index moves by one for each queued text, so 0 here means that the blanks were
  // dropped.
  EXPECT_EQ(line.WriteIndex(), 0);
  Deliver(marquee("  欢迎光临  "));
  EXPECT_EQ(line.WriteIndex(), 1);
  line.TickTimer().Tick();
  EXPECT_EQ(line.CurrentText(), "欢迎光临");
  // The text needs further ticks to move into view before its pixels can be looked for.
  for (int i = 0; i < 30; ++i) line.TickTimer().Tick();
  bool drawn = false;
  const QImage& frame = line.Surface();
  // The &H value lists blue, green, red, so FF, FF, 80 becomes red 80, green FF, blue FF.
  const QRgb colour = qRgb(0x80, 0xFF, 0xFF);  // the line's default, &HFFFF80
  for (int y = 0; y < frame.height(); ++y) {
    // Forcing the alpha byte to FF on the frame's side leaves the comparison to the colour alone.
    for (int x = 0; x < frame.width(); ++x) drawn |= (frame.pixel(x, y) | 0xFF000000u) == colour;
  }
  EXPECT_TRUE(drawn);
}

TEST_F(EconomyRecords, ThePrizePoolRollsOnTheMainLoop) {
  // Reads the labels in index order, with a dot for a hidden one, so a seven-digit pool leaves
  // five dots in front.
  auto digits = [&] {
    std::string out;
    for (int i = 0; i < economy::kPoolLabels; ++i) {
      platform::Label& l = bar().Lb_prize[i];
      out += l.Visible() ? l.Caption() : ".";
    }
    return out;
  };
  eco().SetPrizePool(1234567);
  EXPECT_EQ(digits(), ".....1234567");
  // With a pool already shown, a new amount does not change the labels at once: the first
  // PerTickWork() sets the seven digits to zero and later ones roll them to the new amount.
  eco().SetPrizePool(1234999);
  EXPECT_EQ(digits(), ".....1234567");
  eco().PerTickWork();
  EXPECT_EQ(digits(), ".....0000000");
  // The limit of 400 ticks keeps a roll that never finishes from hanging the test; the check after
  // the loop then reports it.
  for (int tick = 0; tick < 400 && st().ReMyPrizeWeiState; ++tick) {
    clock.Advance(50);
    eco().PerTickWork();
  }
  EXPECT_FALSE(st().ReMyPrizeWeiState);
  EXPECT_EQ(digits(), ".....1234999");
}

// The whole client started with hall folders of several kinds.
class HallFolders : public EconomyFixture {
 protected:
  bool StartWith(const std::string& hall) {
    // One argument with fields separated by dollar signs, the hall folder last. The string must
    // outlive Start(), since argv points into it.
    std::string line = "player1$k3y$127.0.0.1$5000$北京$0$$0$$$1$测试大厅$摞对$0$0$1$" + hall + "$";
    char program[] = "luodui";
    char* argv[] = {program, line.data(), nullptr};
    return client.Start(2, argv);
  }
  // An empty catalogue text means that iteminfo.xml is not written at all. The pictures are
  // copied, so a test can spoil one without touching the shared hall folder.
  std::string Folder(const std::string& catalogue) {
    const std::string hall = ScratchFolder("hall_" + std::to_string(++made_));
    std::filesystem::create_directories(hall + "/site1");
    std::filesystem::copy(HallFolder() + "/res", hall + "/res");
    if (!catalogue.empty()) std::ofstream(hall + "/site1/iteminfo.xml") << catalogue;
    return hall;
  }
  int made_ = 0;
};

// A hall folder whose catalogue holds as many goods as the 16-bit index counts, cigarettes (at
// 321 gold) the last of them; the other goods have no picture. Written once for the binary.
constexpr int kLargest = 32767;

const std::string& LargestHall() {
  static const std::string hall = [] {
    const std::string folder = ScratchFolder("hall_largest");
    std::filesystem::create_directories(folder + "/site1");
    std::filesystem::copy(HallFolder() + "/res", folder + "/res");
    std::string xml = R"(<?xml version="1.0" encoding="GBK"?><iteminfo><download )"
                      R"(res="http://127.0.0.1/goods/"/><item n=")" +
                      std::to_string(kLargest) + "\">";
    // Ids run from 1001 to 33766, so none equals the cigarettes' 3, and the loop stops one short
    // to leave the last place for them.
    for (int k = 1; k < kLargest; ++k) {
      xml += "<i" + std::to_string(k) + " id=\"" + std::to_string(1000 + k) +
             R"(" na="物品" des="" un="个" sid1="" qlt="1" exchange="0" price1="5"/>)";
    }
    xml += "<i" + std::to_string(kLargest) +
           R"( id="3" na="香烟" des="下注用" un="根" sid1="cigarette" qlt="1" exchange="0" )"
           R"(price1="321"/></item></iteminfo>)";
    std::ofstream(folder + "/site1/iteminfo.xml", std::ios::binary) << uikit::ToGbk(xml);
    return folder;
  }();
  return hall;
}

// The largest catalogue the 16-bit index counts starts the client; its last entry is found and
// priced in the purchase panel.
TEST_F(HallFolders, TheLargestCatalogueStartsTheClient) {
  ASSERT_TRUE(StartWith(LargestHall()));
  EXPECT_TRUE(shell.boxes.empty());
  EXPECT_EQ(st().AllGoodsNum(), kLargest);
  // Indexes count from 1, so the last entry's index equals the number of goods; uses of AllGoods
  // subtract 1.
  const int16_t last = economy::FindGoodsIndex(st(), economy::kCigaretteId);
  EXPECT_EQ(last, kLargest);
  EXPECT_EQ(eco().GoodsPicture(last).size(), QSize(64, 64));
  Own(5);
  Click(bar().Img_buy_bt);
  ASSERT_TRUE(bar().Pic_buy.Visible());
  // The fixture first read a catalogue with cigarettes at 200, so 321 also shows that Start()
  // replaced it.
  EXPECT_EQ(bar().Lb_buy_all.Caption(), "合计：321");
}

TEST_F(HallFolders, AMissingCatalogueEndsTheStartUp) {
  ASSERT_FALSE(StartWith(Folder("")));
  EXPECT_EQ(shell.boxes, std::vector<std::string>{"警告: 请检查岚棠大厅配置文件！"});
  EXPECT_EQ(shell.ends, 1);
}

TEST_F(HallFolders, ABrokenCatalogueEndsTheStartUp) {
  // The item announces two goods but holds none, and the root element is never closed.
  ASSERT_FALSE(StartWith(Folder("<iteminfo><download res=\"http://h/\"/><item n=\"2\"/>")));
  EXPECT_EQ(shell.boxes, std::vector<std::string>{"警告: 请检查岚棠大厅配置文件！"});
  EXPECT_EQ(shell.ends, 1);
}

TEST_F(HallFolders, AnUndecodablePictureIsFetchedAgainNotFatal) {
  const std::string hall = Folder(*uikit::ReadFileBytes(HallFolder() + "/site1/iteminfo.xml"));
  // The file still exists and begins like a GIF, so it is the failed decoding, not a missing file,
  // that leads to the download.
  std::ofstream(hall + "/res/flower.gif", std::ios::trunc) << "GIF89a not a picture";
  ASSERT_TRUE(StartWith(hall));
  EXPECT_TRUE(shell.boxes.empty());
  // One job: the cigarettes' picture decoded from the folder and needs no download.
  ASSERT_EQ(st().picJobs.size(), 1u);
  EXPECT_EQ(st().picJobs[0].url, "http://127.0.0.1/goods/flower.gif");
  const int flower = economy::FindGoodsIndex(st(), 8);
  EXPECT_FALSE(st().AllGoods[static_cast<size_t>(flower - 1)].loaded);
  EXPECT_TRUE(eco().GoodsPicture(flower).isNull());
  const int cigarettes = economy::FindGoodsIndex(st(), 3);
  EXPECT_EQ(eco().GoodsPicture(cigarettes).size(), QSize(64, 64));
  EXPECT_EQ(st().AllGoods[static_cast<size_t>(cigarettes - 1)].na, "香烟");  // read from GBK
}

}  // namespace
}  // namespace economy_test
