#pragma once
// WebBrowser: a web panel placed like any other control (Left, Top, Width, Height, Visible,
// ZOrder). Navigate loads an http or https address. Every navigation ends with
// DocumentComplete; one that fails (a network error, an HTTP status of 400 or more, an address
// of another scheme, no web engine) raises NavigateError just before it. Both come from the
// event loop, never from inside Navigate, so the caller can place and show the panel after
// asking for the page. The engine shows no context menu, opens no windows and downloads
// nothing.
#include <functional>
#include <memory>
#include <string>

#include "platform/forms_control.h"
#include "platform/web.h"

namespace platform {

// Makes the engine that shows its pages over host, the panel.
using WebPageFactory = std::function<std::unique_ptr<WebPage>(QWidget& host)>;

// An engine for where none can run: every navigation fails with kNavigateFailed.
std::unique_ptr<WebPage> MakeNoEnginePage(QWidget& host);

class WebBrowser : public Control {
 public:
  // An empty factory gives the panel MakeNoEnginePage.
  explicit WebBrowser(Container& parent, const WebPageFactory& factory = {});
  ~WebBrowser() override;

  void Navigate(const std::string& url);
  WebPage& Page() { return *page_; }

  std::function<void(const std::string& url)> DocumentComplete;
  std::function<void(const std::string& url, int statusCode)> NavigateError;

 private:
  void Finished(const std::string& url, int status);
  std::unique_ptr<WebPage> page_;
};

}  // namespace platform
