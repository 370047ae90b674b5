/*
 * Gathers the raised own cards into one list and judges whether it can be played. DecidePlay
 * settles oversized and empty selections itself and hands the rest to Recognise. PlayButtonUsable
 * asks Recognise directly, so the button and the action agree on what is playable.
 */
#include "hand/play_building.h"

#include <algorithm>

#include "cards/beat.h"
#include "cards/card_type.h"

namespace hand {
namespace {

// The recognised set of a selection of 1 to 10 cards that may be played now; type 0 otherwise.
PlayDecision Recognise(std::vector<CardCode> selection, const State& hand, int level) {
  PlayDecision d;
  const int n = static_cast<int>(selection.size());
  if (n < 1 || n > kMaxPlayCards) return d;
  int16_t value = 0;
  std::array<CardCode, 2> subs{};
  const cards::PlayType type = cards::GetCardType(value, n, selection.data(), d.wilds, subs.data(),
                                                  level, hand.lastPlayType);
  if (type == cards::kNotASet) return d;
  const bool beats = cards::CanBeat(type, value, hand.lastPlayCards.data(), hand.lastPlayCount,
                                    hand.lastPlayType, level);
  // On a free lead lastPlayType is 0 and the answer of CanBeat does not count, so any recognised
  // set goes out.
  if (!beats && hand.lastPlayType != 0) return d;
  d.action = PlayAction::kPlay;
  d.type = type;
  // Moved after recognition, since GetCardType works on this buffer in place and its order is the
  // one sent.
  d.cards = std::move(selection);
  d.substitutes = subs;
  return d;
}

}  // namespace

std::vector<CardCode> CollectSelection(const cards::SeatRecord& own,
                                       const cards::RaisedCards& raised) {
  std::vector<CardCode> selection;
  const int n = std::min<int>(own.sum, cards::kSlotCount);
  for (int flag = 0; flag <= 1; ++flag) {
    for (int i = 0; i < n; ++i) {
      const cards::CardSlot& slot = own.cards[i];
      // The range test must come first, as a negative index cast to size_t would turn into a huge
      // position.
      const bool up = slot.ind >= 0 && slot.ind < cards::kElementCount &&
                      raised.test(static_cast<size_t>(slot.ind));
      if (cards::CardFlag(slot.Value) == flag && up) selection.push_back(slot.Value);
    }
  }
  return selection;
}

PlayDecision DecidePlay(std::vector<CardCode> selection, bool rightClick, const State& hand,
                        int level) {
  if (selection.size() > kMaxPlayCards) return {};
  if (selection.empty()) {
    PlayDecision d;
    if (!rightClick) {
      d.action = PlayAction::kLowerAll;
    } else if (hand.lastPlayType != 0) {
      d.action = PlayAction::kPass;  // a free lead cannot be passed
    }
    // A right click with nothing raised on a free lead leaves d at its default, kRefuse.
    return d;
  }
  return Recognise(std::move(selection), hand, level);
}

bool PlayButtonUsable(std::vector<CardCode> selection, const State& hand, int level) {
  return Recognise(std::move(selection), hand, level).action == PlayAction::kPlay;
}

}  // namespace hand
