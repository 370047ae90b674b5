#pragma once
// A browser that records the addresses instead of opening them.
#include <string>
#include <vector>

#include "platform/url_opener.h"

namespace platform {

class FakeUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

}  // namespace platform
