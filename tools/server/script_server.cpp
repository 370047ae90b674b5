#include "tools/server/script_server.h"

#include "dispatch/records.h"
#include "session/records.h"

namespace server {

using session::kRecordSize;
using session::Record;

ScriptServer::ScriptServer(platform::Clock& clock, std::vector<Step> steps)
    : clock_(clock), steps_(std::move(steps)) {
  QObject::connect(&listener_, &QTcpServer::newConnection, [this] { OnNewConnection(); });
}

ScriptServer::~ScriptServer() {
  if (client_) client_->abort();
}

bool ScriptServer::Listen(uint16_t port) { return listener_.listen(QHostAddress::LocalHost, port); }

uint16_t ScriptServer::Port() const { return listener_.serverPort(); }

void ScriptServer::OnNewConnection() {
  while (QTcpSocket* s = listener_.nextPendingConnection()) {
    // One client at a time: a new connection (a reconnection) replaces the old one.
    if (client_) {
      client_->abort();
      client_->deleteLater();
    }
    client_ = s;
    client_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    partial_.clear();
    ++connections_;
    QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
      if (s == client_) OnReadyRead();
    });
  }
  Poll();
}

void ScriptServer::OnReadyRead() {
  const QByteArray bytes = client_->readAll();
  if (echo_ && Finished() && partial_.empty() && bytes.size() % kRecordSize == 0) {
    // Fast path: whole records, sent straight back.
    client_->write(bytes);
    client_->flush();
    return;
  }
  partial_.insert(partial_.end(), bytes.begin(), bytes.end());
  size_t used = 0;
  for (; partial_.size() - used >= kRecordSize; used += kRecordSize) {
    Record r;
    std::copy_n(partial_.begin() + static_cast<long>(used), kRecordSize, r.begin());
    if (echo_ && Finished()) {
      Send(r);
      continue;
    }
    received_.push_back(r);
    inbox_.push_back(r);
  }
  partial_.erase(partial_.begin(), partial_.begin() + static_cast<long>(used));
  Poll();
}

void ScriptServer::Send(Record r) {
  if (!client_ || client_->state() != QAbstractSocket::ConnectedState) return;
  if (!echo_) session::WriteTag(r, tag);
  client_->write(reinterpret_cast<const char*>(r.data()), kRecordSize);
  client_->flush();
}

void ScriptServer::SendSeats() {
  static constexpr uint8_t kSeats[] = {1, 2, 4, 8};
  // Each player a different voice: dialect texts and sex bytes vary, so that a wrong voice name
  // shows up.
  static constexpr const char* kDialects[] = {"1", "2", "7", ""};
  static constexpr uint8_t kSexes[] = {1, 0, 2, 1};
  auto player = [this](uint8_t seat, const std::string& nickname, const std::string& account,
                       int k) {
    dispatch::PlayerInfo info;
    info.receiverSeat = clientSeat;
    info.describedSeat = seat;
    info.detail.username = nickname;
    info.detail.avatarCode = "m1";
    info.detail.sex = kSexes[k];
    info.detail.gold = 1000;
    info.detail.uid = account;
    info.detail.dialect = kDialects[k];
    return dispatch::WritePlayerInfo(info);
  };
  Send(player(clientSeat, "玩家", account_, 0));
  int bot = 1;
  for (uint8_t seat : kSeats) {
    if (seat == clientSeat) continue;
    const std::string n = std::to_string(bot);
    Send(player(seat, "机器人" + n, "bot" + n, bot));
    ++bot;
  }
}

const Record* ScriptServer::NextRecord(int wantedCmd) {
  while (!inbox_.empty()) {
    if (inbox_.front()[session::kCmdOffset] != session::kCmdKeepAlive ||
        wantedCmd == session::kCmdKeepAlive) {
      return &inbox_.front();
    }
    inbox_.pop_front();  // keep-alives are accepted and otherwise ignored
  }
  return nullptr;
}

bool ScriptServer::Expect(int cmd, const std::vector<std::pair<size_t, uint8_t>>& bytes) {
  const Record* r = NextRecord(cmd);
  if (!r) return false;
  if ((*r)[session::kCmdOffset] != cmd) {
    Fail("expected command " + std::to_string(cmd) + ", got " +
         std::to_string((*r)[session::kCmdOffset]));
    return false;
  }
  for (const auto& [offset, value] : bytes) {
    if ((*r)[offset] != value) {
      Fail("command " + std::to_string(cmd) + ": byte " + std::to_string(offset) + " is " +
           std::to_string((*r)[offset]) + ", expected " + std::to_string(value));
      return false;
    }
  }
  if (const std::optional<session::LoginMsg> login = session::ReadLoginMsg(*r)) {
    account_ = login->account;
  }
  inbox_.pop_front();
  return true;
}

void ScriptServer::Fail(std::string why) {
  failure_ = std::move(why);
  next_ = steps_.size();
}

void ScriptServer::Poll() {
  while (!Finished()) {
    const Step& s = steps_[next_];
    switch (s.kind) {
      case Step::Kind::kLogin:
        if (!Expect(session::kCmdLogin, {})) return;
        Send(dispatch::WriteLoginReply({s.turnSeconds, s.result, {}}));
        break;
      case Step::Kind::kRelogin:
        if (!Expect(session::kCmdRelogin, {})) return;
        Send(dispatch::WriteReloginResult(s.result));
        break;
      case Step::Kind::kSeat:
        SendSeats();
        break;
      case Step::Kind::kExpect:
        if (!Expect(s.cmd, s.bytes)) return;
        break;
      case Step::Kind::kSend: {
        Record r{};
        r[session::kCmdOffset] = static_cast<uint8_t>(s.cmd);
        for (const auto& [offset, value] : s.bytes) r[offset] = value;
        Send(r);
        break;
      }
      case Step::Kind::kWait:
        if (!waiting_) {
          waiting_ = true;
          waitStartMs_ = clock_.TickMs();
        }
        if (clock_.TickMs() - waitStartMs_ < s.ms) return;
        waiting_ = false;
        break;
      case Step::Kind::kDrop:
        if (client_) client_->abort();
        inbox_.clear();
        partial_.clear();
        break;
      case Step::Kind::kEcho:
        echo_ = true;
        // Whatever arrived before echo mode began goes back too.
        for (const Record& r : inbox_) Send(r);
        inbox_.clear();
        break;
    }
    ++next_;
  }
}

}  // namespace server
