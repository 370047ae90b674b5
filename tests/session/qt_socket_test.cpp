#include <gtest/gtest.h>

#include "platform/socket_qt.h"
#include "tests/session/net_helpers.h"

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

}  // namespace
}  // namespace session::testing
