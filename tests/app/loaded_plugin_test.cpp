// The whole client with the stand-in props plug-in library the project builds, started by the
// hall's plug-in switch: what the table window and the window system's close ask of the plug-in
// reaches the library.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <algorithm>
#include <functional>

#include "platform/library.h"
#include "table/controls.h"
#include "tests/app/client_fixture.h"
#include "tests/support/plugin_log.h"

namespace app::testing {
namespace {

constexpr int kEsc = 27, kF2 = 113, kF5 = 116;
constexpr int kSettingsButton = 3, kScoreButton = 5, kHistoryButton = 6, kExitButton = 8;

// The real loader, made before the client that opens the library with it.
struct RealLoader {
  platform::QtLibraryLoader loader;
};

class LoadedPlugin : public ::testing::Test, RealLoader, public ClientOnFakes {
 protected:
  LoadedPlugin() : ClientOnFakes(TestDataFolder(), LUODUI_PROGRAM_DIR, &loader) {}

  table::MainForm& form() { return *client.mainForm; }

  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  // Seated with the library's plug-in running with chests; its earlier calls read.
  bool SitDownWithPlugin() {
    const bool seated = SitDown(kPluginLine) && client.economy.PropState == 2;
    NewCalls();
    return seated;
  }
  // The calls the library has logged since the last look, one a line.
  std::string NewCalls() {
    const std::string log = StandInPluginLog(LUODUI_PROGRAM_DIR);
    const std::string fresh = log.substr(std::min(seen_, log.size()));
    seen_ = log.size();
    return fresh;
  }

 private:
  size_t seen_ = 0;
};

TEST_F(LoadedPlugin, TheTablesCallsReachItOnlyWhileItRuns) {
  ASSERT_TRUE(SitDownWithPlugin());
  const struct {
    const char* what;
    std::function<void()> act;
    std::string call;
  } cases[] = {
      {"F2 in the chat box", [&] { ui().Chat.KeyDown(kF2, 0); }, "SetKeyDown 113\n"},
      {"F5 on the main window", [&] { form().KeyDown(kF5, 0); }, "SetKeyDown 116\n"},
      {"Esc on the table", [&] { ui().Pic1.KeyDown(kEsc, 0); }, "setbankstate 2\n"},
      {"the settings button", [&] { ui().AnNiu[kSettingsButton].Click(); }, "setbankstate 2\n"},
      {"the score button", [&] { ui().AnNiu[kScoreButton].Click(); }, "setbankstate 2\n"},
      {"the history button", [&] { ui().AnNiu[kHistoryButton].Click(); }, "setbankstate 2\n"},
      {"the exit button", [&] { ui().AnNiu[kExitButton].Click(); }, "setbankstate 2\n"},
      {"the table's move with a seat's video open",
       [&] {
         client.economy.videoSeat = 2;
         ui().Pic1.MouseMove(0, 0, 1, 1);
       },
       "ShowQxVideo 1 0\n"},
  };
  for (bool running : {true, false}) {
    if (!running) {
      client.economyModule->ExitGameDll(0);  // stopped, the library still loaded
      ASSERT_EQ(NewCalls(), "InitExit 0\n");
    }
    for (const auto& c : cases) {
      c.act();
      EXPECT_EQ(NewCalls(), running ? c.call : "") << c.what;
    }
  }
}

// The window system's close (its button, Alt+F4, the session's logout) is the orderly end: sound
// off, the plug-in told and given back, the windows down, and only then the program's end.
TEST_F(LoadedPlugin, ClosingTheWindowEndsTheProgramInOrder) {
  ASSERT_TRUE(SitDownWithPlugin());
  ASSERT_TRUE(form().Visible());
  sound.calls.clear();
  hall.calls.clear();
  std::string pluginAtEnd;
  std::vector<std::string> soundAtEnd, hallAtEnd;
  bool shownAtEnd = true;
  shell.onEnd = [&] {
    pluginAtEnd = NewCalls();
    soundAtEnd = sound.calls;
    hallAtEnd = hall.calls;
    shownAtEnd = form().Visible();
  };
  for (int close = 0; close < 2; ++close) {
    QCloseEvent event;
    QCoreApplication::sendEvent(form().Widget(), &event);
  }
  EXPECT_EQ(shell.ends, 1);
  EXPECT_EQ(hallAtEnd, std::vector<std::string>{"stop"});
  EXPECT_EQ(soundAtEnd, (std::vector<std::string>{"StopMusic", "StopSound"}));
  EXPECT_EQ(pluginAtEnd, "InitExit 1\nPropDllDestroy\n");
  EXPECT_FALSE(shownAtEnd);
  // The second close found the program ended.
  EXPECT_EQ(NewCalls(), "");
  EXPECT_EQ(sound.calls.size(), 2u);
  EXPECT_EQ(client.economy.PropState, 0);
}

}  // namespace
}  // namespace app::testing
