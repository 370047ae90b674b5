#pragma once
// The whole client on fakes at the own seat, joined to the test server's game through the fake
// socket: what the client sends goes to the game and what the game writes comes back, whenever
// the clock moves a step or a wait of the client lets events run.
#include <QCoreApplication>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tests/app/client_fixture.h"
#include "tools/server/game.h"

namespace app::testing {

class GameTable : public ClientOnFakes {
 public:
  // The web panels show their pages on fake engines, or on `engine`'s.
  explicit GameTable(const std::string& dataDir, const platform::WebPageFactory& engine = {})
      : ClientOnFakes(dataDir, kProgramFolder, nullptr, engine) {
    clock.onPump = [this] {
      QCoreApplication::processEvents();
      Exchange();
      if (onPump) onPump();
    };
  }
  ~GameTable() { clock.onPump = nullptr; }
  GameTable(const GameTable&) = delete;
  GameTable& operator=(const GameTable&) = delete;

  // A new game at the table that deals, plays its bots and runs out the client's clocks itself;
  // the client at the seat bit `seat`.
  server::Game& NewGame(uint32_t seed, uint8_t seat = kOwnSeat) {
    game = std::make_unique<server::Game>(seat, seed);
    game->automatic = true;
    game->clientAccount = kAccounts[0];  // as the seating records name the client
    return *game;
  }

  // The client's records to the game, the game's moves that are due, its records to the client.
  // The fakes' own logs are dropped, so that a long run keeps nothing per record; the game's
  // lines (a refused record, a turn or tribute card that timed out) are faults of the client.
  // Records go only over a link that is up (LinkUp), the client's only on the connection they
  // went out on: while it is down the client's reach nobody, the game's are lost, as a real
  // server's are, and the table waits for the client.
  void Exchange() {
    if (!game) return Carry();
    const uint32_t now = clock.TickMs();
    // The proxy answers first: what its replies make the client send is taken below.
    if (proxy) proxy->Answer(socket);
    if (connection_ == 0 && socket.State() == platform::Socket::kConnected)
      connection_ = socket.connectCount;
    // The connection of each whole record sent, by the calls that sent it; the records taken
    // are the last ones (a record taken earlier by Sent() alone leaves its call in the list).
    std::vector<int> on;
    for (size_t i = 0; i < socket.sendSizes.size() && i < socket.sendConnections.size(); ++i)
      on.insert(on.end(), socket.sendSizes[i] / session::kRecordSize, socket.sendConnections[i]);
    const std::vector<session::Record> sent = Sent();
    size_t k = on.size() >= sent.size() ? on.size() - sent.size() : 0;
    for (const session::Record& r : sent) {
      sentOn = k < on.size() ? on[k] : 0;
      ++k;
      if (onSent) onSent(r);
      if (!Reaches(sentOn)) continue;
      tributeCards += r[session::kCmdOffset] == session::kCmdTribute;
      game->OnClientRecord(r, now);
    }
    if (LinkUp()) game->Advance(now);
    for (const session::Record& r : game->TakeOutbox()) {
      if (!LinkUp()) {
        if (onWritten) onWritten(r, false);
        continue;
      }
      Write(Tagged(r), [this, r](bool reached) {
        if (onWritten) onWritten(r, reached);
      });
    }
    Carry();
    socket.sendSizes.clear();
    socket.sendConnections.clear();
    sound.calls.clear();
    hall.calls.clear();
    for (std::string& line : game->TakeLog()) faults.push_back(std::move(line));
  }

  // The link runs on the first connection the client makes (SitDown answers its login) and
  // then on the one whose login or relogin the test accepted last (Relink), while it is open.
  bool LinkUp() {
    return socket.State() == platform::Socket::kConnected && socket.connectCount == connection_;
  }
  void Relink() { connection_ = socket.connectCount; }
  // Whether a record the client sent on that connection reaches the game now: the link is up and
  // runs on it.
  bool Reaches(int sentOn) { return LinkUp() && sentOn == connection_; }

  // A record the server writes to the client on the connection open now; lost when none is.
  // It reaches the client whole at once, or, `segmented`, as a TCP stream carries it: in
  // segments, a segment an exchange. `reached` is told once its last byte has reached the client,
  // or that it was lost: its connection ended (the peer's close, the client's, a new connection)
  // with bytes of it still in flight, which may leave part of it in the client's receive ring.
  void Write(const session::Record& bytes, std::function<void(bool reached)> reached = {}) {
    if (socket.State() != platform::Socket::kConnected) {
      if (reached) reached(false);
      return;
    }
    if (!segmented) {
      socket.Deliver(bytes);
      if (reached) reached(true);
      return;
    }
    inFlight_.push_back({bytes, socket.connectCount, 0, std::move(reached)});
  }
  // What is in flight reaches the client now, still segment by segment: a reply the client has
  // before anything else happens.
  void Flush() {
    while (!inFlight_.empty()) Carry();
  }
  // What is in flight, then only the first `head` bytes of this record reach the client: its
  // connection is about to end.
  void WriteHead(const session::Record& bytes, size_t head) {
    Flush();
    if (socket.State() == platform::Socket::kConnected)
      socket.Deliver(std::span(bytes).first(std::min(head, bytes.size())));
  }
  bool Carrying() const { return !inFlight_.empty(); }

  // One segment to the client, of what is in flight on its open connection; what was written on
  // a connection that has ended is lost.
  void Carry() {
    while (!inFlight_.empty() && (socket.State() != platform::Socket::kConnected ||
                                  inFlight_.front().connection != socket.connectCount)) {
      const std::function<void(bool)> lost = std::move(inFlight_.front().reached);
      inFlight_.pop_front();
      if (lost) lost(false);
    }
    if (inFlight_.empty()) return;
    size_t room = SegmentSize();
    std::vector<uint8_t> segment;
    std::vector<std::function<void(bool)>> whole;
    while (room > 0 && !inFlight_.empty()) {
      InFlight& f = inFlight_.front();
      const size_t n = std::min(room, session::kRecordSize - f.carried);
      segment.insert(segment.end(), f.bytes.begin() + static_cast<long>(f.carried),
                     f.bytes.begin() + static_cast<long>(f.carried + n));
      f.carried += n;
      room -= n;
      if (f.carried < session::kRecordSize) break;
      whole.push_back(std::move(f.reached));
      inFlight_.pop_front();
    }
    socket.Deliver(segment);
    for (const std::function<void(bool)>& r : whole) {
      if (r) r(true);
    }
  }

  // Moves the clock in steps until the client has shown `hand` results; false when it has not
  // within maxMs.
  bool PlayUntil(int hand, uint32_t maxMs, uint32_t stepMs = 10) {
    const uint32_t start = clock.TickMs();
    while (client.hand.handNo < hand) {
      if (clock.TickMs() - start > maxMs) return false;
      clock.Advance(stepMs);
      Exchange();
    }
    return true;
  }

  std::unique_ptr<server::Game> game;
  std::function<void()> onPump;  // more work for every pump of the client's waits
  // Each record the client sent (before the game gets it, when the link is up), and each
  // record the game wrote, with whether it reached the client or was lost with the link.
  std::function<void(const session::Record&)> onSent;
  std::function<void(const session::Record&, bool delivered)> onWritten;
  int tributeCards = 0;  // the client's tribute cards sent
  // The connection the record onSent is given went out on (the socket's connectCount), 0 when
  // the socket was not connected.
  int sentOn = 0;
  std::vector<std::string> faults;
  // The server's records reach the client cut into segments of varying sizes (Write).
  bool segmented = false;

 private:
  struct InFlight {
    session::Record bytes;
    int connection;  // the socket's connection it was written on
    size_t carried;  // its bytes that have reached the client
    std::function<void(bool)> reached;
  };

  // Half the segments shorter than a record, the rest one to four records long, none a whole
  // number of records but by chance; the same sequence in every run.
  size_t SegmentSize() {
    segmentSeed_ = segmentSeed_ * 1103515245u + 12345u;
    const uint32_t x = segmentSeed_ >> 8;
    const size_t n = session::kRecordSize;
    switch (x % 4) {
      case 0:
      case 1:
        return 1 + (x >> 2) % (n - 1);
      case 2:
        return n + (x >> 2) % n;
      default:
        return 2 * n + (x >> 2) % (2 * n);
    }
  }

  int connection_ = 0;  // the socket's connection the link runs on; 0: the first one
  std::deque<InFlight> inFlight_;
  uint32_t segmentSeed_ = 20260301;
};

}  // namespace app::testing
