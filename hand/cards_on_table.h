#pragma once
// The cards a hand moves, a part of the hand's engine: the dealt hand into the own row after the
// deal's flights, and a play of any seat onto the table with its voice and animation, the play to
// beat and the cards it takes out of the seat's row. The engine runs them for the deal and the
// play records (hand::Game::OnDeal, OnPlayed); the tests and benchmarks of what they draw run
// them alone, over the client's states and display, with the engine's waits.
#include <span>
#include <vector>

#include "cards/card_code.h"
#include "cards/state.h"
#include "hand/display.h"
#include "hand/sound_calls.h"
#include "hand/state.h"
#include "social/state.h"

namespace hand {

class CardsOnTable {
 public:
  CardsOnTable(cards::State& cards, State& hand, const social::State& social, Display& display,
               SoundCalls& sounds, Waits& waits)
      : cards_(cards), hand_(hand), social_(social), display_(display), sounds_(sounds),
        waits_(waits) {}

  // The dealt hand: the deal's animation, then the cards in the own row. A count other than 27
  // takes nothing.
  void ReceiveDealtCards(int count, std::span<const cards::CardCode> dealt);
  // A play of any seat: its voice and animation, the play to beat, its cards on the table, the
  // few-cards warning and the seat that went out.
  void DaPai(const ShownPlay& play);

 private:
  std::vector<cards::CardSlot> TakeOwnPlay(const ShownPlay& play);
  bool TakeOtherSeatPlay(int seat, const ShownPlay& play);
  void WarnFewCards(int seat);

  cards::State& cards_;
  State& hand_;
  const social::State& social_;  // the sound switch
  Display& display_;
  SoundCalls& sounds_;
  Waits& waits_;
};

}  // namespace hand
