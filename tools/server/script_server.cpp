/*
 * Plays a scripted scenario against one loopback client and keeps track of what that client has
 * received. Incoming bytes are cut into records and queued in inbox_; Poll first lets the game
 * move on, then runs steps from next_ until one has to wait, and that step is tried again at the
 * next Poll. Outgoing records pass through Send and Write, which note them in inFlight_ until the
 * peer has them. In automatic play, undelivered ones move to lost_, from which a relogin is
 * served. No timer runs here, so waits and the game's pace need Poll called as the clock moves.
 */
#include "tools/server/script_server.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>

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
  // The abort can signal disconnected and so run LinkEnded, which needs inFlight_ and lost_. Both
  // are declared after listener_, the socket's owner, so they would be gone by the time listener_
  // destroyed the socket.
  if (client_) client_->abort();
}

bool ScriptServer::Listen(uint16_t port) { return listener_.listen(QHostAddress::LocalHost, port); }

uint16_t ScriptServer::Port() const { return listener_.serverPort(); }

void ScriptServer::OnNewConnection() {
  while (QTcpSocket* s = listener_.nextPendingConnection()) {
    // One client at a time: a new connection (a reconnection) replaces the old one.
    if (client_) {
      // Must come before the abort, since CountDelivered can only ask a connected socket. The
      // abort's own disconnected signal then calls LinkEnded again, which finds inFlight_ empty
      // and adds nothing.
      LinkEnded(Link::kMayBeSilent);
      client_->abort();
      client_->deleteLater();
    }
    client_ = s;
    client_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Half a record from the old link must not be joined to the first bytes of the new one. Whole
    // records already in inbox_ stay and are still handled.
    partial_.clear();
    ++connections_;
    holding_ = true;
    dropAt_.reset();
    QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
      // A replaced socket lives on until deleteLater takes effect; its late signals must not act
      // on the new client_.
      if (s == client_) OnReadyRead();
    });
    QObject::connect(s, &QTcpSocket::disconnected, [this, s] {
      if (s == client_) LinkEnded(Link::kMayBeSilent);
    });
  }
  Poll();
}

// Trims inFlight_ to the records the peer may still lack. When the socket is not connected or the
// query fails, the previous count stands.
void ScriptServer::CountDelivered(Link link) {
  if (!client_ || client_->state() != QAbstractSocket::ConnectedState) return;
  // What the kernel holds, unsent or (on a link that may have stopped carrying packets)
  // unacknowledged, and what Qt has not handed it yet.
  int held = 0;
  // SIOCOUTQNSD counts only bytes not yet sent, SIOCOUTQ also those sent but not acknowledged.
  const unsigned long request = link == Link::kCarries ? SIOCOUTQNSD : SIOCOUTQ;
  if (ioctl(static_cast<int>(client_->socketDescriptor()), request, &held) != 0) return;
  const size_t pending = static_cast<size_t>(held) + static_cast<size_t>(client_->bytesToWrite());
  // Rounds up: nothing pending gives 0, one byte gives 1, kRecordSize + 1 bytes give 2. As TCP
  // delivers in order, the records still missing are the newest, so the oldest leave the front.
  const size_t records = (pending + kRecordSize - 1) / kRecordSize;  // a record cut counts whole
  while (inFlight_.size() > records) inFlight_.pop_front();
}

void ScriptServer::LinkEnded(Link link) {
  CountDelivered(link);  // while the socket still stands; else as last counted
  // Appending keeps the order: these records were written before any that Write adds to lost_ once
  // the link is down. Outside automatic play they are simply forgotten.
  if (game_ && game_->automatic) lost_.insert(lost_.end(), inFlight_.begin(), inFlight_.end());
  inFlight_.clear();
}

// Unlike a replaced connection, this also discards records received but not yet handled. client_
// keeps pointing at the closed socket, and Write recognises that by its state.
void ScriptServer::Drop() {
  LinkEnded(Link::kCarries);
  if (client_) client_->abort();
  inbox_.clear();
  partial_.clear();
  dropAt_.reset();
}

void ScriptServer::OnReadyRead() {
  const QByteArray bytes = client_->readAll();
  // Echoing starts only once the steps are finished. A leftover in partial_ or an uneven size
  // means a record is split across reads, which the loop below has to join.
  if (echo_ && Finished() && partial_.empty() && bytes.size() % kRecordSize == 0) {
    // Fast path: whole records, sent straight back.
    client_->write(bytes);
    client_->flush();
    return;
  }
  partial_.insert(partial_.end(), bytes.begin(), bytes.end());
  size_t used = 0;
  // With one and a half records buffered, the loop runs once and the half stays in partial_ for
  // the next read.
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
  // The login or relogin answer has to reach the client first, so until then the game's records
  // wait in lost_. The answers themselves go through Write, which does not hold back.
  if (holding_ && game_ && game_->automatic) {
    session::WriteTag(r, tag);
    lost_.push_back(r);
    return;
  }
  Write(r);
}

void ScriptServer::Write(Record r) {
  // In echo mode the record keeps the tag it came with, so the client gets its own bytes back.
  if (!echo_) session::WriteTag(r, tag);
  if (!client_ || client_->state() != QAbstractSocket::ConnectedState) {
    if (game_ && game_->automatic) lost_.push_back(r);
    return;
  }
  client_->write(reinterpret_cast<const char*>(r.data()), kRecordSize);
  client_->flush();
  sent_.push_back(r);
  inFlight_.push_back(r);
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
  game().clientAccount = account_;  // its ready is answered in its name
  int bot = 1;
  // Bots are numbered in seat order with the client left out: with clientSeat 2, seats 1, 4 and 8
  // get bots 1, 2 and 3. The same number picks the dialect and sex, index 0 being the client's.
  for (uint8_t seat : kSeats) {
    if (seat == clientSeat) continue;
    Send(player(seat, BotNickname(bot), BotAccount(bot), bot));
    ++bot;
  }
}

// The record returned stays at the front of inbox_, so the pointer holds only until the caller
// pops it. Skipped records are removed for good.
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

// False means either that nothing has arrived yet or that the step failed; in the second case Fail
// has already ended the script, so Poll can return the same way for both.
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
  // Copied because r points into inbox_ and the pop would leave it dangling.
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
  // At other times the records stay in inbox_ for the script's expect steps.
  if (g.automatic || g.phase() == Game::Phase::kTribute) {
    // No command byte equals -1, so keep-alives and chat are both dropped. The game already had
    // the chat in OnReadyRead and must not get it twice.
    while (const Record* r = NextRecord(-1)) {
      const Record taken = *r;
      inbox_.pop_front();
      if (g.automatic && AnswerLogin(taken, now)) continue;
      g.OnClientRecord(taken, now);
    }
  }
  g.Advance(now);
  FlushGame();
  // The signed difference keeps working when the 32-bit clock wraps: with dropAt_ at 4294967291
  // and now at 5 it is 10, so the drop is due.
  if (g.automatic && dropAt_ && static_cast<int32_t>(now - *dropAt_) >= 0) {
    log_.push_back("dropped the client's link");
    Drop();
  }
}

// As a real server would: a relogin goes back to the hand where it was, with what the client
// missed meanwhile (the record that names its turn among them, when it missed that); a fresh
// login sits at the table again, and the next hand is dealt.
bool ScriptServer::AnswerLogin(const Record& r, uint32_t now) {
  const uint8_t cmd = r[session::kCmdOffset];
  if (cmd == session::kCmdRelogin) {
    Write(dispatch::WriteReloginResult(1));
    // Emptied before the loop because Write itself appends to lost_ if the link turns out to be
    // down, so records that fail again are kept for the next relogin.
    const std::vector<Record> missed = std::exchange(lost_, {});
    for (const Record& m : missed) Write(m);
    log_.push_back("relogin accepted, " + std::to_string(missed.size()) + " records sent again");
    LoginAnswered(now);
    return true;
  }
  if (cmd != session::kCmdLogin) return false;
  if (const std::optional<session::LoginMsg> login = session::ReadLoginMsg(r)) {
    account_ = login->account;
  }
  lost_.clear();  // of the table the client left
  // Must precede SendSeats, whose records go through Send and would be held in lost_ while
  // holding_ is set.
  LoginAnswered(now);
  Write(dispatch::WriteLoginReply({turnSeconds_, 1, adPageUrl}));
  SendSeats();
  game().Reseat(now);
  log_.push_back("login accepted, seated again");
  return true;
}

void ScriptServer::LoginAnswered(uint32_t now) {
  holding_ = false;
  if (dropEveryMs == 0) return;
  if (!dropRng_) dropRng_.emplace(seed ^ 0x2545F491u);  // the deals' own draws stay as they are
  // With dropEveryMs at 1000 this adds 500 plus 0 to 1000, so the link stands 500 to 1500 ms. The
  // generator is made once, so a seed repeats the same series of draws.
  dropAt_ = now + dropEveryMs / 2 + (*dropRng_)() % (dropEveryMs + 1);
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
  // Names are looked up before the game takes the move, while the hand is as the client saw it. An
  // id not in the hand appears as "id" and its number, which makes a play mismatch and shows in
  // the failure text.
  const std::vector<cards::CardCode>& hand = g.hands()[g.ClientIndex()];
  std::string sent;
  for (uint8_t id : p->ids) {
    auto it = std::find_if(hand.begin(), hand.end(),
                           [&](cards::CardCode c) { return cards::CardId(c) == id; });
    sent += (sent.empty() ? "" : " ") +
            (it == hand.end() ? "id" + std::to_string(id) : cards::CardName(*it));
  }
  // The script's cards are parsed and named again so that both sides use one spelling. The
  // comparison is of text, so the order of the cards counts.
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
      // The notation needs a real level to be read, so 0 is replaced by the table's here, while
      // Deal still receives the step's own value.
      const int level = s.level != 0 ? s.level : g.TableLevel();
      if (!g.Deal(CardsOf(s.cards, level), s.level, now))
        Fail("deal: more copies than two packs hold");
      break;
    }
    case Step::Kind::kTribute:
      // StartTribute runs once; later Polls come back here only to see whether the phase is over,
      // the exchange itself moving on in RunGame.
      if (!stepStarted_) {
        Places last;
        PlacesFromOrder(s.order, last);
        if (!g.StartTribute(last, now)) {
          Fail("tribute: no hand dealt");
          break;
        }
        stepStarted_ = true;
        // Needed here because the waiting return below skips the flush at the end.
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
        // The target is absolute: with 3 hands already ended and hands=2, the step ends at 5.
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
  // Jumping to the end stops the script. GameStep may still return true after a failure, and Poll
  // then moves next_ one further, which Finished allows for by testing with >=.
  next_ = steps_.size();
}

void ScriptServer::Poll() {
  // Counting at every Poll keeps inFlight_ recent for the case where the link is gone before
  // LinkEnded can ask the socket.
  CountDelivered(Link::kMayBeSilent);
  // Tests the pointer rather than calling game(), which would create a game and fix its seat and
  // seed too early.
  if (game_) RunGame();
  while (!Finished()) {
    const Step& s = steps_[next_];
    switch (s.kind) {
      case Step::Kind::kLogin:
        if (!Expect(session::kCmdLogin, {})) return;
        Write(dispatch::WriteLoginReply({s.turnSeconds, s.result, adPageUrl}));
        // After a refusal holding_ stays set and no drop is drawn, as the client is still not
        // logged in.
        if (s.result == 1) {
          turnSeconds_ = s.turnSeconds;
          LoginAnswered(clock_.TickMs());
        }
        break;
      case Step::Kind::kRelogin:
        if (!Expect(session::kCmdRelogin, {})) return;
        Write(dispatch::WriteReloginResult(s.result));
        lost_.clear();  // a scripted relogin is answered by the script alone
        if (s.result == 1) LoginAnswered(clock_.TickMs());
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
        // Time counts from the first Poll that reaches the step. Unsigned subtraction survives a
        // clock wrap: from 4294967290 to 4 is 10 ms.
        if (clock_.TickMs() - waitStartMs_ < s.ms) return;
        waiting_ = false;
        break;
      case Step::Kind::kDrop:
        Drop();
        break;
      case Step::Kind::kEcho:
        // Set before the loop so that Write leaves the tags of the queued records alone.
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
