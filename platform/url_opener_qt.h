#pragma once
// The user's web browser through the desktop's handler of web addresses.
#include "platform/url_opener.h"

namespace platform {

class QtUrlOpener : public UrlOpener {
 public:
  // The address is taken as it is written (already percent-encoded where needed).
  void Open(const std::string& url) override;
};

}  // namespace platform
