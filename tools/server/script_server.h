#pragma once
// A game server on loopback that runs one scenario against the client connected to it.
#include <QTcpServer>
#include <QTcpSocket>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "session/record.h"
#include "tools/server/script.h"

namespace server {

class ScriptServer {
 public:
  ScriptServer(platform::Clock& clock, std::vector<Step> steps);
  ~ScriptServer();
  ScriptServer(const ScriptServer&) = delete;
  ScriptServer& operator=(const ScriptServer&) = delete;

  // Listens on 127.0.0.1; port 0 picks a free one.
  bool Listen(uint16_t port = 0);
  uint16_t Port() const;

  // Runs the steps that can run now; waits end on the clock. Called as events arrive and by
  // whoever drives the clock.
  void Poll();

  bool Finished() const { return next_ >= steps_.size(); }
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  // Every record received outside echo mode, in order (keep-alives included).
  const std::vector<session::Record>& Received() const { return received_; }
  // Every record sent to the client, in order, as written.
  const std::vector<session::Record>& Sent() const { return sent_; }
  int Connections() const { return connections_; }

  // What the game logged (refused records, time-outs), taken once.
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

  // The advertisement page an accepted login names; none when empty.
  std::string adPageUrl;
  // Written into bytes 260-261 of every record sent.
  session::SessionTagBytes tag{0x5A, 0xA5};
  // The client's seat bit and the game's seed; both are fixed once the game exists.
  uint8_t clientSeat = 1;
  uint32_t seed = 1;
  // The game of the scenario, made on first use.
  Game& game();

  // While it plays on its own (auto), the server drops the client's link now and then: each
  // accepted login's or relogin's link once it has stood a time drawn from the seed, between
  // half and one and a half times this; 0 never.
  uint32_t dropEveryMs = 0;
  // Closes the client's connection at once, as the drop step does.
  void Drop();
  // Records written to the client that its kernel has not acknowledged yet, as last counted.
  size_t Unacknowledged() const { return inFlight_.size(); }

 private:
  void OnNewConnection();
  void OnReadyRead();
  // A record for the client: held back in automatic play while the connection's login or
  // relogin waits for its answer, so that the game's records follow the answer in order.
  void Send(session::Record r);
  // Writes it to the connection; with none standing, it is lost.
  void Write(session::Record r);
  void SendSeats();
  // The next record the script may look at, or nullptr; keep-alives and chat (relayed as it
  // arrives) are skipped unless wanted.
  const session::Record* NextRecord(int wantedCmd);
  bool Expect(int cmd, const std::vector<std::pair<size_t, uint8_t>>& bytes);
  bool ExpectMove(const Step& s);
  // Runs a step of the game; false while it waits.
  bool GameStep(const Step& s);
  // The game takes the client's records while it plays on its own; then sends what it wrote.
  void RunGame();
  // In automatic play every login and relogin is answered; false for any other record.
  bool AnswerLogin(const session::Record& r, uint32_t now);
  // Whether what the kernel has sent has reached the peer. Only on a link that carries packets,
  // as the server's own drop knows of its loopback; on another, what the peer has acknowledged
  // has (a record whose acknowledgement the peer was still holding back when its link stopped
  // carrying packets counts as missed, and comes again).
  enum class Link { kCarries, kMayBeSilent };
  // The records the peer has leave inFlight_.
  void CountDelivered(Link link);
  // The link is gone: what it did not deliver is lost.
  void LinkEnded(Link link);
  // A login or relogin accepted: the game's records go out again, and the link's drop is drawn.
  void LoginAnswered(uint32_t now);
  void FlushGame();
  std::vector<cards::CardCode> CardsOf(const std::string& notation, int level) const;
  void Fail(std::string why);

  platform::Clock& clock_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  QTcpServer listener_;
  QTcpSocket* client_ = nullptr;
  std::vector<uint8_t> partial_;
  std::deque<session::Record> inbox_;
  std::vector<session::Record> received_;
  std::vector<session::Record> sent_;
  std::string account_;
  std::string failure_;
  bool echo_ = false;
  bool waiting_ = false;
  uint32_t waitStartMs_ = 0;
  std::unique_ptr<Game> game_;
  bool stepStarted_ = false;  // a tribute or auto step under way
  int autoUntil_ = 0;         // the hands ended count that ends an auto step
  std::vector<std::string> log_;
  int connections_ = 0;

  uint8_t turnSeconds_ = 20;  // of the last accepted login, for the logins automatic play takes
  // Records written to the link that its peer may not have: the kernel holds them unsent or
  // unacknowledged (a link that stopped carrying packets holds everything since).
  std::deque<session::Record> inFlight_;
  // In automatic play, what the client missed since its link was lost: a relogin gets it in
  // order after the answer; a fresh login starts anew without it.
  std::vector<session::Record> lost_;
  bool holding_ = false;  // the connection's login or relogin is not answered yet
  std::optional<uint32_t> dropAt_;
  std::optional<std::mt19937> dropRng_;
};

}  // namespace server
