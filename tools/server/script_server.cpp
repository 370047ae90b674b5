#include "tools/server/script_server.h"

#include <algorithm>

#include "cards/notation.h"
#include "dispatch/records.h"
#include "hand/move_records.h"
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
    // Chat goes back to the table at once, whatever the script is waiting for.
    if (r[session::kCmdOffset] == session::kCmdChat) {
      game().OnClientRecord(r, clock_.TickMs());
      FlushGame();
    }
  }
  partial_.erase(partial_.begin(), partial_.begin() + static_cast<long>(used));
  Poll();
}

void ScriptServer::Send(Record r) {
  if (!client_ || client_->state() != QAbstractSocket::ConnectedState) return;
  if (!echo_) session::WriteTag(r, tag);
  client_->write(reinterpret_cast<const char*>(r.data()), kRecordSize);
  client_->flush();
  sent_.push_back(r);
}

void ScriptServer::SendSeats() {
  static constexpr uint8_t kSeats[] = {1, 2, 4, 8};
  // Each player a different voice: dialect texts and sex bytes vary, so that a wrong voice name
  // shows up.
  static constexpr const char* kDialects[] = {"1", "2", "7", ""};
  static constexpr uint8_t kSexes[] = {1, 0, 2, 1};
  const std::array<double, 4>& gold = game().score().gold;
  auto player = [&](uint8_t seat, const std::string& nickname, const std::string& account,
                    int k) {
    dispatch::PlayerInfo info;
    info.receiverSeat = clientSeat;
    info.describedSeat = seat;
    info.detail.username = nickname;
    info.detail.avatarCode = "m1";
    info.detail.sex = kSexes[k];
    info.detail.gold = gold[SeatIndex(seat)];
    info.detail.uid = account;
    info.detail.dialect = kDialects[k];
    return dispatch::WritePlayerInfo(info);
  };
  Send(player(clientSeat, "玩家", account_, 0));
  int bot = 1;
  for (uint8_t seat : kSeats) {
    if (seat == clientSeat) continue;
    Send(player(seat, BotNickname(bot), BotAccount(bot), bot));
    ++bot;
  }
}

const Record* ScriptServer::NextRecord(int wantedCmd) {
  while (!inbox_.empty()) {
    const uint8_t cmd = inbox_.front()[session::kCmdOffset];
    if ((cmd != session::kCmdKeepAlive && cmd != session::kCmdChat) || cmd == wantedCmd) {
      return &inbox_.front();
    }
    inbox_.pop_front();  // keep-alives and chat (relayed) are otherwise ignored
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
  const Record taken = *r;
  inbox_.pop_front();
  if (cmd == session::kCmdPlay || cmd == session::kCmdTribute || cmd == session::kCmdReadyOrLeave) {
    game().OnClientRecord(taken, clock_.TickMs());
    FlushGame();
  }
  return true;
}

Game& ScriptServer::game() {
  if (!game_) game_ = std::make_unique<Game>(clientSeat, seed);
  return *game_;
}

void ScriptServer::FlushGame() {
  for (const Record& r : game().TakeOutbox()) Send(r);
  for (std::string& line : game().TakeLog()) log_.push_back(std::move(line));
}

void ScriptServer::RunGame() {
  Game& g = game();
  const uint32_t now = clock_.TickMs();
  if (g.automatic || g.phase() == Game::Phase::kTribute) {
    while (const Record* r = NextRecord(-1)) {
      g.OnClientRecord(*r, now);
      inbox_.pop_front();
    }
  }
  g.Advance(now);
  FlushGame();
}

std::vector<cards::CardCode> ScriptServer::CardsOf(const std::string& notation, int level) const {
  std::vector<cards::CardCode> out;
  cards::ParseCards(notation, out, level);  // checked when the script was parsed
  return out;
}

bool ScriptServer::ExpectMove(const Step& s) {
  const Record* r = NextRecord(session::kCmdPlay);
  if (!r) return false;
  const std::optional<hand::PlayRecord> p = hand::ReadPlayRecord(*r);
  if (!p) {
    Fail("expected command 7, got " + std::to_string((*r)[session::kCmdOffset]));
    return false;
  }
  Game& g = game();
  const std::vector<cards::CardCode>& hand = g.hands()[g.ClientIndex()];
  std::string sent;
  for (uint8_t id : p->ids) {
    auto it = std::find_if(hand.begin(), hand.end(),
                           [&](cards::CardCode c) { return cards::CardId(c) == id; });
    sent += (sent.empty() ? "" : " ") +
            (it == hand.end() ? "id" + std::to_string(id) : cards::CardName(*it));
  }
  const std::vector<cards::CardCode> want = CardsOf(s.cards, g.Level());
  const std::string wanted = cards::CardNames(want.data(), static_cast<int>(want.size()));
  if (s.move == Step::Move::kPass ? p->status != hand::kPlayStatusPass
                                  : p->status != hand::kPlayStatusPlay || sent != wanted) {
    Fail("command 7: " +
         (p->status == hand::kPlayStatusPass ? std::string("a pass") : "play " + sent) +
         ", expected " + (s.move == Step::Move::kPass ? std::string("a pass") : "play " + wanted));
    return false;
  }
  const Record taken = *r;
  inbox_.pop_front();
  const std::string refused = g.OnClientRecord(taken, clock_.TickMs());
  FlushGame();
  if (!refused.empty()) Fail("command 7 refused: " + refused);
  return refused.empty();
}

bool ScriptServer::GameStep(const Step& s) {
  Game& g = game();
  const uint32_t now = clock_.TickMs();
  switch (s.kind) {
    case Step::Kind::kDeal: {
      const int level = s.level != 0 ? s.level : g.TableLevel();
      if (!g.Deal(CardsOf(s.cards, level), s.level, now))
        Fail("deal: more copies than two packs hold");
      break;
    }
    case Step::Kind::kTribute:
      if (!stepStarted_) {
        Places last;
        PlacesFromOrder(s.order, last);
        if (!g.StartTribute(last, now)) {
          Fail("tribute: no hand dealt");
          break;
        }
        stepStarted_ = true;
        FlushGame();
      }
      if (g.phase() == Game::Phase::kTribute) return false;
      stepStarted_ = false;
      break;
    case Step::Kind::kLead:
      if (!g.Open(SeatIndex(s.seat), s.marks, now)) Fail("lead: no hand dealt, or it is open");
      break;
    case Step::Kind::kPlay:
    case Step::Kind::kPass:
      g.Force(SeatIndex(s.seat), CardsOf(s.cards, g.Level()), s.marks, now);
      break;
    case Step::Kind::kResult: {
      Places places;
      PlacesFromOrder(s.order, places);
      if (s.stake >= 0) g.stake = s.stake;
      g.SendResults(places);
      break;
    }
    case Step::Kind::kAuto:
      if (!stepStarted_) {
        stepStarted_ = true;
        g.automatic = true;
        autoUntil_ = g.HandsEnded() + s.hands;
        RunGame();
      }
      if (s.hands == 0 || g.HandsEnded() < autoUntil_) return false;
      g.automatic = false;
      stepStarted_ = false;
      break;
    default:
      break;
  }
  FlushGame();
  return true;
}

void ScriptServer::Fail(std::string why) {
  failure_ = std::move(why);
  next_ = steps_.size();
}

void ScriptServer::Poll() {
  if (game_) RunGame();
  while (!Finished()) {
    const Step& s = steps_[next_];
    switch (s.kind) {
      case Step::Kind::kLogin:
        if (!Expect(session::kCmdLogin, {})) return;
        Send(dispatch::WriteLoginReply({s.turnSeconds, s.result, adPageUrl}));
        break;
      case Step::Kind::kRelogin:
        if (!Expect(session::kCmdRelogin, {})) return;
        Send(dispatch::WriteReloginResult(s.result));
        break;
      case Step::Kind::kSeat:
        SendSeats();
        break;
      case Step::Kind::kExpect:
        if (s.move != Step::Move::kAny) {
          if (!ExpectMove(s)) return;
        } else if (!Expect(s.cmd, s.bytes)) {
          return;
        }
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
      default:
        if (!GameStep(s)) return;
        break;
    }
    ++next_;
  }
}

}  // namespace server
