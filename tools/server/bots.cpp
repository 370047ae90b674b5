/*
 * Turns lists of cards into judged plays and chooses moves and tribute cards for the seats the
 * server plays. Recognise gives a selection its type and value, and Beats measures that against
 * the table. BotPlay copies the hand into a hint state, lets the hint search fill its rows and
 * takes a row only after Recognise and Beats accept it. Nothing is kept between calls: hand, level
 * and table come in as arguments.
 */
#include "tools/server/bots.h"

#include <algorithm>

#include "cards/beat.h"
#include "cards/card_type.h"
#include "cards/hints.h"
#include "hand/tribute_rule.h"
#include "tools/server/rules.h"

namespace server {
namespace {

// The hand is cut at kSlotCount cards, so the loop that fills the slots cannot run past that
// count.
cards::State HintState(const std::vector<CardCode>& hand, int level) {
  cards::State s;
  s.LevelCards[0] = static_cast<int16_t>(level);
  s.custom[0].sum = static_cast<int16_t>(std::min<size_t>(hand.size(), cards::kSlotCount));
  for (int i = 0; i < s.custom[0].sum; ++i) s.custom[0].cards[i].Value = hand[i];
  return s;
}

std::vector<int16_t> ShortCards(const std::vector<CardCode>& played) {
  std::vector<int16_t> out;
  for (CardCode c : played) out.push_back(cards::ShortCard(c));
  return out;
}

// The first hint row that makes a legal play, preferring rows that are no bomb unless allowed.
Play PickRow(const cards::State& s, int level, const TablePlay& table, bool bombFirst) {
  // Holds the first legal bomb while later rows are searched for something cheaper. With no legal
  // row at all it stays empty, which callers read as a pass.
  Play fallback;
  for (int row = 1; row <= s.hintCount; ++row) {
    const auto cells = cards::HintCards(s, row);
    Play p = Recognise(std::vector<CardCode>(cells.begin(), cells.end()), level, table.type);
    if (p.type == cards::kNotASet || !Beats(p, table, level)) continue;
    if (bombFirst || !IsBomb(p.type)) return p;
    if (fallback.cards.empty()) fallback = p;
  }
  return fallback;
}

}  // namespace

Play Recognise(std::vector<CardCode> cards, int level, PlayType tableType) {
  Play p;
  int16_t wilds = 0;
  // The call works on the cards in place and may reorder them, so they are moved into the play
  // only afterwards.
  p.type = cards::GetCardType(p.value, static_cast<int>(cards.size()), cards.data(), wilds,
                              p.substitutes, level, tableType);
  p.cards = std::move(cards);
  return p;
}

bool IsBomb(PlayType type) { return type >= cards::kBomb4; }

bool Beats(const Play& play, const TablePlay& table, int level) {
  // Even a play of type 0 passes here, so callers test the type themselves.
  if (table.cards.empty()) return true;
  const std::vector<int16_t> shorts = ShortCards(table.cards);
  std::vector<CardCode> tableCards(shorts.begin(), shorts.end());
  return cards::CanBeat(play.type, play.value, tableCards.data(),
                        static_cast<int>(tableCards.size()), table.type, level);
}

Play BotPlay(const std::vector<CardCode>& hand, int level, const TablePlay& table,
             bool partnerHolds, bool pressed) {
  cards::State s = HintState(hand, level);
  if (hand.empty()) return {};
  if (table.cards.empty()) {
    cards::PromptLead(s);
    Play p = PickRow(s, level, table, false);
    // A hand the hint search refuses still leads a single.
    return p.cards.empty() ? Recognise({hand.front()}, level, cards::kNotASet) : p;
  }
  if (partnerHolds) return {};
  const std::vector<int16_t> shorts = ShortCards(table.cards);
  const std::vector<CardCode> tableCards(shorts.begin(), shorts.end());
  cards::PromptFollow(s, table.type, static_cast<int>(tableCards.size()), tableCards);
  Play p = PickRow(s, level, table, IsBomb(table.type));
  // A bomb over an ordinary table means PickRow found no other legal row. It is kept back unless
  // an opponent is low on cards.
  if (IsBomb(p.type) && !IsBomb(table.type) && !pressed) return {};
  return p;
}

CardCode BotTributeCard(const std::vector<CardCode>& hand, int level, bool paying) {
  // When the rule allows no card at all, paying falls through to the weakest-card choice below.
  if (paying) {
    for (CardCode c : hand) {
      if (hand::TributeCardAllowed(hand, c, level, true)) return c;
    }
  }
  auto weakest = [&](auto&& ok) {
    // 0 stands for no card found yet. The strict comparison keeps the earlier of two equally
    // strong cards.
    CardCode best = 0;
    for (CardCode c : hand) {
      if (ok(c) && (best == 0 || TributeStrength(c, level) < TributeStrength(best, level)))
        best = c;
    }
    return best;
  };
  // At level 5, for example, a 5 is skipped here although it is below 10. The second search drops
  // both limits and bars only wild cards.
  const CardCode low =
      weakest([&](CardCode c) { return cards::CardRank(c) <= 10 && cards::CardRank(c) != level; });
  return low != 0 ? low : weakest([&](CardCode c) { return !cards::IsWild(c, level); });
}

}  // namespace server
