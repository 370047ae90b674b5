/*
 * The doubles turn the calls made on them into short strings such as "send 18" or "post 771",
 * appended to one log that the fixture owns and they refer to. A test puts bytes in through
 * Deliver, runs Ticks or moves the clock, then compares the log, whole or filtered by Only. What a
 * string leaves out, such as a record's full bytes, is kept in the doubles' own vectors.
 */
#pragma once
// A transport over a fake socket and a fake clock, with the hall and the other subsystems
// recorded in one log so that tests can check the order of what a tick does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/socket.h"
#include "session/records.h"
#include "session/transport.h"
#include "tests/session/record_bytes.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_socket.h"
#include "tests/support/other_states.h"

namespace session::testing {

using Log = std::vector<std::string>;

class LoggingSocket : public platform::FakeSocket {
 public:
  explicit LoggingSocket(Log& log) : log_(log) {}
  void SendData(std::span<const uint8_t> bytes) override {
    FakeSocket::SendData(bytes);
    // The size alone picks the form: a buffer of record size is logged by its command byte ("send
    // 18"), another by its length, so a four-byte proxy greeting reads "send 4B".
    log_.push_back(bytes.size() == kRecordSize ? "send " + std::to_string(bytes[kCmdOffset])
                                               : "send " + std::to_string(bytes.size()) + "B");
  }

 private:
  Log& log_;
};

class RecordingHall : public HallPort {
 public:
  explicit RecordingHall(Log& log) : log_(log) {}
  void PostHallMessage(int msg) override {
    posts.push_back(msg);
    log_.push_back("post " + std::to_string(msg));
  }
  bool HallWindowPresent() override { return present; }
  void RestoreHallWindow() override { log_.push_back("restore hall"); }

  bool present = true;
  std::vector<int> posts;

 private:
  Log& log_;
};

class RecordingHooks : public Hooks {
 public:
  explicit RecordingHooks(Log& log) : log_(log) {}
  void PerTickWork() override { log_.push_back("per-tick"); }
  void JieMa_Ctrl(Record& message) override {
    // The copy is taken before onDispatch runs, so it holds the record as it was handed over,
    // whatever the callback changes in it.
    dispatched.push_back(message);
    log_.push_back("dispatch " + std::to_string(message[kCmdOffset]));
    if (onDispatch) onDispatch(message);
  }
  // Leaves no log entry, so the log can't show when a tag was kept; only the order among tags is
  // known.
  void KeepSessionTag(const Record& message) override { tags.push_back(message[kTagOffset]); }
  void ChatBlink() override { log_.push_back("blink"); }
  void Countdowns() override { log_.push_back("countdowns"); }
  void PropPollSteps() override { log_.push_back("prop"); }
  void DisplaySteps() override { log_.push_back("display"); }
  void PropRecState(bool connected) override {
    log_.push_back(std::string("rec_state ") + (connected ? "on" : "off"));
  }
  void LoadReconnect() override { log_.push_back("reconnect"); }
  void MinimizeMainWindow() override { log_.push_back("minimize"); }
  void EndProgram() override { log_.push_back("end"); }
  void RestoreHallAndEnd() override {
    // The same entry as the hall's own RestoreHallWindow writes; the "end" behind it tells the two
    // apart.
    log_.push_back("restore hall");
    EndProgram();
  }
  void ShowProxyFailure(const std::string& text) override {
    messages.push_back(text);
    log_.push_back("message " + text);
    // Runs last, so a test can look at the socket's state while the box would be showing, with the
    // text already recorded.
    if (onMessage) onMessage();
  }
  void LoginTimedOut() override {
    ++loginTimeOuts;
    log_.push_back("login timed out");
  }
  void LoginLost(bool told) override {
    ++loginsLost;
    log_.push_back(std::string("login lost") + (told ? ", told" : ""));
  }
  void SetSysmsg0(const std::string& text) override { log_.push_back("sysmsg " + text); }

  std::vector<Record> dispatched;
  std::vector<int> tags;  // the first tag byte of each record as it leaves the ring
  std::vector<std::string> messages;
  int loginTimeOuts = 0;
  int loginsLost = 0;
  std::function<void(Record&)> onDispatch;
  std::function<void()> onMessage;

 private:
  Log& log_;
};

class TransportTest : public ::testing::Test {
 protected:
  TransportTest() {
    others.cards.custom[0].seat = 1;
    others.cards.custom[0].name = "abc";
    others.dispatch.SessionTag = {0x12, 0x34};
  }

  // Only the entries that start with prefix.
  Log Only(const std::string& prefix) const {
    Log out;
    for (const auto& e : log) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test:
      // "send" finds "send 18" and "send 4B".
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    }
    return out;
  }
  static Record Rec(uint8_t cmd, uint8_t tagByte = 0) {
    // Zeroed throughout, so whole records can be compared byte for byte.
    Record r{};
    r[kCmdOffset] = cmd;
    r[kTagOffset] = tagByte;
    return r;
  }
  // A connection that has carried its login: records may go out on it.
  void LoggedInLink(const std::string& host = "h") {
    socket.Connect(host, 1);
    // The flags are set by hand; no login record is sent, so none appears in the log.
    st.loginOut = true;
    st.leaveOut = false;
  }
  void Deliver(const Record& r) { socket.Deliver(r); }
  void Deliver(std::span<const uint8_t> bytes) { socket.Deliver(bytes); }
  // Calls Tick directly and doesn't move the clock itself; a test that needs time to pass advances
  // it separately.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) transport.Tick();
  }

  // The order of these members matters: they are built from top to bottom, so the log exists
  // before the doubles that refer to it, and the transport comes last because it is given all the
  // others.
  Log log;
  State st;
  LoggingSocket socket{log};
  platform::FakeClock clock;
  OtherStates others{st, clock, socket};
  RecordingHall hall{log};
  RecordingHooks hooks{log};
  Transport transport{st, socket, clock, others.refs, hall, hooks};
};

}  // namespace session::testing
