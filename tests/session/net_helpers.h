#pragma once
// Helpers for tests over real loopback sockets: waiting for I/O, free ports, a SOCKS5 server.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <string>

namespace session::testing {

// Handles events until done() holds; false after timeoutMs of real time. This waits for I/O
// from other sockets and processes, never for time to pass.
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
  QElapsedTimer elapsed;
  elapsed.start();
  QTimer wake;  // ends each wait below even when no event comes
  wake.start(20);
  while (!done()) {
    if (elapsed.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Handles the events that are ready now, without waiting.
inline void PumpReady() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

inline uint16_t FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// A SOCKS5 server process on loopback, stopped with the object.
class Socks5Server {
 public:
  Socks5Server(const std::string& user = "", const std::string& password = "") {
    port_ = FreePort();
    QStringList args{"-i", "127.0.0.1", "-p", QString::number(port_)};
    if (!user.empty())
      args << "-u" << QString::fromStdString(user) << "-P" << QString::fromStdString(password);
    process_.start("microsocks", args);
    started_ = process_.waitForStarted(5000) && PumpUntil([this] { return Accepts(); }, 5000);
  }
  ~Socks5Server() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  bool started() const { return started_; }
  uint16_t port() const { return port_; }

 private:
  bool Accepts() {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port_);
    return probe.waitForConnected(100);
  }
  QProcess process_;
  uint16_t port_ = 0;
  bool started_ = false;
};

}  // namespace session::testing
