#pragma once
// The whole client on fakes at the own seat, joined to the test server's game through the fake
// socket: what the client sends goes to the game and what the game writes comes back, whenever
// the clock moves a step or a wait of the client lets events run.
#include <QCoreApplication>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/client_fixture.h"
#include "tools/server/game.h"

namespace app::testing {

class GameTable : public ClientOnFakes {
 public:
  explicit GameTable(const std::string& dataDir) : ClientOnFakes(dataDir) {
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
    return *game;
  }

  // The client's records to the game, the game's moves that are due, its records to the client.
  // The fakes' own logs are dropped, so that a long run keeps nothing per record; the game's
  // lines (a refused record, a turn or tribute card that timed out) are faults of the client.
  void Exchange() {
    if (!game) return;
    const uint32_t now = clock.TickMs();
    for (const session::Record& r : Sent()) {
      tributeCards += r[session::kCmdOffset] == session::kCmdTribute;
      game->OnClientRecord(r, now);
    }
    game->Advance(now);
    for (const session::Record& r : game->TakeOutbox()) socket.Deliver(Tagged(r));
    socket.sendSizes.clear();
    sound.calls.clear();
    hall.calls.clear();
    for (std::string& line : game->TakeLog()) faults.push_back(std::move(line));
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
  int tributeCards = 0;          // the client's tribute cards sent
  std::vector<std::string> faults;
};

}  // namespace app::testing
