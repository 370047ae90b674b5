#pragma once
// The client's view of the hall window: find it by caption, restore or minimise it, post it a
// message, and receive the hall's messages. Every call is a fresh lookup by caption.
// QtHallLink (platform/hall_qt.h) is the real one.
#include <cstdint>
#include <functional>
#include <string>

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

}  // namespace platform
