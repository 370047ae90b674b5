// The web panel control on a fake engine, and the panel for where no engine runs.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/forms.h"
#include "platform/forms_web_browser.h"
#include "platform/web_module.h"
#include "tests/support/fake_library.h"
#include "tests/support/fake_web_page.h"

namespace {

using platform::FakeWebPage;
using platform::WebBrowser;

// MakePanel writes both notices of a panel into the one events_ list, so a test can check their
// order as well as their text. SetUp's panel_ runs on the fake page, while other tests call
// MakePanel again with an empty or module factory and read the same list.
class WebPanel : public testing::Test {
 protected:
  void SetUp() override {
    form_.SetScaleMode(platform::ScaleMode::Pixels);
    panel_ = MakePanel([this](QWidget&) {
      auto page = std::make_unique<FakeWebPage>();
      // The panel takes ownership of the page, so this raw pointer holds only while panel_ lives.
      // Tests read page_ before their first Navigate, so they rely on the factory having run by
      // the end of SetUp.
      page_ = page.get();
      return page;
    });
  }
  std::unique_ptr<WebBrowser> MakePanel(const platform::WebPageFactory& factory) {
    auto panel = std::make_unique<WebBrowser>(form_, factory);
    panel->DocumentComplete = [this](const std::string& url) {
      events_.push_back("complete " + url);
    };
    panel->NavigateError = [this](const std::string& url, int status) {
      events_.push_back("error " + std::to_string(status) + " " + url);
    };
    return panel;
  }
  static void Pump() {
    // Several passes, so that an event posted while another is being handled is delivered too.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  platform::Form form_;
  FakeWebPage* page_ = nullptr;
  // Declared after form_, so it is destroyed first and the form it was built on outlives it.
  std::unique_ptr<WebBrowser> panel_;
  std::vector<std::string> events_;
};

TEST_F(WebPanel, EveryNavigationEndsWithDocumentCompleteAFailedOneAfterNavigateError) {
  const std::string url = "http://127.0.0.1/ad.html";
  const struct {
    int status;
    std::vector<std::string> events;
  } cases[] = {
      {0, {"complete " + url}},
      {404, {"error 404 " + url, "complete " + url}},
      {-102, {"error -102 " + url, "complete " + url}},
  };
  for (const auto& c : cases) {
    events_.clear();
    page_->navigated.clear();
    panel_->Navigate(url);
    Pump();
    // The fake finishes when the test calls Finish, so pumping alone must raise nothing.
    EXPECT_TRUE(events_.empty()) << "the engine has not finished yet";
    EXPECT_EQ(page_->navigated, std::vector<std::string>{url});
    page_->Finish(c.status);
    EXPECT_EQ(events_, c.events) << c.status;
  }
}

TEST_F(WebPanel, OtherAddressesNeverReachTheEngineAndEndAsFailures) {
  for (const std::string url :
       {"javascript:alert(1)", "file:///etc/passwd", "about:blank", "", "/ad.html"}) {
    events_.clear();
    panel_->Navigate(url);
    // The failure must arrive from the event loop: a caller still inside Navigate must not be
    // re-entered by its own handlers.
    EXPECT_TRUE(events_.empty()) << "not from inside Navigate: " << url;
    Pump();
    EXPECT_EQ(events_, (std::vector<std::string>{"error -301 " + url, "complete " + url}));
  }
  EXPECT_TRUE(page_->navigated.empty());
}

TEST_F(WebPanel, WithoutAnEngineEveryNavigationFails) {
  // An empty factory stands for a place without an engine; the failure is again delivered by the
  // pump, not by Navigate.
  std::unique_ptr<WebBrowser> panel = MakePanel({});
  const std::string url = "http://127.0.0.1/ad.html.gamead";
  panel->Navigate(url);
  EXPECT_TRUE(events_.empty());
  Pump();
  EXPECT_EQ(events_, (std::vector<std::string>{"error -2 " + url, "complete " + url}));
}

// These tests run on the offscreen platform, where the engine's module is never loaded.
TEST_F(WebPanel, WhereNothingShowsTheEngineModuleStaysUnloaded) {
  platform::FakeLibraryLoader loader;
  // The module is there to be opened, so zero opens below shows that the loader was not asked,
  // rather than that loading failed.
  loader.libraries["/p/module.so"] = {{platform::kWebModuleEntry, nullptr}};
  std::unique_ptr<WebBrowser> panel = MakePanel(platform::WebModulePages(loader, "/p/module.so"));
  const std::string url = "http://127.0.0.1/ad.html";
  panel->Navigate(url);
  Pump();
  EXPECT_EQ(events_, (std::vector<std::string>{"error -2 " + url, "complete " + url}));
  EXPECT_EQ(loader.opens, 0);
}

TEST_F(WebPanel, ClosedPanelRaisesNothingMore) {
  // Both navigations end in failures that wait for the event loop. Destroying the panels before
  // the pump checks that those pending notices go with them.
  std::unique_ptr<WebBrowser> noEngine = MakePanel({});
  noEngine->Navigate("http://127.0.0.1/");
  panel_->Navigate("javascript:void(0)");
  noEngine.reset();
  panel_.reset();
  Pump();
  EXPECT_TRUE(events_.empty());
}

}  // namespace
