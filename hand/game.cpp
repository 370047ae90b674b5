// The engine's start, the hand's ends that other records bring, and the waits.
#include "hand/game.h"

#include "platform/waits.h"

namespace hand {

Game::Game(GameServices s)
    : s_(s),
      hand_(s.states.hand),
      cards_(s.states.cards),
      table_(s.states.table),
      tableSteps_(s.states.tableSteps),
      dispatch_(s.states.dispatch),
      cd_(s.session.cd),
      display_(s.display),
      outbox_(s.session, s.states),
      turn_(s.states.hand, s.states.dispatch.HandStarted, s.states.economy.inHandForShop),
      cardsOnTable_(s.states.cards, s.states.hand, s.states.social, s.display, s.sounds, *this) {}

void Game::EndOwnTurn(TurnEnd reason) {
  display_.HideTurnClock();
  turn_.End(reason);
}

void Game::HandOff() { turn_.HandOff(); }

void Game::NewLogin() { turn_.NewLogin(); }

void Game::StopNotice() { display_.HideTributeButton(); }

// No turn, no ready countdown, no hand started or counted, level A not passed.
void Game::StartUp() {
  turn_.End(TurnEnd::kReset);
  StopReadyCountdown();
  turn_.NewLogin();
  turn_.ResetHand();
  hand_.ForgetPassedA();
  EndLoginCounts();
}

// The waits.

bool Game::DelayMs(int16_t ms) {
  const uint32_t epoch = hand_.tableEpoch;
  return platform::DelayMs(s_.clock, ms, [this, epoch] { return hand_.tableEpoch != epoch; });
}

bool Game::WaitSeconds(float seconds) {
  const uint32_t epoch = hand_.tableEpoch;
  return platform::WaitSeconds(s_.clock, seconds,
                               [this, epoch] { return hand_.tableEpoch != epoch; });
}

bool Game::Until(const std::function<bool()>& done) {
  const uint32_t epoch = hand_.tableEpoch;
  return platform::WaitUntil(s_.clock, done, [this, epoch] { return hand_.tableEpoch != epoch; });
}

}  // namespace hand
