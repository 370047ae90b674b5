#pragma once
// A relay on loopback in front of a SOCKS5 server, for a proxy slow to answer its handshake or
// one that never does: what the client sends goes on at once, what the proxy answers reaches the
// client only once the connection's hold is over, on the test's clock.
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace session::testing {

class HeldRelay {
 public:
  HeldRelay(platform::Clock& clock, uint16_t proxyPort) : clock_(clock), proxyPort_(proxyPort) {
    listener_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* client = listener_.nextPendingConnection()) Accept(client);
    });
  }
  uint16_t port() const { return listener_.serverPort(); }

  // How long the proxy's answers wait on each connection accepted from now on, counted from its
  // accept; none: they never reach the client.
  std::optional<uint32_t> holdMs = 0;

  struct Times {
    uint32_t acceptedMs = 0;
    std::optional<uint32_t> closedMs;  // when the client closed it
  };
  // Each connection's, in the order they were accepted.
  std::vector<Times> Connections() const {
    std::vector<Times> out;
    for (const auto& leg : legs_) out.push_back(leg->times);
    return out;
  }

 private:
  struct Leg {
    Times times;
    QTcpSocket* client = nullptr;  // the listener's child
    QTcpSocket proxy;
    QByteArray toProxy;  // until the proxy's connection stands
    QByteArray held;     // the proxy's answers, until the hold is over
    bool released = false;
    bool proxyClosed = false;
    platform::ClockTimer release;
  };

  // The client's signals go to the leg's own socket, so that none reaches a leg gone before the
  // listener that owns the client's socket.
  void Accept(QTcpSocket* client) {
    legs_.push_back(std::make_unique<Leg>());
    Leg* leg = legs_.back().get();
    QTcpSocket* proxy = &leg->proxy;
    leg->client = client;
    leg->times.acceptedMs = clock_.TickMs();
    QObject::connect(client, &QTcpSocket::readyRead, proxy, [leg] {
      leg->toProxy += leg->client->readAll();
      if (leg->proxy.state() == QAbstractSocket::ConnectedState) {
        leg->proxy.write(std::exchange(leg->toProxy, {}));
      }
    });
    QObject::connect(client, &QTcpSocket::disconnected, proxy, [this, leg] {
      if (!leg->times.closedMs) leg->times.closedMs = clock_.TickMs();
      leg->release.Stop();
      leg->proxy.abort();
    });
    QObject::connect(proxy, &QTcpSocket::connected, proxy,
                     [leg] { leg->proxy.write(std::exchange(leg->toProxy, {})); });
    QObject::connect(proxy, &QTcpSocket::readyRead, proxy, [leg] {
      leg->held += leg->proxy.readAll();
      if (leg->released) Pass(*leg);
    });
    QObject::connect(proxy, &QTcpSocket::disconnected, proxy, [leg] {
      leg->proxyClosed = true;
      if (leg->released) Pass(*leg);
    });
    proxy->connectToHost(QHostAddress::LocalHost, proxyPort_);
    if (!holdMs) return;
    if (*holdMs == 0) {
      leg->released = true;
      return;
    }
    leg->release.SetInterval(*holdMs);
    leg->release.Bind(clock_, [leg] {
      leg->release.Stop();
      leg->released = true;
      Pass(*leg);
    });
    leg->release.Start();
  }
  // What the proxy answered goes to the client, and its close behind it.
  static void Pass(Leg& leg) {
    leg.client->write(std::exchange(leg.held, {}));
    leg.client->flush();
    if (leg.proxyClosed) leg.client->disconnectFromHost();
  }

  platform::Clock& clock_;
  uint16_t proxyPort_;
  QTcpServer listener_;
  std::vector<std::unique_ptr<Leg>> legs_;
};

}  // namespace session::testing
