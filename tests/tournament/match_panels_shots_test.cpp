// Pictures of the open tournament panel and ranking panel on the table at both screen sizes,
// written as PNG files into the test's folder and checked for real drawings: the panel's own
// background at the table's centre, the list's texts and the ranking's colours.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "table/controls.h"
#include "tests/tournament/panels_fixture.h"

namespace tournament {
namespace {

using testing::At;

struct Screen {
  int width, height;
};

class PanelShotsTest : public testing::PanelsFixture,
                       public ::testing::WithParamInterface<Screen> {
 protected:
  // The table surface as drawn, saved under the name.
  QImage Shot(const std::string& name) {
    QCoreApplication::processEvents();
    const QImage shot = table::Ui(form).Pic1.Widget()->grab().toImage();
    const std::string path = folder + "/" + name + "_" + std::to_string(GetParam().width) + ".png";
    EXPECT_TRUE(shot.save(QString::fromStdString(path)));
    std::printf("picture: %s\n", path.c_str());
    return shot;
  }
  // Pixels of a colour inside a part of the panel (panel pixels).
  static int Count(const QImage& shot, const platform::PictureBox& panel, QRect area,
                   QColor colour) {
    int n = 0;
    const QRect in = area.translated(int(panel.Left()), int(panel.Top()));
    for (int y = in.top(); y <= in.bottom(); ++y) {
      for (int x = in.left(); x <= in.right(); ++x) n += shot.pixelColor(x, y) == colour;
    }
    return n;
  }
  static size_t Colours(const QImage& shot, const platform::PictureBox& panel) {
    std::set<QRgb> seen;
    for (int y = 0; y < 400; y += 2) {
      for (int x = 0; x < 620; x += 2) {
        seen.insert(shot.pixel(int(panel.Left()) + x, int(panel.Top()) + y));
      }
    }
    return seen.size();
  }
};

TEST_P(PanelShotsTest, TheOpenTournamentPanelAndTheRankingPanel) {
  ShowTable(GetParam().width, GetParam().height);
  const double left = (GetParam().width - 620) / 2.0, top = (GetParam().height - 400) / 2.0;

  OpenWith(4);
  st.CurMatch[0].Signed = 1;
  st.CurMatch[0].count = 38;
  t.OnChampion({101, At(7, 0, 0), "阿强", "1000金币"});
  t.OnServerTime({At(7, 59, 20)});
  t.PerTick(clock.tickMs, true);
  panels.ImgShowMatch.ItemSelected();
  ASSERT_TRUE(panels.Pic_matchDetail.Visible());
  EXPECT_EQ(panels.Pic_matchDetail.Left(), left);
  EXPECT_EQ(panels.Pic_matchDetail.Top(), top);
  const QImage list = Shot("tournament_panel");
  EXPECT_GT(Colours(list, panels.Pic_matchDetail), 60u);
  EXPECT_GT(Count(list, panels.Pic_matchDetail, QRect(0, 0, 620, 6), QColor(214, 176, 92)), 100);
  EXPECT_GT(Count(list, panels.Pic_matchDetail, QRect(25, 60, 175, 25), QColor(255, 255, 0)), 20);
  EXPECT_GT(Count(list, panels.Pic_matchDetail, QRect(377, 22, 196, 24), QColor(255, 255, 0)), 20);
  EXPECT_GT(Count(list, panels.Pic_matchDetail, QRect(377, 53, 230, 80), QColor(248, 206, 178)),
            20);

  OpenRanked(14);
  t.OnServerTime({At(20, 12, 5)});
  panels.ImgShowSort.ItemSelected();
  ASSERT_TRUE(panels.Pic_sortDetail.Visible());
  // The answer to the panel's request names the player, and the clock's pass runs.
  t.OnRankingPage({101, At(20, 0, 0), 1, {{"p1", 999}, {"p2", 998}, {nickname, 997}, {"p4", 996}}});
  clock.Advance(1000);
  t.PerTick(clock.tickMs, true);
  EXPECT_EQ(panels.LblSortInfo[0].Caption(), "3/0");
  EXPECT_EQ(panels.LblSortInfo[3].Caption(), "还有47分54秒");
  EXPECT_FALSE(panels.Pic_matchDetail.Visible());
  const QImage ranking = Shot("ranking_panel");
  EXPECT_GT(Colours(ranking, panels.Pic_sortDetail), 60u);
  for (QColor colour : {QColor(255, 229, 0), QColor(3, 255, 0), QColor(0, 254, 255),
                        QColor(255, 255, 255)}) {
    EXPECT_GT(Count(ranking, panels.Pic_sortDetail, QRect(25, 68, 300, 300), colour), 10)
        << colour.name().toStdString();
  }
  EXPECT_GT(Count(ranking, panels.Pic_sortDetail, QRect(356, 244, 241, 96), QColor(255, 197, 96)),
            5);
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelShotsTest,
                         ::testing::Values(Screen{1024, 768}, Screen{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace tournament
