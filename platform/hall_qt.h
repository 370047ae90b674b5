#pragma once
// The real hall link over the per-user local sockets of platform/hall_socket.h. The hall's
// messages arrive on a connection the client keeps open to the hall, watched by the event loop.
#include <QSocketNotifier>
#include <memory>

#include "platform/hall.h"

namespace platform {

class QtHallLink : public HallLink {
 public:
  // answerTimeoutMs bounds every wait for the hall's answer, so a hung hall cannot hang us.
  explicit QtHallLink(std::string dir = DefaultHallDirectory(), int answerTimeoutMs = 5000);
  ~QtHallLink() override;

  bool Find(const std::string& caption) override;
  bool Restore(const std::string& caption) override;
  bool Minimize(const std::string& caption) override;
  bool Post(const std::string& caption, int32_t msg) override;
  bool Listen(const std::string& caption, std::function<void(const HallFrame&)> onMessage) override;
  void StopListening() override;

 private:
  // Sends one frame on a fresh connection and waits, at most answerTimeoutMs, for the hall to
  // echo it. True when a hall with this caption took the frame.
  bool Ask(const std::string& caption, const HallFrame& frame);
  void OnReadable();

  std::string dir_;
  int answerTimeoutMs_;
  int listenFd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::string pending_;
  std::function<void(const HallFrame&)> onMessage_;
};

}  // namespace platform
