// The web panels' engine on the whole client in an X server: no engine process runs until a
// panel is given a page to show; then both panels share one profile and one renderer process.
// The engine cannot be stopped once started, so the whole story is one test in a process of
// its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "platform/web_engine_qt.h"
#include "table/controls.h"
#include "tests/app/client_fixture.h"
#include "tests/session/net_helpers.h"
#include "tests/web/page_view.h"
#include "tools/server/http_responder.h"

namespace app::testing {
namespace {

using session::testing::PumpReady;
using session::testing::PumpUntil;

constexpr int kWaitMs = 30000;

// The engine's helper processes under this process: the ones it starts itself (its zygotes),
// and the ones a zygote forks (the renderers; they keep the zygote's command line).
struct EngineProcesses {
  int started = 0;
  int renderers = 0;
};

EngineProcesses CountEngineProcesses() {
  std::map<pid_t, pid_t> parents;
  std::set<pid_t> engine;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = std::stoi(name);
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');  // the command name may hold spaces
    char state = 0;
    pid_t parent = 0;
    if (close == std::string::npos ||
        std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) != 2) {
      continue;
    }
    parents[pid] = parent;
    std::ifstream cmdline(entry.path() / "cmdline");
    std::string program;
    std::getline(cmdline, program, '\0');
    if (program.ends_with("QtWebEngineProcess")) engine.insert(pid);
  }
  EngineProcesses out;
  for (pid_t pid : engine) {
    const pid_t parent = parents[pid];
    if (parent == getpid()) ++out.started;
    if (engine.contains(parent) && parents[parent] == getpid()) ++out.renderers;
  }
  return out;
}

class EngineStart : public ::testing::Test, public ClientOnFakes {
 protected:
  EngineStart() : ClientOnFakes(TestDataFolder(), kProgramFolder, nullptr, platform::MakeWebPage) {}

  table::MainForm& form() { return *client.mainForm; }

  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  // The engine views in the two panels, the advertisement's first.
  std::vector<QWebEngineView*> Views() {
    std::vector<QWebEngineView*> views;
    for (platform::WebBrowser* panel : {&ui().WebBrowser1, &ui().WebBrowser2}) {
      if (auto* view = platform::testing::ViewOver(*panel->Widget())) views.push_back(view);
    }
    return views;
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(responder_.Port()) + path;
  }
  // A table start that raises the seat-shuffle screen at once.
  void RaiseShuffleScreen() { Dispatch(Tagged(dispatch::WriteSeatState({0, 0, 1, true, 0}))); }

  server::HttpResponder responder_;
};

TEST_F(EngineStart, NoEngineUntilAPageThenOneProfileAndOneRenderer) {
  adPageUrl.clear();
  ASSERT_TRUE(SitDown());
  form().Show();
  RaiseShuffleScreen();
  session::Record countdown = Command(dispatch::kCmdTableAnim);
  countdown[9] = 2;
  Dispatch(countdown);
  clock.Advance(5000);
  PumpReady();
  EXPECT_TRUE(client.table.shuffleShown);
  EXPECT_TRUE(Views().empty());
  EXPECT_EQ(CountEngineProcesses().started, 0);

  // The first advertisement starts the engine; the shuffle page beside it comes next.
  std::ofstream(client.dataDir + "/page.html") << "<html><body>page</body></html>";
  responder_.folder = client.dataDir;
  responder_.Serve({"/ad.html", 200, "page.html"});
  responder_.Serve({"/ad.html.gamead", 200, "page.html"});
  ASSERT_TRUE(responder_.Listen());
  Dispatch(Tagged(dispatch::WriteLoginReply({15, 1, Url("/ad.html")})));
  RaiseShuffleScreen();
  const std::vector<QWebEngineView*> views = Views();
  ASSERT_EQ(views.size(), 2);
  int loaded = 0;
  for (QWebEngineView* view : views) {
    QObject::connect(view->page(), &QWebEnginePage::loadFinished, [&](bool ok) { loaded += ok; });
  }
  ASSERT_TRUE(PumpUntil([&] { return loaded == 2; }, kWaitMs));
  EXPECT_EQ(responder_.Requests("/ad.html"), 1);
  EXPECT_EQ(responder_.Requests("/ad.html.gamead"), 1);
  EXPECT_EQ(views[0]->page()->profile(), views[1]->page()->profile());
  EXPECT_TRUE(views[0]->page()->profile()->isOffTheRecord());
  EXPECT_GT(CountEngineProcesses().started, 0);
  EXPECT_EQ(CountEngineProcesses().renderers, 1);
}

}  // namespace
}  // namespace app::testing

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  // Software rendering: the virtual X server has no GPU.
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  }
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
