#pragma once
// A transport over a real Qt socket, on the fake clock, with a recording hall and hooks.
#include "platform/socket_qt.h"
#include "tests/session/net_helpers.h"
#include "tests/session/transport_fixture.h"
#include "tests/support/clock_driver.h"
#include "tests/support/fake_clock.h"

namespace session::testing {

// Forwards to a Qt socket, noting the clock time of every record sent and the bytes read.
class TimedSocket : public platform::Socket {
 public:
  explicit TimedSocket(platform::Clock& clock) : clock_(clock) {
    qt_.onDataArrival = [this](size_t n) {
      if (onDataArrival) onDataArrival(n);
    };
    qt_.onClose = [this] {
      if (onClose) onClose();
    };
  }
  int State() override { return qt_.State(); }
  void Connect(const std::string& host, uint16_t port) override { qt_.Connect(host, port); }
  void SendData(std::span<const uint8_t> bytes) override {
    if (bytes.size() == kRecordSize) sends.emplace_back(clock_.TickMs(), bytes[kCmdOffset]);
    qt_.SendData(bytes);
  }
  std::vector<uint8_t> GetData() override {
    auto bytes = qt_.GetData();
    bytesRead += bytes.size();
    return bytes;
  }
  void Close() override { qt_.Close(); }

  // (clock ms, command) of each record sent.
  std::vector<std::pair<uint32_t, uint8_t>> sends;
  size_t bytesRead = 0;

 private:
  platform::Clock& clock_;
  platform::QtSocket qt_;
};

class NetTransportTest : public ::testing::Test {
 protected:
  NetTransportTest() {
    others.cards.custom[0].name = "abc";
    others.cards.custom[0].seat = 1;
    // Waits inside the transport let socket events run.
    clock.onPump = [] { QCoreApplication::processEvents(); };
  }

  // One 10 ms step of the fake clock: timers, then the socket events that are ready.
  void Step() {
    clock.Advance(10);
    QCoreApplication::processEvents();
    if (pollServer) pollServer();
  }
  // Passes time on the clock, handling only the socket events that are ready.
  void Advance(uint32_t ms) {
    for (uint32_t i = 0; i < ms / 10; ++i) Step();
  }
  // Steps until done() holds, waiting briefly between steps for I/O from other processes.
  bool DriveUntil(const std::function<bool()>& done, uint32_t maxFakeMs = 60000) {
    return app::testing::RunClockUntil(clock, done, maxFakeMs, [this] {
      Step();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      return true;
    });
  }

  Log log;
  State st;
  platform::FakeClock clock;
  TimedSocket socket{clock};
  OtherStates others;
  RecordingHall hall{log};
  RecordingHooks hooks{log};
  Transport transport{st, socket, clock, others.refs, hall, hooks};
  // Called after each step's events: the in-process server's own poll.
  std::function<void()> pollServer;
  QTimer wake;  // keeps WaitForMoreEvents from blocking for long
  void SetUp() override { wake.start(1); }
};

}  // namespace session::testing
