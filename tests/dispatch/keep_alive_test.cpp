// The keep-alive timer as the received records switch it.
#include "dispatch/keep_alive.h"

#include <gtest/gtest.h>

#include "tests/support/fake_clock.h"

namespace dispatch {
namespace {

// Value-initialised, so every byte but the command, 6 and 15 stays 0 and a case depends on nothing
// it doesn't name.
session::Record Rec(uint8_t cmd, uint8_t byte6 = 0, uint8_t byte15 = 0) {
  session::Record r{};
  r[session::kCmdOffset] = cmd;
  r[6] = byte6;
  r[15] = byte15;
  return r;
}

// Seats are single bits in byte 6. The own bit is 4, so 0xF0 | 4 = 0xF4 still names the player,
// while 1 | 8 = 9 lacks that bit and leaves the timer alone. For command 16, byte 15 decides as
// well: 0 and 2 change nothing, 3 and 9 stop the timer.
TEST(KeepAlive, WhatEachRecordDoes) {
  constexpr uint8_t kOwn = 4;
  struct Case {
    const char* what;
    session::Record record;
    bool handDealt;
    KeepAlive change;
  } cases[] = {
      {"login reply, accepted or not", Rec(18, 0, 1), false, KeepAlive::kStart},
      {"refused login", Rec(18, 0, 0), false, KeepAlive::kStart},
      {"player left", Rec(21), true, KeepAlive::kStartIfStopped},
      {"deal for the own seat", Rec(1, kOwn), false, KeepAlive::kStop},
      {"deal for the own seat, high bits set", Rec(1, 0xF0 | kOwn), false, KeepAlive::kStop},
      {"deal for another seat", Rec(1, 2), false, KeepAlive::kLeave},
      {"second deal of a hand", Rec(1, kOwn), true, KeepAlive::kLeave},
      {"table start", Rec(16, kOwn, 0), false, KeepAlive::kLeave},
      {"seat state 1 and 2", Rec(16, kOwn, 2), false, KeepAlive::kLeave},
      {"own coin shortage", Rec(16, kOwn, 3), false, KeepAlive::kStop},
      {"own and another seat short", Rec(16, kOwn | 1, 9), false, KeepAlive::kStop},
      {"another seat's coin shortage", Rec(16, 1 | 8, 3), false, KeepAlive::kLeave},
      {"a play", Rec(6, kOwn), true, KeepAlive::kLeave},
      {"chat", Rec(19), false, KeepAlive::kLeave},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeepAliveAfter(c.record, kOwn, c.handDealt), c.change) << c.what;
  }
}

TEST(KeepAlive, StartSetsFiveSecondsStartIfStoppedKeepsTheCount) {
  platform::FakeClock clock;
  int sent = 0;
  session::State session;
  platform::ClockTimer& timer = session.TimerKeepAlive;
  // An interval other than 5000, so the check after kStart shows that starting sets it.
  timer.SetInterval(1000);
  timer.Bind(clock, [&] { ++sent; });
  ApplyKeepAlive(KeepAlive::kStart, session);
  EXPECT_EQ(timer.Interval(), 5000u);
  clock.Advance(3000);
  // A restart here would move the first send from 5000 ms to 8000 ms, and sent would still be 0
  // after the next 2000.
  ApplyKeepAlive(KeepAlive::kStartIfStopped, session);  // running: the count goes on
  clock.Advance(2000);
  EXPECT_EQ(sent, 1);
  ApplyKeepAlive(KeepAlive::kStop, session);
  clock.Advance(20000);
  EXPECT_EQ(sent, 1);
  // From stopped, a full interval runs again: the second send comes 5000 ms after this call.
  ApplyKeepAlive(KeepAlive::kStartIfStopped, session);
  clock.Advance(5000);
  EXPECT_EQ(sent, 2);
  ApplyKeepAlive(KeepAlive::kLeave, session);
  EXPECT_TRUE(timer.Enabled());
}

}  // namespace
}  // namespace dispatch
