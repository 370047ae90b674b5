// The advertisement panel, the seat-shuffle screen and the 3-2-1 countdown on the whole client,
// with fake web engines and the fake clock.
#include <gtest/gtest.h>

#include "dispatch/records.h"
#include "table/controls.h"
#include "tests/app/client_fixture.h"

namespace app::testing {
namespace {

class WebPanels : public WholeClient {
 protected:
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  // A table start announcing the shuffle screen: the page may show; at once when now is set.
  session::Record TableStart(bool now) {
    return Tagged(dispatch::WriteSeatState({0, 0, 1, now, 0}));
  }
};

TEST_F(WebPanels, TheAdvertisementLoadsUnseenThenCoversTheBird) {
  ASSERT_TRUE(SitDown());
  platform::WebBrowser& panel = ui().WebBrowser1;
  EXPECT_EQ(AdPage().navigated, std::vector<std::string>{"http://ad.example/p"});
  EXPECT_TRUE(panel.Visible());
  // Parked at the screen's width and height, off the table, which is no larger than the screen.
  EXPECT_EQ(panel.Left(), platform::ScreenWidthTwips() / platform::kTwipsPerPixel);
  EXPECT_EQ(panel.Top(), platform::ScreenHeightTwips() / platform::kTwipsPerPixel);
  AdPage().Finish(0);
  EXPECT_TRUE(panel.Visible());
  EXPECT_EQ(panel.Left(), ui().Bird.Left());
  EXPECT_EQ(panel.Top(), ui().Bird.Top());
}

TEST_F(WebPanels, AnAdvertisementThatFailedStaysHiddenForGood) {
  ASSERT_TRUE(SitDown());
  platform::WebBrowser& panel = ui().WebBrowser1;
  AdPage().Finish(404);
  EXPECT_FALSE(panel.Visible());
  EXPECT_TRUE(client.table.adNavError);
  // A later login's page that loads is never shown over the table.
  Dispatch(Tagged(dispatch::WriteLoginReply({15, 1, "http://ad.example/q"})));
  AdPage().Finish(0);
  EXPECT_EQ(panel.Left(), platform::ScreenWidthTwips() / platform::kTwipsPerPixel);
}

TEST_F(WebPanels, TheShuffleScreenCyclesItsCaptionsAndShowsThePageOnceLoaded) {
  ASSERT_TRUE(SitDown());
  ASSERT_TRUE(client.dispatch.g_bTimeLimit);
  Dispatch(TableStart(true));
  const std::vector<std::string> captions = {"正在随机换座中..", "正在随机换座中...",
                                             "正在随机换座中....", "正在随机换座中....."};
  EXPECT_TRUE(ui().ImgShuffle.Visible() && ui().LblShuffle.Visible());
  EXPECT_TRUE(client.table.shuffleShown);
  EXPECT_FALSE(client.table.shufflePending);
  EXPECT_EQ(ShufflePage().navigated, std::vector<std::string>{"http://ad.example/p.gamead"});
  EXPECT_FALSE(ui().WebBrowser2.Visible());
  const struct {
    uint32_t at;
    int caption;
  } steps[] = {{0, 0}, {300, 0}, {600, 1}, {900, 2}, {1200, 3}, {1500, 0}, {1800, 1}};
  uint32_t now = 0;
  for (const auto& s : steps) {
    clock.Advance(s.at - now);
    now = s.at;
    EXPECT_EQ(ui().LblShuffle.Caption(), captions[s.caption]) << s.at;
  }
  ShufflePage().Finish(0);
  EXPECT_TRUE(ui().WebBrowser2.Visible());
  // Placed under the banner, as wide and twice as high.
  EXPECT_EQ(ui().WebBrowser2.Top(), ui().ImgShuffle.Top() + ui().ImgShuffle.Height());
  EXPECT_EQ(ui().WebBrowser2.Height(), 2 * ui().ImgShuffle.Height());

  // A player-info record takes it down.
  Dispatch(Player(kSeats[1], kNames[1], kAccounts[1]));
  EXPECT_FALSE(ui().ImgShuffle.Visible() || ui().LblShuffle.Visible() ||
               ui().WebBrowser2.Visible());
  EXPECT_FALSE(ui().TimerShuffle.Enabled());
  EXPECT_FALSE(client.table.shuffleShown);
}

TEST_F(WebPanels, AShufflePageCompletingAfterTheScreenWentDownStaysHidden) {
  ASSERT_TRUE(SitDown());
  Dispatch(TableStart(true));
  Dispatch(Left("nobody"));  // a player-left record takes the screen down
  ASSERT_FALSE(client.table.shuffleShown);
  ShufflePage().Finish(0);
  EXPECT_FALSE(ui().WebBrowser2.Visible());
}

TEST_F(WebPanels, AFailedShufflePageIsHiddenOnItsCompletion) {
  ASSERT_TRUE(SitDown());
  Dispatch(TableStart(true));
  ShufflePage().Finish(404);
  EXPECT_FALSE(ui().WebBrowser2.Visible());
  EXPECT_TRUE(client.table.shufflePageError);
  EXPECT_TRUE(ui().ImgShuffle.Visible());
}

// A table start without "at once" only announces it: the start button raises it.
TEST_F(WebPanels, AnAnnouncedShuffleRisesWithTheStartButton) {
  ASSERT_TRUE(SitDown());
  Dispatch(TableStart(false));
  EXPECT_TRUE(client.table.shufflePending && client.table.shufflePageOk);
  EXPECT_FALSE(ui().ImgShuffle.Visible());
  EXPECT_TRUE(ShufflePage().navigated.empty());
  client.States().tableSteps.FreeStartButton();
  ui().AnNiu[2].Click();
  EXPECT_TRUE(ui().ImgShuffle.Visible());
  EXPECT_TRUE(client.table.shuffleShown);
  EXPECT_FALSE(client.table.shufflePending);
  EXPECT_EQ(ShufflePage().navigated.size(), 1u);
}

TEST_F(WebPanels, TheCountdownShowsThreeTwoOneThenNothing) {
  ASSERT_TRUE(SitDown());
  session::Record start = Command(dispatch::kCmdTableAnim);
  start[9] = 2;
  Dispatch(start);
  auto shown = [&] {
    std::string digits;
    for (int k = 0; k < 3; ++k) digits += ui().Picture_ani[k].Visible() ? "321"[k] : '.';
    return digits;
  };
  const struct {
    uint32_t after;
    const char* digits;
  } steps[] = {{0, "3.."}, {1499, "3.."}, {1, ".2."}, {1500, "..1"}, {1500, "..."}};
  for (const auto& s : steps) {
    clock.Advance(s.after);
    EXPECT_EQ(shown(), s.digits);
  }
  EXPECT_FALSE(ui().Timer_ani.Enabled());
  EXPECT_FALSE(client.table.aniPlaying);

  // A table start stops it midway.
  Dispatch(start);
  clock.Advance(1500);
  ASSERT_EQ(shown(), ".2.");
  Dispatch(Tagged(dispatch::WriteSeatState({1, 0, 0, false, 0})));
  EXPECT_EQ(shown(), "...");
  EXPECT_FALSE(ui().Timer_ani.Enabled());
  EXPECT_EQ(ui().Timer_ani.Tag(), "0");
  EXPECT_FALSE(client.table.aniPlaying);
  clock.Advance(3000);
  EXPECT_EQ(shown(), "...");
}

// The turn clock's animation loads at the first tick after an accepted login, once.
TEST_F(WebPanels, TheTurnClockLoadsOncePerLogin) {
  ASSERT_TRUE(Start());
  clock.Advance(300);
  EXPECT_FALSE(ui().Timer1.Enabled());
  EXPECT_EQ(ui().Time_Img.FrameCount(), 0);
  const session::Record accepted = Tagged(dispatch::WriteLoginReply({15, 1, ""}));
  Dispatch(accepted);
  EXPECT_TRUE(ui().Timer1.Enabled());
  EXPECT_EQ(ui().Timer1.Interval(), 1);
  Dispatch(accepted);  // already on: the same one tick
  clock.Advance(1);
  EXPECT_FALSE(ui().Timer1.Enabled());
  EXPECT_GT(ui().Time_Img.FrameCount(), 1);
  clock.Advance(1000);
  EXPECT_FALSE(ui().Timer1.Enabled());
}

}  // namespace
}  // namespace app::testing
