#pragma once
// The engine inside a web panel: loads pages and says how each navigation ended. The panel
// control (forms_web_browser.h) turns that into its DocumentComplete and NavigateError events.
#include <functional>
#include <string>

namespace platform {

// Ends of a navigation besides 0 (loaded), the HTTP statuses of 400 and up and the engine's
// negative network codes (-102 connection refused, -105 name not resolved, ...).
constexpr int kNavigateRefused = -301;  // not an http or https address
constexpr int kNavigateFailed = -2;     // failed, no more known (also: no web engine here)

class WebPage {
 public:
  virtual ~WebPage() = default;
  // Starts loading an http or https address; the panel refuses other addresses before.
  virtual void Navigate(const std::string& url) = 0;

  // Raised from the event loop when a navigation has ended: status 0 when the page loaded,
  // else what failed (see above). A navigation the page starts itself to an address of
  // another scheme is refused and ends here with kNavigateRefused.
  std::function<void(const std::string& url, int status)> onFinished;
};

}  // namespace platform
