// The proxy connection over real sockets: a real SOCKS5 server and a scripted one.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "session/records.h"
#include "tests/session/net_transport_fixture.h"
#include "tools/server/script_server.h"

namespace session::testing {
namespace {

class ProxyNetTest : public NetTransportTest {
 protected:
  void UseProxy(uint16_t port, std::string user, std::string password, uint16_t serverPort) {
    st.cmdLine.ProxyType = 5;
    st.cmdLine.ProxyHost = "127.0.0.1";
    st.cmdLine.ProxyPort = port;
    st.cmdLine.ProxyUser = std::move(user);
    st.cmdLine.ProxyPassword = std::move(password);
    st.cmdLine.ServerIP = "127.0.0.1";
    st.cmdLine.ServerPort = serverPort;
    st.LoginMsg = *BuildLoginMsg("abc", "secret-key");
  }
};

TEST_F(ProxyNetTest, RealSocks5Server) {
  const struct {
    const char* name;
    std::string proxyUser, proxyPassword;  // what the proxy wants
    std::string user, password;            // what the client offers
    const char* failure;                   // nullptr: the login reaches the server
  } cases[] = {
      {"no authentication", "", "", "", "", nullptr},
      {"user and password", "player", "pa55word", "player", "pa55word", nullptr},
      {"wrong password", "player", "pa55word", "player", "guess", "代理服务器用户验证失败！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Socks5Server proxy(c.proxyUser, c.proxyPassword);
    ASSERT_TRUE(proxy.started()) << "microsocks did not start";
    server::ScriptServer srv(clock, server::ParseScript("login accept\n").steps);
    ASSERT_TRUE(srv.Listen());
    pollServer = [&srv] { srv.Poll(); };
    hooks.messages.clear();
    hooks.dispatched.clear();
    hall.posts.clear();
    UseProxy(proxy.port(), c.user, c.password, srv.Port());

    transport.ConnectToSock5Server();
    if (c.failure) {
      ASSERT_TRUE(DriveUntil([&] { return !hooks.messages.empty(); }, 10000));
      EXPECT_EQ(hooks.messages, (std::vector<std::string>{c.failure}));
      EXPECT_EQ(socket.State(), platform::Socket::kClosed);
      EXPECT_EQ(srv.Connections(), 0);
      for (const auto& m : hooks.messages) EXPECT_EQ(m.find(c.password), std::string::npos);
    } else {
      ASSERT_TRUE(DriveUntil([&] { return !hooks.dispatched.empty(); }, 10000));
      EXPECT_TRUE(hooks.messages.empty());
      EXPECT_EQ(hall.posts, (std::vector<int>{771}));
      ASSERT_EQ(srv.Received().size(), 1u);
      EXPECT_EQ(srv.Received()[0], st.LoginMsg);
      EXPECT_EQ(hooks.dispatched[0][kCmdOffset], kCmdLogin);
      EXPECT_EQ(hooks.dispatched[0][15], 1);
    }
    transport.socket().Close();
    pollServer = nullptr;
  }
}

// A SOCKS5 proxy on loopback that answers as the test says.
class ScriptedProxy {
 public:
  ScriptedProxy() {
    listener_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
      conn_ = listener_.nextPendingConnection();
      QObject::connect(conn_, &QTcpSocket::readyRead, [this] {
        const QByteArray b = conn_->readAll();
        received.insert(received.end(), b.begin(), b.end());
      });
    });
  }
  uint16_t port() const { return listener_.serverPort(); }
  void Send(const std::vector<uint8_t>& bytes) {
    conn_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    conn_->flush();
  }
  std::vector<uint8_t> received;

 private:
  QTcpServer listener_;
  QTcpSocket* conn_ = nullptr;
};

class ScriptedProxyTest : public ProxyNetTest {
 protected:
  void SetUp() override {
    ProxyNetTest::SetUp();
    UseProxy(proxy.port(), "us", "pwd", 6000);
    st.cmdLine.ServerIP = "10.0.0.7";
    began = clock.TickMs();
    transport.ConnectToSock5Server();
  }
  // Waits until the proxy holds `total` bytes from the client; returns those past `from`.
  std::vector<uint8_t> Request(size_t from, size_t total) {
    EXPECT_TRUE(DriveUntil([&] { return proxy.received.size() >= total; }, 10000));
    return std::vector<uint8_t>(proxy.received.begin() + static_cast<long>(from),
                                proxy.received.end());
  }
  // Sends each piece on its own and lets the client read it before the next.
  void SendPieces(const std::vector<std::vector<uint8_t>>& pieces) {
    for (const auto& p : pieces) {
      const size_t before = socket.bytesRead;
      proxy.Send(p);
      EXPECT_TRUE(PumpUntil([&] { return socket.bytesRead >= before + p.size(); }));
    }
  }
  // A handshake on a connection of its own (SetUp's at the first call): each reply answers the
  // client's next request. Returns what the proxy has received then.
  size_t Handshake(const std::vector<std::vector<uint8_t>>& replies) {
    if (handshakes_++ > 0) {
      proxy.received.clear();
      began = clock.TickMs();
      transport.ConnectToSock5Server();
    }
    hooks.messages.clear();
    size_t seen = 0;
    for (const auto& reply : replies) {
      EXPECT_TRUE(DriveUntil([&] { return proxy.received.size() > seen; }, 10000));
      seen = proxy.received.size();
      proxy.Send(reply);
    }
    return seen;
  }
  ScriptedProxy proxy;
  uint32_t began = 0;  // when the connection under way began

 private:
  int handshakes_ = 0;
};

TEST_F(ScriptedProxyTest, RepliesSplitAcrossReads) {
  EXPECT_EQ(Request(0, 4), Hex("05 02 00 02"));
  SendPieces({Hex("05"), Hex("02")});
  EXPECT_EQ(Request(4, 12), Hex("01 02 7573 03 707764"));
  SendPieces({Hex("01"), Hex("00")});
  EXPECT_EQ(Request(12, 22), Hex("05 01 00 01 0a000007 1770"));
  const Record first = Golden({{2, "0017"}, {100, "ab"}, {260, "5aa5"}});
  std::vector<uint8_t> tail = Hex("00 01 7f000001 1f90");
  tail.insert(tail.end(), first.begin(), first.begin() + 100);
  SendPieces({Hex("05 00"), tail});
  const auto login = Request(22, 22 + kRecordSize);
  EXPECT_EQ(login, std::vector<uint8_t>(st.LoginMsg.begin(), st.LoginMsg.end()));
  EXPECT_EQ(st.RecvRing.Waiting(), 100u);
  SendPieces({std::vector<uint8_t>(first.begin() + 100, first.end())});
  ASSERT_TRUE(DriveUntil([&] { return !hooks.dispatched.empty(); }, 5000));
  EXPECT_EQ(hooks.dispatched[0], first);
}

TEST_F(ScriptedProxyTest, Refusals) {
  // Each case runs on a fresh proxy connection.
  const struct {
    std::vector<std::vector<uint8_t>> replies;  // one reply per request
    const char* text;
  } cases[] = {
      {{Hex("05 ff")}, "请求代理失败！"},
      {{Hex("05 02"), Hex("01 01")}, "代理服务器用户验证失败！"},
      {{Hex("05 00"), Hex("05 05")}, "通过代理连接主站失败！"},
  };
  for (const auto& c : cases) {
    Handshake(c.replies);
    ASSERT_TRUE(PumpUntil([&] { return !hooks.messages.empty(); }));
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{c.text}));
    EXPECT_EQ(socket.State(), platform::Socket::kClosed);
    EXPECT_FALSE(st.TimerBong.Enabled());
  }
}

// The proxy stops answering at each step of its handshake: a fresh login's connection waits its
// login's 30 s with the main loop stopped and the hall told nothing, then is closed and told as a
// refusal at the step it waits at.
TEST_F(ScriptedProxyTest, AStalledHandshakeFailsAtTheLoginsTime) {
  const struct {
    std::vector<std::vector<uint8_t>> replies;  // one per request, before the proxy falls silent
    uint8_t waitsAt;
    const char* text;
  } cases[] = {
      {{}, Socks5Handshake::kWaitMethod, "请求代理失败！"},
      {{Hex("05 02")}, Socks5Handshake::kWaitAuth, "代理服务器用户验证失败！"},
      {{Hex("05 00")}, Socks5Handshake::kWaitConnect, "通过代理连接主站失败！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    size_t seen = Handshake(c.replies);
    ASSERT_TRUE(DriveUntil([&] { return proxy.received.size() > seen; }, 10000));
    seen = proxy.received.size();
    Advance(began + st.TimerLogin.Interval() - 20 - clock.TickMs());
    EXPECT_EQ(proxy.received.size(), seen);
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(st.proxy->ProxyState(), c.waitsAt);
    EXPECT_FALSE(st.TimerBong.Enabled());
    Advance(40);
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{c.text}));
    EXPECT_EQ(socket.State(), platform::Socket::kClosed);
    EXPECT_FALSE(st.TimerBong.Enabled());
    EXPECT_TRUE(hall.posts.empty());
  }
}

TEST_F(ProxyNetTest, ProxyThatNeverAcceptsTimesOut) {
  // A listener whose accept queue is full drops further connection attempts unanswered.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(fd, 0), 0);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

  UseProxy(ntohs(addr.sin_port), "", "", 6000);
  transport.ConnectToSock5Server();
  EXPECT_TRUE(DriveUntil([&] { return !hooks.messages.empty(); }, 40000));
  EXPECT_EQ(hooks.messages, (std::vector<std::string>{"请求代理失败！"}));
  EXPECT_GE(clock.TickMs(), st.TimerLogin.Interval());  // a fresh login's time, as direct
  EXPECT_EQ(socket.State(), platform::Socket::kClosed);
  ::close(filler);
  ::close(fd);
}

}  // namespace
}  // namespace session::testing
