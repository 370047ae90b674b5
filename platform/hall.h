#pragma once
// The client's view of the hall window: find it by caption, restore or minimise it, post it a
// message, and receive the hall's messages. Every call is a fresh lookup by caption.
// QtHallLink (platform/hall_qt.h) is the real one; FakeHallLink records for tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/hall_socket.h"

namespace platform {

class HallLink {
 public:
  virtual ~HallLink() = default;
  // True when a hall with this caption answers.
  virtual bool Find(const std::string& caption) = 0;
  // Asks the hall to restore or minimise itself and waits for its answer; false when no hall
  // with this caption answers.
  virtual bool Restore(const std::string& caption) = 0;
  virtual bool Minimize(const std::string& caption) = 0;
  // Posts a message (wParam = lParam = 0) without waiting; false when there is no such hall.
  virtual bool Post(const std::string& caption, int32_t msg) = 0;
  // From now on the hall's messages reach onMessage, one at a time, on the window thread.
  virtual bool Listen(const std::string& caption,
                      std::function<void(const HallFrame&)> onMessage) = 0;
  virtual void StopListening() = 0;
};

// Records every call; `present` says whether the hall answers.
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
  std::vector<int32_t> posted;     // messages that reached the hall
  std::vector<std::string> calls;  // "find", "restore", "minimise", "post 22", "listen", ...
  std::string listenCaption;
  std::function<void(const HallFrame&)> listener;
};

}  // namespace platform
