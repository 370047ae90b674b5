// The tournament's panels against the test server over loopback: the tournament button opens
// the list, a click on a row shows its entry, the sign-up button's request reaches the server
// as command 72 and its answer stamps the entry, and the ranking button's request brings the
// server's ranks onto the ranking panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tournament/panels_fixture.h"
#include "tests/tournament/server_loop.h"
#include "tests/tournament/sort_rows.h"

namespace tournament {
namespace {

using testing::At;
using testing::kConfigXml;
using testing::Md5;
using testing::U32;

class PanelsEndToEnd : public testing::PanelsFixture {
 protected:
  bool RunUntil(const std::function<bool()>& done) { return loop.RunUntil(t, net, done); }

  testing::ServerLoop loop{clock, folder};
};

TEST_F(PanelsEndToEnd, OpenTheListSignUpAndSeeTheRanking) {
  ShowTable();
  // The configuration is in place already: the announcement reads it without a download.
  const std::filesystem::path path = std::filesystem::path(folder) / "match" / "match.xml";
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << kConfigXml;
  const int32_t start = At(20, 0, 0), later = At(21, 0, 0);
  const std::string session = " 16=u32:101 20=" + U32(start);
  loop.StartGame("send 80 16=text:" + Md5(kConfigXml) + " 48=text:" + kUrl + "\n" +
                 "send 82 16=2 17=u32:101 21=" + U32(start) +
                 " 25=u32:3600 29=u16:2 31=u32:102 35=" + U32(later) +
                 " 39=u32:600 43=u16:1\n"
                 "send 74 16=0\n"
                 "send 81 16=" + U32(At(19, 59, 0)) + "\n" +
                 "expect 72 16=u32:101\n"
                 "send 72" + session + " 24=1 25=u16:1 31=text:报名成功\n" +
                 "send 75" + session + " 24=1 25=text:比赛开始\n" +
                 "expect 79 16=u32:101\n"
                 "send 79" + session + " 24=u16:1 26=u16:3 28=text:阿强 60=u32:300 " +
                 "64=text:小明 96=u32:290 100=text:阿明 132=u32:100\n");

  ASSERT_TRUE(RunUntil([this] { return panels.ImgShowMatch.Visible(); }));
  panels.ImgShowMatch.ItemSelected();
  ASSERT_TRUE(panels.Pic_matchDetail.Visible());
  EXPECT_EQ(panels.LblMathName[0].Caption(), "摞对快乐赛");
  EXPECT_EQ(panels.LblMathName[1].Caption(), "摞对冠军赛");

  panels.LblMathStart[1].Click();
  EXPECT_EQ(panels.LblShowName.Caption(), "摞对冠军赛");
  panels.ImgMatch[0].Click();
  EXPECT_EQ(panels.LblShowName.Caption(), "摞对快乐赛");
  ASSERT_TRUE(panels.ImgSign.Visible());
  panels.ImgSign.Click();
  EXPECT_FALSE(panels.ImgSign.Enabled());
  EXPECT_TRUE(Shows(panels.ImgSign, 942));

  // The server's answer: signed up, the stamp instead of the button.
  ASSERT_TRUE(RunUntil([this] { return panels.ImgShowSign.Visible(); }));
  EXPECT_TRUE(Shows(panels.ImgShowSign, 925));
  EXPECT_FALSE(panels.ImgSign.Visible());
  EXPECT_NE(std::find(notices.log.begin(), notices.log.end(), "报名(20:00:00)：报名成功"),
            notices.log.end());

  // The session starts: the ranking button, whose press asks for the ranking.
  ASSERT_TRUE(RunUntil([this] { return panels.ImgShowSort.Visible(); }));
  panels.ImgShowSort.ItemSelected();
  EXPECT_TRUE(panels.Pic_sortDetail.Visible());
  EXPECT_FALSE(panels.Pic_matchDetail.Visible());
  ASSERT_TRUE(RunUntil([this] { return loop.game->Finished() && st.CurMatch[0].Place == 2; }));
  EXPECT_EQ(panels.LblSortInfo[0].Caption(), "2/1");
  EXPECT_EQ(panels.LblSortInfo[1].Caption(), "290");
  EXPECT_EQ(panels.LblSortInfo[2].Caption(), "10");
  EXPECT_EQ(st.CurMatch[0].ranking,
            (std::vector<NameNum>{{"阿强", 300}, {"小明", 290}, {"阿明", 100}}));
  // The three rows drawn in the first three ranks' colours.
  const QImage shot = panels.Pic_sortDetail.Widget()->grab().toImage();
  for (auto [d, colour] : {std::pair{0, 0x00E5FFu}, {1, 0x00FF03u}, {2, 0xFFFE00u}}) {
    EXPECT_GT(testing::PixelsInSortRow(shot, d, colour), 10) << d;
  }
  EXPECT_FALSE(loop.game->Failed()) << loop.game->Failure();
}

}  // namespace
}  // namespace tournament
