#pragma once
// The scripted test server on the fake clock, driven by a plain socket over loopback.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cards/card_code.h"
#include "hand/hand_records.h"
#include "hand/move_records.h"
#include "session/record.h"
#include "tests/session/net_helpers.h"
#include "tests/support/fake_clock.h"
#include "tools/server/script_server.h"

namespace session::testing {

class ServerTest : public ::testing::Test {
 protected:
  void Start(const char* script) {
    srv = std::make_unique<server::ScriptServer>(clock, server::ParseScript(script).steps);
    ASSERT_TRUE(srv->Listen());
    Connect();
  }
  void Connect() {
    client = std::make_unique<QTcpSocket>();
    client->connectToHost(QHostAddress::LocalHost, srv->Port());
    const int before = srv->Connections();
    ASSERT_TRUE(PumpUntil([&] { return srv->Connections() > before; }));
  }
  void Send(Record r) {
    client->write(reinterpret_cast<const char*>(r.data()), kRecordSize);
    client->flush();
  }
  // Reads n records from the server.
  std::vector<Record> Read(size_t n) {
    EXPECT_TRUE(PumpUntil([&] { return client->bytesAvailable() >= qint64(n * kRecordSize); }));
    std::vector<Record> out(n);
    for (Record& r : out) client->read(reinterpret_cast<char*>(r.data()), kRecordSize);
    return out;
  }
  // The whole records that have arrived.
  std::vector<Record> ReadArrived() {
    PumpReady();
    std::vector<Record> out(static_cast<size_t>(client->bytesAvailable()) / kRecordSize);
    for (Record& r : out) client->read(reinterpret_cast<char*>(r.data()), kRecordSize);
    return out;
  }
  // The server's clock moves on in steps, its records arriving.
  void Run(uint32_t ms, uint32_t stepMs = 100) {
    for (uint32_t t = 0; t < ms; t += stepMs) {
      clock.Advance(stepMs);
      srv->Poll();
      PumpReady();
    }
  }
  static Record Cmd(uint8_t cmd) {
    Record r{};
    r[kCmdOffset] = cmd;
    return r;
  }
  // The client's play of cards it was dealt, given by their places in the deal, with a check
  // byte.
  static Record Play(const hand::DealRecord& deal, std::vector<int> places, uint8_t optcheck,
                     cards::PlayType type) {
    hand::PlayRecord p;
    p.seat = 1;
    p.optcheck = optcheck;
    p.status = hand::kPlayStatusPlay;
    p.count = static_cast<uint8_t>(places.size());
    p.type = static_cast<uint8_t>(type);
    for (int i : places) p.ids.push_back(static_cast<uint8_t>(cards::CardId(deal.dealCards[i])));
    return hand::WritePlayRecord(p);
  }

  platform::FakeClock clock;
  std::unique_ptr<server::ScriptServer> srv;
  std::unique_ptr<QTcpSocket> client;
};

}  // namespace session::testing
