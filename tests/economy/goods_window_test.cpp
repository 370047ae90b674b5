// The goods window on the whole client: its pages of the props bag, the chosen goods' details and
// the exchange link, and the downloads of the pictures missing from the hall's folder.
#include <functional>

#include "economy/props_bag.h"
#include "table/controls.h"
#include "tests/economy/economy_fixture.h"
#include "tests/economy/goods_hall.h"
#include "tests/support/fake_http.h"

namespace economy_test {
namespace {

using platform::FakeHttp;
using platform::HttpError;

constexpr const char* kPics = "http://pics.example/res/";
constexpr const char* kGarbage = "GIF89a but not a picture";

std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// Cigarettes with their picture in the folder; flowers (exchangeable) missing; a horn whose
// file does not decode; a second goods of id 8 (jade) missing; a picture name that would leave
// the folder.
std::string Hall() {
  const std::string items = GoodsItem(1, 3, "香烟", "cigarette") +
                            GoodsItem(2, 8, "鲜花", "flower", 1) + GoodsItem(3, 9, "喇叭", "horn") +
                            GoodsItem(4, 8, "翡翠", "jade") + GoodsItem(5, 20, "坏", "../evil");
  return WriteGoodsHall("hall_" + Name(), items, 5, kPics,
                        {{"cigarette", HallGif("cigarette")}, {"horn", kGarbage}});
}

class GoodsWindowTest : public EconomyFixture {
 protected:
  GoodsWindowTest() : EconomyFixture(Hall()) {}

  economy::GoodsWindow& win() { return eco().Goods(); }
  std::string ResFile(const std::string& sid) {
    return uikit::ReadFileBytes(st().goodsPicFolder + sid + ".gif").value_or("<missing>");
  }
  // A click as the window system delivers it, on the goods window.
  void ClickOnWindow(platform::Control& control) {
    const QPoint at = forms_test::At(control, 10, 8);
    forms_test::Press(win(), at);
    forms_test::Release(win(), at);
    QCoreApplication::processEvents();
  }
  // One tick of the download timer.
  void Tick() { clock.Advance(50); }
  std::vector<bool> SlotsShown() {
    std::vector<bool> shown;
    for (int i = 1; i <= 12; ++i) shown.push_back(win().iPic1[i].Visible());
    return shown;
  }
};

TEST_F(GoodsWindowTest, StartUpQueuesMissingAndUndecodablePictures) {
  // The undecodable horn is queued like the missing pictures, and start-up goes on.
  EXPECT_TRUE(st().AllGoods[0].loaded);
  EXPECT_FALSE(st().AllGoods[2].loaded);
  std::vector<std::string> urls;
  for (const economy::PicJob& job : st().picJobs) urls.push_back(job.url);
  EXPECT_EQ(urls, (std::vector<std::string>{std::string(kPics) + "flower.gif",
                                            std::string(kPics) + "horn.gif",
                                            std::string(kPics) + "jade.gif"}));
  // Nothing is fetched before the window exists; the first bag makes it, hidden.
  Tick();
  EXPECT_TRUE(http.requested.empty());
  Deliver(Bag({{3, 5}, {8, 2}, {9, 1}}));
  EXPECT_FALSE(win().Visible());
  Tick();
  EXPECT_EQ(http.requested, std::vector<std::string>{urls[0]});
}

TEST_F(GoodsWindowTest, OnlyAPictureFromA2xxAnswerIsStored) {
  const std::string flower = HallGif("flower"), horn = HallGif("horn");
  struct Case {
    const char* name;
    std::function<void(FakeHttp&, int id, const std::string& picture)> answer;
    bool stored;
  };
  const Case cases[] = {
      {"200 picture", [](FakeHttp& h, int id, const std::string& p) { h.Respond(id, 200, p); },
       true},
      {"404", [](FakeHttp& h, int id, const std::string&) { h.Respond(id, 404, "not found"); },
       false},
      {"500 page",
       [](FakeHttp& h, int id, const std::string&) {
         h.Respond(id, 500, "<html>server error</html>");
       },
       false},
      {"200 page that is no picture",
       [](FakeHttp& h, int id, const std::string&) { h.Respond(id, 200, "<html>sorry</html>"); },
       false},
      {"time-out",
       [](FakeHttp& h, int id, const std::string&) { h.Fail(id, HttpError::kTimedOut); }, false},
      {"oversized body",
       [](FakeHttp& h, int id, const std::string&) { h.Fail(id, HttpError::kTooLarge); }, false},
      {"no answer",
       [](FakeHttp& h, int id, const std::string&) { h.Fail(id, HttpError::kNetwork); }, false},
  };
  Deliver(Bag({{3, 5}, {8, 2}, {9, 1}}));
  eco().Goods().Toggle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The hall folder as at start-up, read again.
    std::filesystem::remove(st().goodsPicFolder + "flower.gif");
    std::filesystem::remove(st().goodsPicFolder + "jade.gif");
    std::ofstream(st().goodsPicFolder + "horn.gif", std::ios::binary) << kGarbage;
    eco().InitGoodsPic();
    ASSERT_TRUE(eco().GetAllGoods());
    win().ShowCurrentPage();
    win().Timer1.SetEnabled(true);
    http.requested.clear();

    Tick();
    c.answer(http, http.Latest(), flower);
    Tick();  // the page is drawn again when a picture came, and the next job starts
    c.answer(http, http.Latest(), horn);
    Tick();
    http.Respond(http.Latest(), 200, horn);  // jade, the second goods of id 8
    Tick();
    Tick();
    EXPECT_EQ(http.requested.size(), 3u) << "a failure gives up the job; the queue goes on";
    EXPECT_FALSE(win().Timer1.Enabled()) << "nothing left to fetch";

    EXPECT_EQ(ResFile("flower"), c.stored ? flower : "<missing>");
    EXPECT_EQ(ResFile("horn"), c.stored ? horn : kGarbage) << "the old file stays on a failure";
    EXPECT_EQ(st().AllGoods[1].loaded, c.stored);
    EXPECT_EQ(st().AllGoods[2].loaded, c.stored);
    // The jade picture goes to its own goods, not to the first goods with its id.
    EXPECT_TRUE(st().AllGoods[3].loaded);
    EXPECT_EQ(ResFile("jade"), horn);
    const platform::Picture shownFlower = win().iPic1[2].GetPicture();
    EXPECT_EQ(shownFlower, c.stored ? Decoded(flower) : Numbered(996));
    EXPECT_EQ(win().iPic1[3].GetPicture(), c.stored ? Decoded(horn) : Numbered(996));
    for (const auto& entry : std::filesystem::directory_iterator(st().goodsPicFolder)) {
      const std::string file = entry.path().filename().string();
      EXPECT_NE(file.front(), '.') << "no temporary file is left: " << file;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(st().goodsPicFolder + "../evil.gif"));
  for (const std::string& url : http.requested) EXPECT_EQ(url.find("evil"), std::string::npos);
}

TEST_F(GoodsWindowTest, APictureArrivingForTheShownPageReplacesThePlaceholderAtOnce) {
  Deliver(Bag({{8, 2}}));
  eco().Goods().Toggle();
  EXPECT_EQ(win().iPic1[1].GetPicture(), Numbered(996));
  EXPECT_TRUE(win().iPic1[0].GetPicture().isNull()) << "no large placeholder picture";
  Tick();
  http.Respond(http.Latest(), 200, HallGif("flower"));
  Tick();
  const platform::Picture flower = Decoded(HallGif("flower"));
  EXPECT_EQ(win().iPic1[1].GetPicture(), flower);
  EXPECT_EQ(win().iPic1[0].GetPicture(), flower);  // the details too
}

TEST_F(GoodsWindowTest, PagesOfTwelveStacks) {
  table::MainForm& form = *client.mainForm;
  Deliver(Bag({{3, 12 * economy::kStackSize + 5}}));  // 13 stacks
  Click(table::Ui(form).Bank);
  ASSERT_TRUE(win().Visible());
  EXPECT_EQ(win().LblshowPage.Caption(), "1/2");
  EXPECT_EQ(SlotsShown(), std::vector<bool>(12, true));
  EXPECT_EQ(win().LblNum[12].Caption(), "9999999");
  EXPECT_EQ(win().iPic1[1].ToolTipText(), "香烟");
  EXPECT_EQ(win().LblNum[0].Caption(), "香烟");  // stack 1 is chosen
  EXPECT_EQ(win().RTBGoodsDes.Text(), "香烟的说明");
  EXPECT_TRUE(win().ImgSelected.Visible());

  ClickOnWindow(win().ImgPage[1]);
  EXPECT_EQ(win().LblshowPage.Caption(), "2/2");
  std::vector<bool> one(12, false);
  one[0] = true;
  EXPECT_EQ(SlotsShown(), one);
  EXPECT_EQ(win().LblNum[1].Caption(), "5");
  ClickOnWindow(win().ImgPage[1]);  // no page 3
  EXPECT_EQ(win().LblshowPage.Caption(), "2/2");
  EXPECT_EQ(win().Tag(), "2");

  // The bag shrinks below the page shown: the last page that still has stacks.
  Deliver(Item(3, 3 * economy::kStackSize));
  EXPECT_EQ(win().LblshowPage.Caption(), "1/1");
  EXPECT_EQ(win().Tag(), "1");
  const std::vector<bool> shown = SlotsShown();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 3);

  // An empty bag: no stacks, no page label, no arrows, nothing chosen.
  Deliver(Bag({}));
  EXPECT_EQ(SlotsShown(), std::vector<bool>(12, false));
  EXPECT_FALSE(win().LblshowPage.Visible() || win().ImgPage[0].Visible() ||
               win().ImgPage[1].Visible() || win().ImgSelected.Visible() ||
               win().iPic1[0].Visible());
  EXPECT_EQ(win().LblNum[0].Caption(), "");

  // The goods button hides it; Esc hides it too.
  Click(table::Ui(form).Bank);
  EXPECT_FALSE(win().Visible());
  Click(table::Ui(form).Bank);
  EXPECT_TRUE(win().Visible());
  eco().HidePanelsOnEsc();
  EXPECT_FALSE(win().Visible());
}

TEST_F(GoodsWindowTest, TheChosenGoodsAndTheExchangeLink) {
  st().links.operatorSite = "https://op.example";
  Deliver(Bag({{3, 5}, {8, 2}}));
  eco().Goods().Toggle();
  EXPECT_FALSE(win().ImageExchange.Visible());  // cigarettes are not exchanged
  ClickOnWindow(win().iPic1[2]);
  EXPECT_EQ(win().LblNum[0].Caption(), "鲜花");
  EXPECT_EQ(win().LblNum[0].Tag(), "2");
  EXPECT_EQ(win().RTBGoodsDes.TextColor(), 0x00FFFFFEu);
  EXPECT_EQ(win().ImgSelected.Left(), win().iPic1[2].Left() - 5);
  ASSERT_TRUE(win().ImageExchange.Visible());
  ClickOnWindow(win().ImageExchange);
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://op.example/duihuan"});

  // A click on the count label is a click on its stack.
  ClickOnWindow(win().LblNum[1]);
  EXPECT_EQ(win().LblNum[0].Caption(), "香烟");

  // Only an https site is opened.
  st().links.operatorSite = "http://op.example";
  win().selectOneGoods(2);
  ClickOnWindow(win().ImageExchange);
  EXPECT_EQ(opener.opened.size(), 1u);
}

TEST_F(GoodsWindowTest, HoverPictures) {
  table::MainForm& form = *client.mainForm;
  table::Ui(form).Bank.MouseMove(0, 0, 1, 1);
  EXPECT_TRUE(st().bankHover);
  EXPECT_EQ(table::Ui(form).Bank.GetPicture(), Numbered(601));
  eco().ResetTableHover();
  EXPECT_FALSE(st().bankHover);
  EXPECT_EQ(table::Ui(form).Bank.GetPicture(), Numbered(600));

  Deliver(Bag({{3, 13 * economy::kStackSize}}));
  eco().Goods().Toggle();
  win().ImgPage[1].MouseMove(0, 0, 1, 1);
  win().ImgClose.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(win().ImgPage[1].GetPicture(), Numbered(975));
  EXPECT_EQ(win().ImgClose.Tag(), "1");
  win().MouseMove(0, 0, 1, 1);
  EXPECT_EQ(win().ImgPage[1].GetPicture(), Numbered(974));
  EXPECT_EQ(win().ImgClose.GetPicture(), Numbered(943));
  EXPECT_EQ(win().ImgClose.Tag(), "0");
  ClickOnWindow(win().ImgClose);
  EXPECT_FALSE(win().Visible());
}

}  // namespace
}  // namespace economy_test
