#include "platform/qt_clock.h"

#include <QCoreApplication>
#include <QTime>
#include <chrono>
#include <thread>

namespace platform {

uint32_t QtClock::TickMs() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

double QtClock::SecondsOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void QtClock::PumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtClock::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace platform
