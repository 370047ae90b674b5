// Hands at the test server's game with both web panels' pages live, on the engine's module as
// the program loads it, in a virtual X server of its own: once as it gives GL, once without GL
// (web_table_no_gl_tests). The player lets the turns run out, so that the boss key hides the
// table and the hand's end brings it back, its window made anew; the seat-shuffle page rises at
// the ready countdown's end after the first hand and with the start button after the second.
// The table and both pages paint throughout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <fstream>
#include <functional>

#include "platform/web_module.h"
#include "table/controls.h"
#include "tests/app/game_table.h"
#include "tests/session/net_helpers.h"
#include "tools/server/http_responder.h"

namespace app::testing {
namespace {

using session::testing::PumpUntil;

constexpr int kShowMs = 90000;        // real time for a page to load and show, the engine too
constexpr uint32_t kHandMs = 900000;  // fake time for a whole hand
constexpr uint32_t kReadyMs = 60000;  // fake time from a hand's results to the next deal
constexpr uint32_t kStepMs = 50;
constexpr QRgb kAdColour = qRgb(0x20, 0xC0, 0x60);
constexpr QRgb kShuffleColour = qRgb(0xC0, 0x40, 0x80);

platform::QtLibraryLoader moduleLoader;

class PagesOnTheTable : public ::testing::Test, public GameTable {
 protected:
  PagesOnTheTable()
      : GameTable(TestDataFolder(), platform::WebModulePages(moduleLoader, LUODUI_WEB_MODULE)) {}

  void SetUp() override {
    for (const auto& [file, colour] :
         {std::pair{"ad.html", "#20c060"}, {"shuffle.html", "#c04080"}}) {
      std::ofstream(client.dataDir + "/" + file)
          << "<html><body style='margin:0;background:" << colour << "'></body></html>";
    }
    responder_.folder = client.dataDir;
    responder_.Serve({"/ad.html", 200, "ad.html"});
    responder_.Serve({"/ad.html.gamead", 200, "shuffle.html"});
    ASSERT_TRUE(responder_.Listen());
    adPageUrl = "http://127.0.0.1:" + std::to_string(responder_.Port()) + "/ad.html";
  }

  table::TableControls& ui() { return table::Ui(*client.mainForm); }

  // A table start that announces the seat-shuffle screen, or raises it at once.
  void TableStart(bool now) { socket.Deliver(Tagged(dispatch::WriteSeatState({0, 0, 1, now, 0}))); }

  // The fake clock a step on, the game's records both ways, then the window system's events.
  void Step() {
    clock.Advance(kStepMs);
    Exchange();
    QCoreApplication::processEvents();
    hidden_ = hidden_ || client.mainForm->Minimized();
  }
  bool RunUntil(const std::function<bool()>& done, uint32_t maxMs) {
    for (uint32_t ran = 0; !done(); ran += kStepMs) {
      if (ran > maxMs || Ended()) return false;
      Step();
    }
    return true;
  }
  // The page on the screen over its panel (the fake clock stands still meanwhile).
  bool Shows(platform::WebBrowser& panel, QRgb colour) {
    return PumpUntil(
        [&] {
          if (!panel.Visible()) return false;
          const QPoint centre = panel.Widget()->mapToGlobal(panel.Widget()->rect().center());
          return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixel(centre) == colour;
        },
        kShowMs);
  }
  // A whole hand, the turns left to run out: the boss key hides the table, the hand's end brings
  // it back.
  void PlayHand(int hand) {
    hidden_ = false;
    ASSERT_TRUE(RunUntil([&] { return client.hand.handNo >= hand; }, kHandMs)) << hand;
    EXPECT_TRUE(hidden_) << hand;
    EXPECT_EQ(client.mainForm->WindowState(), 0) << hand;
  }

  server::HttpResponder responder_;
  bool hidden_ = false;  // the table was minimised since the hand began
};

TEST_F(PagesOnTheTable, TwoHandsWithBothPagesLive) {
  ASSERT_TRUE(SitDown());
  ASSERT_TRUE(Shows(ui().WebBrowser1, kAdColour));
  TableStart(true);
  ASSERT_TRUE(RunUntil([&] { return client.table.shuffleShown; }, 5000));
  ASSERT_TRUE(Shows(ui().WebBrowser2, kShuffleColour));
  NewGame(20261216);

  // The ready countdown runs out: the announced screen rises, the ready goes out, a hand follows.
  PlayHand(1);
  TableStart(false);
  ASSERT_TRUE(RunUntil([&] { return client.table.shuffleShown; }, kReadyMs));
  EXPECT_FALSE(client.hand.InGame);
  EXPECT_TRUE(Shows(ui().WebBrowser2, kShuffleColour));

  // The start button raises it and readies the player long before the countdown would.
  PlayHand(2);
  TableStart(false);
  Step();
  ui().AnNiu[2].Click();
  EXPECT_TRUE(client.table.shuffleShown);
  EXPECT_TRUE(Shows(ui().WebBrowser2, kShuffleColour));
  ASSERT_TRUE(RunUntil([&] { return client.hand.InGame; }, 5000));

  EXPECT_TRUE(Shows(ui().WebBrowser1, kAdColour));
  EXPECT_FALSE(Ended());
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace app::testing

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  // The virtual X server has no GPU: the engine renders in software.
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  }
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
