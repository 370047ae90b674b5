#pragma once
// The windows of other subsystems that the economy hides; the client binds their owners.
namespace economy {

class EconomyWindows {
 public:
  virtual ~EconomyWindows() = default;
  // The emoticon picker, the rules window, the honour list and the score board hidden.
  virtual void HideWindowsUnderAnnouncement() = 0;
};

}  // namespace economy
