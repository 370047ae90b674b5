// The seat info card, the rules window and the dialect tip on the whole client.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "table/controls.h"
#include "table/info_card.h"
#include "table/rules_window.h"
#include "tests/app/client_fixture.h"
#include "uikit/gbk.h"
#include "uikit/pictures.h"

namespace app::testing {
namespace {

class TableWindows : public WholeClient {
 protected:
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  table::InfoCard& card() { return *client.Information; }
  bool Shows(const platform::Image& image, int number) {
    const QImage want = uikit::GetGifResPicture(number, "GIF");
    return !want.isNull() && image.GetPicture().convertToFormat(QImage::Format_ARGB32) ==
                                 want.convertToFormat(QImage::Format_ARGB32);
  }
};

TEST(InfoCardPlace, BesideTheSeatAtBothScales) {
  // A main window at (1500, 750) of 15600 x 11940 twips, the table picture at (120, 300).
  struct Case {
    int seat;
    bool small;
    double left, top;
  } cases[] = {
      {0, false, 1620, 1050 + 0.397 * 11940},       {0, true, 1620, 1050 + 0.3 * 11940},
      {1, false, 1620, 1050 + 0.11 * 11940},        {2, false, 1620 + 5200, 1050 + 0.11 * 11940},
      {3, true, 1620 + 10400, 1050 + 0.11 * 11940},
  };
  for (const auto& c : cases) {
    const table::CardPlace at =
        table::InfoCardPlace(c.seat, 1500, 750, 15600, 11940, 120, 300, c.small);
    EXPECT_DOUBLE_EQ(at.left, c.left) << c.seat;
    EXPECT_DOUBLE_EQ(at.top, c.top) << c.seat;
  }
  // (seat - 1) x width rounded, then a third with the remainder dropped: 2 x 1001 / 3 = 667.
  EXPECT_DOUBLE_EQ(table::InfoCardPlace(3, 0, 0, 1001, 900, 0, 0, false).left, 667);
}

TEST(MemberTitle, LevelsZeroToSixOnly) {
  EXPECT_EQ(table::MemberTitle(0), "非会员");
  EXPECT_EQ(table::MemberTitle(6), "钻石会员");
  EXPECT_EQ(table::MemberTitle(7), std::nullopt);
  EXPECT_EQ(table::MemberTitle(2.5), std::nullopt);
}

TEST_F(TableWindows, TheCardShowsTheSeatsPlayerOnceUntilHidden) {
  ASSERT_TRUE(SitDown());
  dispatch::PlayerDetail& north = client.dispatch.Detail[2];
  north.sex = 0;
  north.location = "上海";
  north.points = 12.5;
  north.memberLevel = 6;
  north.loginCount = 7;
  north.dropCount = 1;
  north.wins = 30;
  north.losses = 20;
  ui().Nid[2].MouseMove(0, 0, 1, 1);
  ASSERT_TRUE(card().Visible());
  std::vector<std::string> shown;
  for (int k = 0; k < 9; ++k) shown.push_back(card().Inf(k).Caption());
  EXPECT_EQ(shown, (std::vector<std::string>{"北", "女", "上海", "12.5", "钻石会员", "7", "1", "30",
                                             "20"}));
  const double left = card().Form().Left(), top = card().Form().Top();
  // A shown card is not refilled: the avatar of seat 1 changes nothing.
  ui().Tou[1].MouseMove(0, 0, 1, 1);
  EXPECT_EQ(card().Inf(0).Caption(), "北");
  // Hidden, the avatar of seat 2 puts the same card at the same place.
  card().Hide();
  ui().Tou[2].MouseMove(0, 0, 1, 1);
  EXPECT_EQ(card().Form().Left(), left);
  EXPECT_EQ(card().Form().Top(), top);

  // Sex 1 shows 男; a level of 7 leaves the title there was.
  card().Hide();
  client.dispatch.Detail[1].sex = 1;
  client.dispatch.Detail[1].memberLevel = 7;
  ui().Cash[1].MouseMove(0, 0, 1, 1);
  EXPECT_EQ(card().Inf(0).Caption(), "东");
  EXPECT_EQ(card().Inf(1).Caption(), "男");
  EXPECT_EQ(card().Inf(4).Caption(), "钻石会员");

  // The table surface's move hides it; an empty seat shows nothing.
  ui().Pic1.MouseMove(0, 0, 1, 1);
  EXPECT_FALSE(card().Visible());
  client.dispatch.Detail[3].username.clear();
  ui().Level[3].MouseMove(0, 0, 1, 1);
  EXPECT_FALSE(card().Visible());
}

TEST_F(TableWindows, TheWealthBadgeNamesItsMultiplier) {
  ASSERT_TRUE(SitDown());
  ui().lbwealth.SetCaption("10");
  ui().Imgwealth.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(ui().lbwealth.ToolTipText(), "");  // no multiplier at this table
  client.dispatch.isWealthMutiple = 10;
  ui().lbwealth.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(ui().lbwealth.ToolTipText(), "财富加倍 ×10");
  EXPECT_EQ(ui().Imgwealth.ToolTipText(), "财富加倍 ×10");
}

class RulesWindowTest : public TableWindows {
 protected:
  RulesWindowTest() : folder(TestDataFolder()) {}
  std::string folder;
};

TEST_F(RulesWindowTest, ReadsRuleIniOnceAndTogglesOverTheTable) {
  ASSERT_TRUE(SitDown());
  std::ofstream(std::filesystem::path(folder) / "rule.ini", std::ios::binary)
      << uikit::ToGbk("一、四人两副牌。\r\n二、红桃级牌为百搭。");
  table::RulesWindow rules(form(), folder);
  rules.Toggle();
  platform::Form& w = rules.Form();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "规则");
  EXPECT_EQ(rules.Label2().Caption(), "一、四人两副牌。\r\n二、红桃级牌为百搭。");
  EXPECT_NEAR(w.Left() + w.Width() / 2, form().Left() + form().Width() / 2, 1);
  // Read once: a changed file shows after the next start.
  std::ofstream(std::filesystem::path(folder) / "rule.ini", std::ios::binary) << "x";
  rules.Toggle();
  EXPECT_FALSE(w.Visible());
  w.Move(100, 200);
  rules.Toggle();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(rules.Label2().Caption(), "一、四人两副牌。\r\n二、红桃级牌为百搭。");
  EXPECT_EQ(w.Left(), 100);  // the position it had

  // The close button: its hover picture once, the normal one back over the window.
  platform::Image& close = rules.Image_Close();
  EXPECT_TRUE(Shows(close, 918));
  close.MouseMove(0, 0, 1, 1);
  close.MouseMove(0, 0, 2, 2);
  EXPECT_EQ(close.Tag(), "1");
  EXPECT_TRUE(Shows(close, 919));
  w.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(close.Tag(), "0");
  EXPECT_TRUE(Shows(close, 918));
  close.Click();
  EXPECT_FALSE(w.Visible());
}

TEST_F(RulesWindowTest, WithoutRuleIniTheTextAreaIsEmpty) {
  table::RulesWindow rules(form(), folder);
  rules.Toggle();
  EXPECT_TRUE(rules.Form().Visible());
  EXPECT_EQ(rules.Label2().Caption(), "");
}

TEST(DialectTip, HidesWhenTouched) {
  int16_t lastHoverDialect = 4;
  table::DialectTip tip(lastHoverDialect);
  platform::Form& f = tip.Form();
  EXPECT_EQ(f.Width(), 1725);
  EXPECT_EQ(f.Height(), 390);
  f.Show();
  f.MouseMove(0, 0, 1, 1);
  EXPECT_FALSE(tip.Visible());
  EXPECT_EQ(lastHoverDialect, -1);
}

}  // namespace
}  // namespace app::testing
