// The engine's interruptions, the hand's ends that other records bring, and the waits.
#include "hand/game.h"

#include "platform/waits.h"

namespace hand {

Game::Game(GameServices s)
    : s_(s),
      hand_(s.states.hand),
      cards_(s.states.cards),
      table_(s.states.table),
      dispatch_(s.states.dispatch),
      cd_(s.session.cd),
      display_(s.display),
      outbox_(s.session, s.states),
      turn_(s.states.hand, s.states.dispatch.HandStarted, s.states.economy.inHandForShop) {}

void Game::EndOwnTurn(TurnEnd reason) {
  display_.HideTurnClock();
  turn_.End(reason);
}

void Game::HandOff(HandEnd reason) { turn_.HandOff(reason); }

void Game::NewLogin() { turn_.NewLogin(); }

void Game::StartUp() {
  turn_.End(TurnEnd::kReset);
  turn_.NewLogin();
  turn_.ResetHand();
}

void Game::Relogin() {
  // The server may have played the own turn while the link was down, and that record went with
  // the old connection: nothing more is sent for it. A record that names the own seat as the
  // next one opens the turn again.
  const bool ownClock = hand_.turnCountdownOn && hand_.ownCountdown;
  turn_.End(TurnEnd::kClosed);
  if (!ownClock) return;
  display_.HideTurnClock();
  display_.HidePlayButtons();
}

void Game::HallReconnect() {
  // A fresh login: the hand of the old one ends, every wait of it with it, and the next deal is
  // taken.
  Epoch();
  turn_.End(TurnEnd::kClosed);
  turn_.StopClock();
  turn_.HandOff(HandEnd::kReconnect);
  turn_.DealCleared();
}

void Game::LinkLost() { turn_.HandOff(HandEnd::kLinkLost); }

void Game::LoopStopped() {
  Epoch();
  turn_.StopClock();
}

void Game::ClientReset() {
  turn_.HandOff(HandEnd::kLeaving);
  hand_.countdownShown = false;
  turn_.DealCleared();
  turn_.ResetHand();
  for (int seat = 0; seat < cards::kSeatCount; ++seat) {
    display_.ClearHandHistory(seat);
    hand_.sessionScore[static_cast<size_t>(seat)] = 0;
  }
  // No hand counted, no result records gathered.
  hand_.handNo = 0;
  hand_.Num_4 = 0;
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
