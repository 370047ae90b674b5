#pragma once
// What the economy calls of windows that are not built yet; the client binds stand-ins until
// they land.
#include <string>

namespace economy {

class EconomyWindows {
 public:
  virtual ~EconomyWindows() = default;
  // The emoticon picker, the rules window, the honour list and the score board hidden.
  virtual void HideWindowsUnderAnnouncement() = 0;
  virtual void AddMarquee(const std::string& text) = 0;  // the scrolling text line
};

}  // namespace economy
