#pragma once
// Opens an address in the user's web browser. Callers pass only addresses they have checked;
// a browser that does not start goes unnoticed, as there is nothing the caller could do.
#include <string>
#include <vector>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

// Records the addresses instead of opening them; for tests.
class FakeUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

}  // namespace platform
