#pragma once
// An engine for tests: records the addresses and ends navigations when told.
#include <string>
#include <vector>

#include "platform/web.h"

namespace platform {

class FakeWebPage : public WebPage {
 public:
  void Navigate(const std::string& url) override { navigated.push_back(url); }
  // Ends the latest navigation: loaded (0) or failed with that status.
  void Finish(int status = 0);

  std::vector<std::string> navigated;  // every address asked for, in order
};

}  // namespace platform
