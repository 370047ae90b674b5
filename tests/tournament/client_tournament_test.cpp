// The whole client against the test server: the dispatcher hands the tournament records to the
// tournament, the tournament button opens the list, a click on a row shows its entry, the
// sign-up button's request reaches the server as command 72, and the ranking panel draws the
// ranks the server sends.
#include <filesystem>
#include <fstream>

#include "tests/flow/client_e2e_fixture.h"
#include "tests/tournament/match_fixture.h"
#include "tests/tournament/sort_rows.h"

namespace session_test {
namespace {

using tournament::testing::At;
using tournament::testing::kConfigXml;
using tournament::testing::Md5;

std::string U32(int32_t v) { return "u32:" + std::to_string(v); }

class ClientTournament : public ClientEndToEnd {
 protected:
  ClientTournament() : ClientEndToEnd("client_tournament") {}
  tournament::MatchPanels& panels() { return *client.matchPanels; }
};

TEST_F(ClientTournament, OpenTheListSignUpAndSeeTheRanking) {
  // The configuration is in the data folder already: the announcement reads it in place.
  const std::filesystem::path file = std::filesystem::path(hallDir.toStdString()) / "match";
  std::filesystem::create_directories(file);
  std::ofstream(file / "match.xml", std::ios::binary) << kConfigXml;
  const int32_t start = At(20, 0, 0);
  const std::string session = " 16=u32:101 20=" + U32(start);
  ASSERT_TRUE(StartServerAndHall(
      "login accept\nseat\n"
      "send 80 16=text:" + Md5(kConfigXml) + " 48=text:http://127.0.0.1/cfg/match.xml\n" +
      "send 82 16=1 17=u32:101 21=" + U32(start) + " 25=u32:3600 29=u16:2\n" +
      "send 74 16=0\n"
      "send 81 16=" + U32(At(19, 59, 0)) + "\n" +
      "expect 72 16=u32:101\n"
      "send 72" + session + " 24=1 25=u16:4 31=text:报名成功\n" +
      "send 75" + session + " 24=1 25=text:比赛开始\n" +
      "expect 79 16=u32:101\n"
      "send 79" + session + " 24=u16:1 26=u16:3 28=text:阿强 60=u32:300 " +
      "64=text:玩家 96=u32:290 100=text:阿明 132=u32:100\n"));
  ASSERT_TRUE(Start());

  ASSERT_TRUE(Drive([&] { return panels().ImgShowMatch.Visible(); }));
  panels().ImgShowMatch.ItemSelected();
  ASSERT_TRUE(panels().Pic_matchDetail.Visible());
  EXPECT_EQ(panels().LblMathName[0].Caption(), "摞对快乐赛");
  panels().ImgMatch[0].Click();
  EXPECT_EQ(panels().LblShowInfo[0].Caption(), "20:00:00");
  ASSERT_TRUE(panels().ImgSign.Visible());
  panels().ImgSign.Click();

  // Signed up: the stamp instead of the button; then the session starts.
  ASSERT_TRUE(Drive([&] { return panels().ImgShowSign.Visible(); }));
  const session::Record* signUp = LastReceived(72);
  ASSERT_NE(signUp, nullptr);
  EXPECT_EQ((*signUp)[16], 101);
  ASSERT_TRUE(Drive([&] { return panels().ImgShowSort.Visible(); }));
  panels().ImgShowSort.ItemSelected();
  EXPECT_TRUE(panels().Pic_sortDetail.Visible());
  ASSERT_TRUE(Drive([&] { return srv->Finished() && panels().LblSortInfo[0].Caption() == "2/4"; }));
  EXPECT_EQ(panels().LblSortInfo[2].Caption(), "10");
  const QImage shot = panels().Pic_sortDetail.Widget()->grab().toImage();
  for (auto [d, colour] : {std::pair{0, 0x00E5FFu}, {1, 0x00FF03u}, {2, 0xFFFE00u}}) {
    EXPECT_GT(tournament::testing::PixelsInSortRow(shot, d, colour), 10) << d;
  }
  EXPECT_FALSE(srv->Failed()) << srv->Failure();
}

}  // namespace
}  // namespace session_test
