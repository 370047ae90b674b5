#pragma once
// Runs the transport's clock timers (the main loop and the keep-alive) from the Qt event loop.
#include <QTimer>

#include "session/transport.h"

namespace session {

class LoopDriver {
 public:
  // pollMs: how often the timers are looked at; well under the 50 ms tick.
  explicit LoopDriver(Transport& transport, int pollMs = 10);

 private:
  QTimer timer_;
};

}  // namespace session
