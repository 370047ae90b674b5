// The web panel on the real engine, in an X server with software rendering: pages from a
// loopback responder load and show on the screen, failures end in NavigateError then
// DocumentComplete, and only http and https addresses are loaded, also when the page itself
// asks for another; no pop-up and no download gets through.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWindow>
#include <filesystem>
#include <fstream>

#include "platform/forms.h"
#include "platform/forms_web_browser.h"
#include "platform/web_engine_qt.h"
#include "table/controls.h"
#include "table/main_form.h"
#include "table/web_panels.h"
#include "tests/session/net_helpers.h"
#include "tests/web/page_view.h"
#include "tools/server/http_responder.h"

namespace {

using platform::Form;
using platform::WebBrowser;
using platform::testing::ViewOver;
using session::testing::PumpUntil;

constexpr int kWaitMs = 30000;
// The test pages' background, looked for in a grab of the screen.
constexpr QRgb kPageColour = qRgb(0x20, 0xC0, 0x60);
constexpr char kPageStyle[] = "margin:0;background:#20c060";

class WebEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("LUODUI_TEST_TMP");
    folder_ = std::filesystem::path(tmp ? tmp : "/tmp") / "web_engine";
    std::filesystem::create_directories(folder_);
    Page("page.html", "panel");
    Page("next.html", "next");
    Write("file.bin", std::string(5000, 'x'));
    responder_.folder = folder_.string();
    ASSERT_TRUE(responder_.Listen());
    for (const char* name : {"/page.html", "/next.html", "/file.bin"}) {
      responder_.Serve({name, 200, name + 1});
    }
    responder_.Serve({"/popup.html", 200, "page.html"});
    responder_.Serve({"/missing.html", 404, {}});

    form_.SetScaleMode(platform::ScaleMode::Pixels);
    form_.Move(0, 0, 400 * 15, 300 * 15);
    panel_ = std::make_unique<WebBrowser>(form_, platform::MakeWebPage);
    panel_->Move(0, 0, 300, 200);
    panel_->DocumentComplete = [this](const std::string& url) {
      events_.push_back("complete " + url);
    };
    panel_->NavigateError = [this](const std::string& url, int status) {
      events_.push_back("error " + std::to_string(status) + " " + url);
    };
    form_.Show();
  }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  void Page(const std::string& name, const std::string& body) {
    Write(name, std::string("<html><body style='") + kPageStyle + "'>" + body + "</body></html>");
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(responder_.Port()) + path;
  }
  bool WaitEvents(size_t n) {
    return PumpUntil([&] { return events_.size() >= n; }, kWaitMs);
  }
  // Loads a page and waits until it is on the screen, so that it takes clicks.
  void Load(const std::string& path) {
    const size_t before = events_.size();
    // A navigation the engine is still ending (one refused, or turned into a download) would
    // abort this one, which then never reports its end.
    if (ViewOver(*panel_->Widget())) {
      ASSERT_TRUE(PumpUntil([&] { return !EnginePage()->isLoading(); }, kWaitMs));
    }
    panel_->Navigate(Url(path));
    ASSERT_TRUE(WaitEvents(before + 1));
    ASSERT_EQ(events_.back(), "complete " + Url(path));
    ASSERT_TRUE(WaitShown());
  }
  bool WaitShown() {
    const QPoint centre = panel_->Widget()->mapToGlobal(QPoint(150, 100));
    return PumpUntil(
        [&] {
          grab_ = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
          return grab_.pixel(centre) == kPageColour;
        },
        kWaitMs);
  }
  QWebEnginePage* EnginePage() { return ViewOver(*panel_->Widget())->page(); }
  // Clicks until done() holds: the engine drops a click now and then, however long the page
  // has been on the screen, and a lost click does nothing.
  bool ClickUntil(QPoint at, const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      QTest::mouseClick(ViewOver(*panel_->Widget())->focusProxy(), Qt::LeftButton, {}, at);
      if (PumpUntil(done, 3000)) return true;
    }
    return false;
  }

  std::filesystem::path folder_;
  server::HttpResponder responder_;
  Form form_;
  std::unique_ptr<WebBrowser> panel_;
  std::vector<std::string> events_;
  QImage grab_;
};

TEST_F(WebEngine, PageLoadsAndShowsOnTheScreen) {
  panel_->Navigate(Url("/page.html"));
  EXPECT_TRUE(events_.empty());  // never from inside Navigate
  ASSERT_TRUE(WaitEvents(1));
  EXPECT_EQ(events_, std::vector<std::string>{"complete " + Url("/page.html")});
  EXPECT_EQ(responder_.Requests("/page.html"), 1);
  EXPECT_TRUE(WaitShown()) << "grab saved as " << (folder_ / "grab.png").string()
                           << (grab_.save((folder_ / "grab.png").c_str()) ? "" : " (failed)");
}

// The table loads its pages into hidden or parked panels and shows them once complete.
TEST_F(WebEngine, HiddenPanelLoadsToo) {
  panel_->SetVisible(false);
  panel_->Navigate(Url("/page.html"));
  ASSERT_TRUE(WaitEvents(1));
  EXPECT_EQ(events_, std::vector<std::string>{"complete " + Url("/page.html")});
  panel_->SetVisible(true);
  EXPECT_TRUE(WaitShown());
}

TEST_F(WebEngine, FailedLoadsRaiseNavigateErrorThenDocumentComplete) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(session::testing::FreePort());
  const struct {
    std::string url;
    int status;
  } cases[] = {{Url("/missing.html"), 404}, {refused + "/", -102}};
  for (const auto& c : cases) {
    events_.clear();
    panel_->Navigate(c.url);
    ASSERT_TRUE(WaitEvents(2)) << c.url;
    EXPECT_EQ(events_, (std::vector<std::string>{"error " + std::to_string(c.status) + " " + c.url,
                                                 "complete " + c.url}));
  }
}

TEST_F(WebEngine, JavascriptAddressIsNeverRun) {
  Load("/page.html");
  events_.clear();
  const std::string script = "javascript:document.title='ran'";
  panel_->Navigate(script);
  ASSERT_TRUE(WaitEvents(2));
  EXPECT_EQ(events_, (std::vector<std::string>{"error -301 " + script, "complete " + script}));
  // Let a script the engine had been given run, then look.
  Load("/page.html");
  EXPECT_NE(EnginePage()->title(), "ran");
}

// Links the page follows by a click: only http goes through; the rest end like a failed load
// and the page stays.
TEST_F(WebEngine, LinksToOtherSchemesAreRefused) {
  const struct {
    std::string href;
    std::vector<std::string> events;
    std::string pageAfter;
  } cases[] = {
      {"mailto:a@b.c", {"error -301 mailto:a@b.c", "complete mailto:a@b.c"}, "/links.html"},
      {"luodui-test:open",
       {"error -301 luodui-test:open", "complete luodui-test:open"},
       "/links.html"},
      {"ftp://127.0.0.1/x",
       {"error -301 ftp://127.0.0.1/x", "complete ftp://127.0.0.1/x"},
       "/links.html"},
      // about:blank is shown without asking, so it is only reported.
      {"about:blank", {"error -301 about:blank", "complete about:blank"}, ""},
      {Url("/next.html"), {"complete " + Url("/next.html")}, "/next.html"},
  };
  // Each case on a page of its own: a second load of the address already shown may be taken
  // for the page itself and never report its end.
  int n = 0;
  for (const auto& c : cases) {
    const std::string links = "/links" + std::to_string(++n) + ".html";
    Write(links.substr(1), std::string("<html><body style='") + kPageStyle + "'><a href='" +
                               c.href + "' style='display:block;height:300px'>link</a></body></html>");
    responder_.Serve({links, 200, links.substr(1)});
    Load(links);
    events_.clear();
    ASSERT_TRUE(ClickUntil(QPoint(100, 100), [&] { return events_.size() >= c.events.size(); }))
        << c.href;
    EXPECT_EQ(events_, c.events) << c.href;
    if (!c.pageAfter.empty()) {
      const std::string after = c.pageAfter == "/links.html" ? links : c.pageAfter;
      EXPECT_EQ(EnginePage()->url().toString().toStdString(), Url(after)) << c.href;
    }
  }
}

TEST_F(WebEngine, PopUpsAndDownloadsAreRefused) {
  // The pop-up link marks the page when it is clicked, so the test knows the click landed.
  Write("links.html", std::string("<html><body style='") + kPageStyle +
                          "'><a href='/popup.html' target='_blank' onclick=\"document.title="
                          "'clicked'\" style='display:block;height:100px'>popup</a>"
                          "<a href='/file.bin' style='display:block;height:100px'>file</a>"
                          "</body></html>");
  responder_.Serve({"/links.html", 200, "links.html"});
  Load("/links.html");
  ASSERT_TRUE(ClickUntil(QPoint(100, 50), [&] { return EnginePage()->title() == "clicked"; }));
  ASSERT_TRUE(ClickUntil(QPoint(100, 150), [&] { return responder_.Requests("/file.bin") == 1; }));
  // A load after both clicks has let whatever they started run.
  Load("/next.html");
  EXPECT_EQ(responder_.Requests("/popup.html"), 0);
  const std::filesystem::path downloads = EnginePage()->profile()->downloadPath().toStdString();
  EXPECT_FALSE(std::filesystem::exists(downloads / "file.bin"));
}

// The table's advertisement panel on the real engine: parked while it loads, then over the
// corner picture; a failed page keeps it hidden for good.
class WebEngineOnTable : public WebEngine {
 protected:
  WebEngineOnTable() : table_(clock_, state_, cards_, ids_, platform::MakeWebPage) {}
  void SetUp() override {
    WebEngine::SetUp();
    form_.Hide();  // the plain panel's window would cover the table
    table_.Move(0, 0, 640 * 15, 480 * 15);
    table::Ui(table_).Pic1.Move(0, 0, 640 * 15, 480 * 15);
    table::Ui(table_).Bird.Move(200, 150);
    table::Ui(table_).WebBrowser1.Move(0, 0, 200, 150);
    panels_ = std::make_unique<table::WebPanels>(table_, state_);
    // Counts the panel's ends of navigation, each after the table has seen it.
    platform::WebBrowser& panel = table::Ui(table_).WebBrowser1;
    panel.DocumentComplete = [this, complete = panel.DocumentComplete](const std::string& url) {
      complete(url);
      ++completes_;
    };
    table_.Show();
  }
  // Shows the page as the login reply does and waits until the panel and the table are done
  // with it.
  void ShowAd(const std::string& url) {
    const int before = completes_;
    panels_->ShowAdPage(url);
    ASSERT_TRUE(PumpUntil([&] { return completes_ > before; }, kWaitMs)) << url;
  }
  bool OverBird() {
    platform::WebBrowser& panel = table::Ui(table_).WebBrowser1;
    return panel.Visible() && panel.Left() == table::Ui(table_).Bird.Left() &&
           panel.Top() == table::Ui(table_).Bird.Top();
  }

  platform::QtClock clock_;
  table::State state_;
  cards::State cards_;
  uikit::PicIds ids_;
  table::MainForm table_;
  std::unique_ptr<table::WebPanels> panels_;
  int completes_ = 0;
};

TEST_F(WebEngineOnTable, TheAdvertisementCoversTheBirdOnceLoaded) {
  ShowAd(Url("/page.html"));
  ASSERT_TRUE(PumpUntil([&] { return OverBird(); }, kWaitMs));
  const QPoint centre = table::Ui(table_).WebBrowser1.Widget()->mapToGlobal(QPoint(100, 75));
  EXPECT_TRUE(PumpUntil(
      [&] {
        grab_ = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return grab_.pixel(centre) == kPageColour;
      },
      kWaitMs))
      << "grab saved as " << (folder_ / "table_grab.png").string()
      << (grab_.save((folder_ / "table_grab.png").c_str()) ? "" : " (failed)") << " centre "
      << centre.x() << "," << centre.y();
  // The page shows in a window of its own; the table's window stays on the raster path, not
  // composed through textures.
  QWebEngineView* view = ViewOver(*table::Ui(table_).WebBrowser1.Widget());
  EXPECT_NE(view->window(), table_.Widget());
  EXPECT_EQ(table_.Widget()->windowHandle()->surfaceType(), QSurface::RasterSurface);
}

// Bringing the table to the front makes its window system window anew: the table goes on
// painting on the raster path, and the page comes back over the bird.
TEST_F(WebEngineOnTable, ThePageStaysWhenTheTableComesToTheFront) {
  ShowAd(Url("/page.html"));
  ASSERT_TRUE(PumpUntil([&] { return OverBird(); }, kWaitMs));
  table_.BringToFront();
  table_.Widget()->repaint();
  const QPoint centre = table::Ui(table_).WebBrowser1.Widget()->mapToGlobal(QPoint(100, 75));
  EXPECT_TRUE(PumpUntil(
      [&] {
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixel(centre) ==
               kPageColour;
      },
      kWaitMs));
}

TEST_F(WebEngineOnTable, AFailedAdvertisementStaysHiddenForGood) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(session::testing::FreePort());
  for (const std::string& failing :
       {Url("/missing.html"), refused + "/", std::string("javascript:document.title='ran'")}) {
    state_.adNavError = false;
    ShowAd(failing);
    EXPECT_TRUE(state_.adNavError) << failing;
    EXPECT_FALSE(table::Ui(table_).WebBrowser1.Visible()) << failing;
    ShowAd(Url("/page.html"));
    EXPECT_FALSE(OverBird()) << failing;
  }
  QWebEngineView* view = ViewOver(*table::Ui(table_).WebBrowser1.Widget());
  EXPECT_NE(view->page()->title(), "ran");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  // Software rendering: the virtual X server has no GPU.
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  }
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
