#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/socket_qt.h"
#include "tests/session/net_helpers.h"
#include "tests/support/kept_log.h"

namespace session::testing {
namespace {

class QtSocketTest : public ::testing::Test {
 protected:
  QtSocketTest() {
    listener.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&listener, &QTcpServer::newConnection,
                     [this] { peer = listener.nextPendingConnection(); });
    socket.onDataArrival = [this](size_t) {
      const auto bytes = socket.GetData();
      received.insert(received.end(), bytes.begin(), bytes.end());
    };
    socket.onClose = [this] { ++closeEvents; };
  }
  void ConnectToListener() {
    socket.Connect("127.0.0.1", listener.serverPort());
    ASSERT_TRUE(
        PumpUntil([this] { return peer && socket.State() == platform::Socket::kConnected; }));
  }

  QTcpServer listener;
  QTcpSocket* peer = nullptr;
  platform::QtSocket socket;
  std::vector<uint8_t> received;
  int closeEvents = 0;
};

TEST_F(QtSocketTest, ConnectsSendsAndReceives) {
  EXPECT_EQ(socket.State(), platform::Socket::kClosed);
  ConnectToListener();
  const std::vector<uint8_t> out{1, 2, 3, 0, 255};
  socket.SendData(out);
  ASSERT_TRUE(PumpUntil([this] { return peer->bytesAvailable() >= 5; }));
  const QByteArray got = peer->readAll();
  EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.end()), out);

  peer->write("\x07\x00\x09", 3);
  ASSERT_TRUE(PumpUntil([this] { return received.size() >= 3; }));
  EXPECT_EQ(received, (std::vector<uint8_t>{7, 0, 9}));
}

TEST_F(QtSocketTest, PeerCloseRaisesTheCloseEventOwnCloseDoesNot) {
  ConnectToListener();
  peer->disconnectFromHost();
  ASSERT_TRUE(PumpUntil([this] { return closeEvents == 1; }));
  EXPECT_EQ(socket.State(), platform::Socket::kClosed);

  peer = nullptr;
  ConnectToListener();
  socket.Close();
  PumpReady();
  EXPECT_EQ(closeEvents, 1);
  EXPECT_EQ(socket.State(), platform::Socket::kClosed);
}

// A refused connect ends closed and says so with the close event, once and never from inside
// Connect; a refusal of a connect that another has replaced since is not told.
TEST_F(QtSocketTest, ARefusedConnectionEndsClosedWithTheCloseEvent) {
  const uint16_t port = FreePort();  // nobody listens there
  socket.Connect("127.0.0.1", port);
  EXPECT_NE(socket.State(), platform::Socket::kConnected);
  EXPECT_EQ(closeEvents, 0);
  EXPECT_TRUE(PumpUntil([this] { return closeEvents > 0; }));
  EXPECT_EQ(socket.State(), platform::Socket::kClosed);
  PumpReady();
  EXPECT_EQ(closeEvents, 1);

  socket.Connect("127.0.0.1", port);
  ConnectToListener();
  PumpReady();
  EXPECT_EQ(closeEvents, 1) << "the replaced connect's refusal was told";
  EXPECT_EQ(socket.State(), platform::Socket::kConnected);
}

// The kernel's watch of the link says nothing on a connection: every option is taken, or the cap
// is refused by a kernel before 6.15, as expected. Any other refusal is said once per option,
// however often the watch is set: on a datagram socket every TCP option is refused, the cap as
// unknown, the way an old kernel refuses it.
TEST_F(QtSocketTest, TheLinkWatchSaysEachUnexpectedRefusalOnce) {
  platform::KeptLog log;
  ConnectToListener();
  socket.Close();
  peer = nullptr;
  ConnectToListener();
  EXPECT_EQ(log.lines, std::vector<std::string>{});

  for (int i = 0; i < 2; ++i) {
    const int datagram = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(datagram, 0);
    socket.WatchLink(datagram);
    ::close(datagram);
  }
  ASSERT_EQ(log.lines.size(), 4u);
  const char* refused[] = {"TCP_KEEPIDLE", "TCP_KEEPINTVL", "TCP_KEEPCNT", "TCP_USER_TIMEOUT"};
  for (size_t i = 0; i < std::size(refused); ++i) {
    EXPECT_NE(log.lines[i].find(refused[i]), std::string::npos) << log.lines[i];
  }
}

}  // namespace
}  // namespace session::testing
