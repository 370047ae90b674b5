#pragma once
// The stand-in hall's end of the hall link: listens under its caption, answers lookups,
// restore and minimise requests, takes posted messages, and sends its own messages to every
// client that keeps a connection open for them.
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/hall_socket.h"

namespace hall {

class HallServer {
 public:
  struct Events {
    std::function<void(int32_t msg)> onMessage;    // a message posted by a client
    std::function<void(int32_t sc)> onSysCommand;  // restore or minimise, before it is answered
    std::function<void()> onClientRegistered;
  };

  HallServer(std::string dir, std::string caption, Events events);
  ~HallServer();

  bool Start(std::string* why);
  // Stops answering lookups, as if the hall window were gone; open client connections stay.
  void Hide();
  // Sends msg (wParam = lParam = 0) to every registered client; returns how many got it.
  int Send(int32_t msg);

 private:
  struct Client {
    int fd;
    std::unique_ptr<QSocketNotifier> notifier;
  };
  void OnIncoming();
  void Serve(int fd);
  void DropClient(int fd);

  std::string dir_;
  std::string caption_;
  Events events_;
  int listenFd_ = -1;
  std::unique_ptr<QSocketNotifier> listenNotifier_;
  std::vector<Client> clients_;
};

}  // namespace hall
