/*
 * Each timer timeout polls the transport by reference, so the transport must outlive this driver.
 */
#include "session/loop_driver_qt.h"

namespace session {

LoopDriver::LoopDriver(Transport& transport, int pollMs) {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [&transport] { transport.Poll(); });
  timer_.start(pollMs);
}

}  // namespace session
