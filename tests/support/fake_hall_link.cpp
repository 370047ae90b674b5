/*
 * Answers the hall calls from the `present` flag and logs each one before looking at it, so failed
 * attempts show in `calls` too.
 */
#include "tests/support/fake_hall_link.h"

namespace platform {

bool FakeHallLink::Find(const std::string&) {
  calls.push_back("find");
  return present;
}

bool FakeHallLink::Restore(const std::string&) {
  calls.push_back("restore");
  if (present && restoreWindow) restoreWindow();
  return present;
}

bool FakeHallLink::Minimize(const std::string&) {
  calls.push_back("minimise");
  if (present && minimiseWindow) minimiseWindow();
  return present;
}

bool FakeHallLink::Post(const std::string&, int32_t msg) {
  calls.push_back("post " + std::to_string(msg));
  // An absent hall leaves the message in `calls` but not in `posted`.
  if (!present) return false;
  posted.push_back(msg);
  return true;
}

// Succeeds even when `present` is false. A second call replaces the earlier listener.
bool FakeHallLink::Listen(const std::string& caption,
                          std::function<void(const HallFrame&)> onMessage) {
  calls.push_back("listen");
  listenCaption = caption;
  listener = std::move(onMessage);
  return true;
}

void FakeHallLink::StopListening() {
  calls.push_back("stop");
  listener = nullptr;
}

void FakeHallLink::Deliver(int32_t msg) {
  // Before `Listen` and after `StopListening` the message is dropped silently.
  if (listener) listener(HallFrame{msg, 0, 0});
}

}  // namespace platform
