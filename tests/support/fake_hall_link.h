#pragma once
// A hall link that records every call; `present` says whether the hall answers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/hall.h"

namespace platform {

class FakeHallLink : public HallLink {
 public:
  bool Find(const std::string& caption) override;
  bool Restore(const std::string& caption) override;
  bool Minimize(const std::string& caption) override;
  bool Post(const std::string& caption, int32_t msg) override;
  bool Listen(const std::string& caption, std::function<void(const HallFrame&)> onMessage) override;
  void StopListening() override;

  // Hands a message from the hall to the listener, as the real link would.
  void Deliver(int32_t msg);

  bool present = true;
  // What the hall does to its window when asked to restore or minimise it (a test's window
  // standing for it).
  std::function<void()> restoreWindow;
  std::function<void()> minimiseWindow;
  std::vector<int32_t> posted;     // messages that reached the hall
  std::vector<std::string> calls;  // "find", "restore", "minimise", "post 22", "listen", ...
  std::string listenCaption;
  std::function<void(const HallFrame&)> listener;
};

}  // namespace platform
