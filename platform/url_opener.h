#pragma once
// Opens an address in the user's web browser. Callers pass only addresses they have checked;
// a browser that does not start goes unnoticed, as there is nothing the caller could do.
#include <string>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
