// The scripted test server, driven by a plain socket.
#include <gtest/gtest.h>

#include "session/records.h"
#include "tests/session/net_helpers.h"
#include "tests/session/record_bytes.h"
#include "tools/server/script_server.h"

namespace session::testing {
namespace {

using server::ParseScript;
using server::Step;

TEST(ServerScript, ParsesEachKindOfStep) {
  const auto s = ParseScript(R"(
    # comment line
    login accept turn=12
    login refuse 3
    relogin refuse
    seat
    expect 24 6=0x02   # trailing comment
    send 23 15=1 259=0xff
    wait 500
    drop
    echo
  )");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.steps.size(), 9u);
  EXPECT_EQ(s.steps[0].kind, Step::Kind::kLogin);
  EXPECT_EQ(s.steps[0].result, 1);
  EXPECT_EQ(s.steps[0].turnSeconds, 12);
  EXPECT_EQ(s.steps[1].result, 3);
  EXPECT_EQ(s.steps[2].kind, Step::Kind::kRelogin);
  EXPECT_EQ(s.steps[2].result, 0);
  EXPECT_EQ(s.steps[4].cmd, 24);
  EXPECT_EQ(s.steps[4].bytes, (std::vector<std::pair<size_t, uint8_t>>{{6, 2}}));
  EXPECT_EQ(s.steps[5].bytes, (std::vector<std::pair<size_t, uint8_t>>{{15, 1}, {259, 255}}));
  EXPECT_EQ(s.steps[6].ms, 500u);
  EXPECT_EQ(s.steps[8].kind, Step::Kind::kEcho);
}

TEST(ServerScript, MultiByteValuesLittleEndianAndGbkText) {
  const auto s = ParseScript("send 72 16=u32:513 25=u16:0x1234 31=text:报名成功 268=u32:1\n");
  ASSERT_EQ(s.error, "");
  Record r{};
  for (const auto& [offset, value] : s.steps.at(0).bytes) r[offset] = value;
  EXPECT_EQ(Dump(r), Dump(Golden({{16, "01020000"},
                                  {25, "3412"},
                                  {31, "b1a8c3fbb3c9b9a6"},
                                  {268, "01000000"}})));
}

TEST(ServerScript, RejectsBadLinesNamingThem) {
  for (const char* bad : {"login maybe", "send", "send 300", "expect 24 272=1", "expect 24 6=256",
                          "expect 24 6", "wait soon", "seat 4", "dance", "send 72 269=u32:1",
                          "send 72 16=u16:65536", "send 72 16=u32:x", "send 72 16=text:"}) {
    const auto s = ParseScript(std::string("seat\n") + bad + "\n");
    EXPECT_EQ(s.error, std::string("line 2: ") + bad);
    EXPECT_TRUE(s.steps.empty());
  }
}

class ServerTest : public ::testing::Test {
 protected:
  void Start(const char* script) {
    srv = std::make_unique<server::ScriptServer>(clock, ParseScript(script).steps);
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
  static Record Cmd(uint8_t cmd) {
    Record r{};
    r[kCmdOffset] = cmd;
    return r;
  }

  platform::FakeClock clock;
  std::unique_ptr<server::ScriptServer> srv;
  std::unique_ptr<QTcpSocket> client;
};

TEST_F(ServerTest, AcceptsTheLoginAndSeatsFourPlayers) {
  Start("login accept\nseat\n");
  Send(*BuildLoginMsg("abc", "key"));
  const auto got = Read(5);
  EXPECT_EQ(Dump(got[0]), Dump(Golden({{2, "0012"}, {11, "14"}, {15, "01"}, {260, "5aa5"}})));
  const uint8_t described[] = {1, 2, 4, 8};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(got[1 + i][kCmdOffset], 20);
    EXPECT_EQ(got[1 + i][6], 1);  // the client's seat
    EXPECT_EQ(got[1 + i][226], described[i]);
  }
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&got[1][168])), "abc");
  EXPECT_TRUE(srv->Finished());
  EXPECT_FALSE(srv->Failed());
}

TEST_F(ServerTest, RefusesTheLoginWithTheScriptedCode) {
  Start("login refuse 2\n");
  Send(*BuildLoginMsg("abc", "key"));
  EXPECT_EQ(Read(1)[0][15], 2);
}

TEST_F(ServerTest, KeepAlivesAreSkippedUnlessExpected) {
  Start("expect 40\nexpect 24\nsend 41\n");
  Send(Cmd(24));
  Send(Cmd(40));
  Send(Cmd(24));
  EXPECT_EQ(Read(1)[0][kCmdOffset], 41);
  EXPECT_EQ(srv->Received().size(), 3u);
}

TEST_F(ServerTest, UnexpectedRecordFailsTheScenario) {
  Start("expect 18 14=1\nsend 41\n");
  Send(Cmd(18));
  ASSERT_TRUE(PumpUntil([&] { return srv->Failed(); }));
  EXPECT_EQ(srv->Failure(), "command 18: byte 14 is 0, expected 1");
  Send(Cmd(7));
  PumpReady();
  EXPECT_EQ(client->bytesAvailable(), 0);
}

TEST_F(ServerTest, WaitsOnTheClockAndDropsTheConnection) {
  Start("wait 1000\nsend 41\ndrop\nrelogin accept\n");
  PumpReady();
  srv->Poll();
  clock.Advance(999);
  srv->Poll();
  PumpReady();
  EXPECT_EQ(client->bytesAvailable(), 0);
  clock.Advance(1);
  srv->Poll();
  EXPECT_EQ(Read(1)[0][kCmdOffset], 41);
  ASSERT_TRUE(PumpUntil([&] { return client->state() == QAbstractSocket::UnconnectedState; }));

  // The reconnection is a new connection; the script goes on there.
  Connect();
  Record relogin = *BuildLoginMsg("abc", "key");
  MakeReloginMsg(relogin, {0x5A, 0xA5}, 384);
  Send(relogin);
  const Record reply = Read(1)[0];
  EXPECT_EQ(reply[kCmdOffset], 29);
  EXPECT_EQ(reply[15], 1);
}

}  // namespace
}  // namespace session::testing
