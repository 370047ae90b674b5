#include "tools/hall/hall_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace hall {

namespace {
// A client writes its one frame right after connecting; a slow one is dropped.
constexpr int kFrameWaitMs = 2000;
}  // namespace

HallServer::HallServer(std::string dir, std::string caption, Events events)
    : dir_(std::move(dir)), caption_(std::move(caption)), events_(std::move(events)) {}

HallServer::~HallServer() {
  Hide();
  for (auto& c : clients_) {
    c.notifier.reset();
    platform::CloseHallSocket(c.fd);
  }
}

bool HallServer::Start(std::string* why) {
  if (listenFd_ >= 0) return true;
  listenFd_ = platform::ListenHallEndpoint(dir_, caption_, why);
  if (listenFd_ < 0) return false;
  listenNotifier_ = std::make_unique<QSocketNotifier>(listenFd_, QSocketNotifier::Read);
  QObject::connect(listenNotifier_.get(), &QSocketNotifier::activated, [this] { OnIncoming(); });
  return true;
}

void HallServer::Hide() {
  if (listenFd_ < 0) return;
  listenNotifier_.reset();
  platform::CloseHallSocket(listenFd_);
  listenFd_ = -1;
  unlink(platform::HallEndpointPath(dir_, caption_).c_str());
}

int HallServer::Send(int32_t msg) {
  int sent = 0;
  std::vector<int> dead;
  for (auto& c : clients_) {
    if (platform::WriteHallFrame(c.fd, {msg, 0, 0})) {
      ++sent;
    } else {
      dead.push_back(c.fd);
    }
  }
  for (int fd : dead) DropClient(fd);
  return sent;
}

void HallServer::OnIncoming() {
  for (;;) {
    int fd = platform::AcceptHallPeer(listenFd_);
    if (fd < 0) return;
    Serve(fd);
  }
}

// Connections are served in the order they came, so posted messages keep their order.
void HallServer::Serve(int fd) {
  platform::HallFrame f;
  if (!platform::ReadHallFrame(fd, &f, kFrameWaitMs)) {
    platform::CloseHallSocket(fd);
    return;
  }
  switch (f.msg) {
    case platform::kHallPing:
      platform::WriteHallFrame(fd, f);
      break;
    case platform::kHallSysCommand:
      if (events_.onSysCommand) events_.onSysCommand(f.wParam);
      platform::WriteHallFrame(fd, f);
      break;
    case platform::kHallRegister: {
      auto n = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      // A registered client sends nothing more; readable means it has gone.
      QObject::connect(n.get(), &QSocketNotifier::activated, [this, fd] { DropClient(fd); });
      clients_.push_back({fd, std::move(n)});
      if (events_.onClientRegistered) events_.onClientRegistered();
      return;
    }
    default:
      if (events_.onMessage) events_.onMessage(f.msg);
      break;
  }
  platform::CloseHallSocket(fd);
}

void HallServer::DropClient(int fd) {
  auto it = std::find_if(clients_.begin(), clients_.end(), [fd](auto& c) { return c.fd == fd; });
  if (it == clients_.end()) return;
  // May run inside the notifier's own signal.
  it->notifier->setEnabled(false);
  it->notifier.release()->deleteLater();
  platform::CloseHallSocket(fd);
  clients_.erase(it);
}

}  // namespace hall
