// Random deals against random plays on the table: every hint row must be a legal set made of
// cards of the hand, and on a follow search it must beat the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "cards/beat.h"
#include "cards/card_type.h"
#include "cards/hints.h"
#include "cards/notation.h"

namespace cards {
namespace {

// Deals 2000 random hands from a double deck, runs the lead, straight flush and follow searches on
// each, and has the rows left in the State judged by GetCardType and CanBeat. Cards outside the
// hand go to a maker of random plays, which supplies the table for the follow searches. A checker
// bound to the same State reads the rows after each search, before the next ClearHints, and
// gathers faults as text for the end. One generator with a fixed seed drives shuffles and plays
// alike, so an added draw changes whatever follows it.
std::vector<CardCode> FullDeck() {
  std::vector<CardCode> deck;
  for (int copy = 0; copy < 2; ++copy) {
    for (int suit : {1, 2, 4, 8}) {
      for (int rank = 2; rank <= 14; ++rank) {
        // The running index, 0 to 107, goes into the code, so the two copies of a card stay
        // distinct when whole codes are compared.
        deck.push_back(MakeCard(rank, suit, copy, static_cast<int>(deck.size())));
      }
    }
    deck.push_back(MakeCard(kRankSmallJoker, 0, copy, static_cast<int>(deck.size())));
    deck.push_back(MakeCard(kRankBigJoker, 0, copy, static_cast<int>(deck.size())));
  }
  return deck;
}

struct TablePlay {
  PlayType type = 0;
  std::vector<CardCode> cards;  // short forms, in the recognised order
};

// Builds plays of every kind from the cards the hand does not hold.
class PlayMaker {
 public:
  // The generator is held by reference: it must outlive the maker, and each draw here also moves
  // the test's later shuffles.
  PlayMaker(std::vector<CardCode> rest, int level, std::mt19937& rng)
      : rest_(std::move(rest)), level_(level), rng_(rng) {}

  // Picks one of nine shapes and gathers cards for it, then lets GetCardType decide what they
  // really are. A false return is normal, as when too few cards of a rank are left, and leaves
  // play untouched.
  bool Make(TablePlay& play) {
    std::vector<CardCode> sel;
    int shape = Pick(0, 8);
    int r = Pick(2, 14), suit = 1 << Pick(0, 3);
    if (shape == 0) sel = {rest_[Pick(0, static_cast<int>(rest_.size()) - 1)]};
    if (shape == 1) Take(sel, r, Pick(2, 8), 0);
    // If both ranks come out equal, Take skips the cards already chosen, so the result may be five
    // of one rank instead of a triple and a pair.
    if (shape == 2) Take(sel, r, 3, 0), Take(sel, Pick(2, 16), 2, 0);
    if (shape == 3 || shape == 4) {  // straight or straight flush, A may stand low
      // A low of 1 stands for the ace, rank 14: low 1 gives 14 2 3 4 5, and low 10 gives 10 to 14.
      // The pairs and triples below use the same mapping.
      int low = Pick(1, 10);
      for (int k = 0; k < 5; ++k) Take(sel, low + k == 1 ? 14 : low + k, 1, shape == 4 ? suit : 0);
    }
    if (shape == 5) {
      int low = Pick(1, 12);
      for (int k = 0; k < 3; ++k) Take(sel, low + k == 1 ? 14 : low + k, 2, 0);
    }
    if (shape == 6) {
      int low = Pick(1, 13);
      for (int k = 0; k < 2; ++k) Take(sel, low + k == 1 ? 14 : low + k, 3, 0);
    }
    if (shape == 7) Take(sel, kRankSmallJoker, 2, 0), Take(sel, kRankBigJoker, 2, 0);
    if (shape == 8) Take(sel, Pick(15, 16), 2, 0);
    // Now and then a wild card stands in for one card.
    std::vector<CardCode> wilds;
    for (CardCode c : rest_) {
      if (IsWild(c, level_)) wilds.push_back(c);
    }
    for (size_t w = 0; w < wilds.size() && !sel.empty(); ++w) {
      // Each wild card gets a one in three chance. The search in sel is needed because a single
      // card may already be this wild one; using it again would make a duplicate. Outside shape 1
      // it replaces a card, so the size stays as the shape set it.
      if (Pick(0, 2) != 0 || std::find(sel.begin(), sel.end(), wilds[w]) != sel.end()) continue;
      if (shape == 1)
        sel.push_back(wilds[w]);  // bombs grow up to ten cards
      else
        sel[Pick(0, static_cast<int>(sel.size()) - 1)] = wilds[w];
    }
    if (sel.empty() || sel.size() > 10) return false;
    std::sort(sel.begin(), sel.end());
    if (std::adjacent_find(sel.begin(), sel.end()) != sel.end()) return false;
    // Shuffled so that recognition gets no help from the order in which the shape was gathered.
    std::shuffle(sel.begin(), sel.end(), rng_);
    int16_t value = 0, wildCount = 0;
    CardCode subs[2] = {};
    // Six cards can fit both kinds: 3 3 4 4 and two wild cards make three pairs or two triples.
    // The wanted kind goes along with the call.
    PlayType want = shape == 6 ? kTwoTriples : kThreePairs;
    PlayType type =
        GetCardType(value, static_cast<int>(sel.size()), sel.data(), wildCount, subs, level_, want);
    if (type == kNotASet) return false;
    play.type = type;
    play.cards.clear();
    for (CardCode c : sel) play.cards.push_back(ShortCard(c));
    return true;
  }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // Adds up to n cards of the rank, suit 0 meaning any suit, and adds fewer without notice when
  // the rest runs out. Wild cards are passed over here; they join through the step in Make.
  void Take(std::vector<CardCode>& sel, int rank, int n, int suit) {
    for (CardCode c : rest_) {
      if (n == 0) return;
      if (CardRank(c) == rank && (suit == 0 || CardSuit(c) == suit) && !IsWild(c, level_) &&
          std::find(sel.begin(), sel.end(), c) == sel.end()) {
        sel.push_back(c);
        --n;
      }
    }
  }

  std::vector<CardCode> rest_;
  int level_;
  std::mt19937& rng_;
};

struct Checker {
  const State& s;
  std::vector<std::string> faults;

  // A null table means a search without a play to beat, so only legality and origin are checked.
  // One row can add several faults.
  void Check(const char* search, const TablePlay* table) {
    const int level = s.LevelCards[0];
    std::vector<CardCode> hand;
    for (int i = 0; i < s.custom[0].sum; ++i) hand.push_back(s.custom[0].cards[i].Value);
    // A count out of range ends the check, since the loop below would read rows beyond the table.
    // Rows are numbered from 1.
    if (s.hintCount < 0 || s.hintCount > kHintCapacity) {
      faults.push_back(std::string(search) + ": hint count " + std::to_string(s.hintCount));
      return;
    }
    for (int r = 1; r <= s.hintCount; ++r) {
      auto row = HintCards(s, r);
      std::vector<CardCode> cards(row.begin(), row.end());
      std::string what = std::string(search) + " level " + std::to_string(level) + " hand [" +
                         CardNames(hand.data(), static_cast<int>(hand.size())) + "]";
      if (table) {
        what += " table " + std::to_string(table->type) + " [";
        for (CardCode c : table->cards) what += CardName(c) + " ";
        what += "]";
      }
      what += " row " + std::to_string(r) + " [" +
              CardNames(cards.data(), static_cast<int>(cards.size())) + "]";
      if (cards.empty() || cards.size() > 10) {
        faults.push_back(what + ": size");
        continue;
      }
      std::vector<CardCode> sorted = cards;
      std::sort(sorted.begin(), sorted.end());
      // Both halves are needed: a row naming one card twice would pass the lookup in the hand, and
      // a row of distinct cards could still hold one from elsewhere.
      bool fromHand = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
      for (CardCode c : cards) fromHand &= std::find(hand.begin(), hand.end(), c) != hand.end();
      if (!fromHand) faults.push_back(what + ": not cards of the hand");
      int16_t value = 0, wilds = 0;
      CardCode subs[2] = {};
      // On a follow search the table's type is the wanted kind, so six cards that fit two kinds
      // are read as the answer to that play.
      PlayType type = GetCardType(value, static_cast<int>(cards.size()), cards.data(), wilds, subs,
                                  level, table ? table->type : PlayType{kNotASet});
      if (type == kNotASet) {
        faults.push_back(what + ": no legal set");
      } else if (table && !CanBeat(type, value, table->cards.data(),
                                   static_cast<int>(table->cards.size()), table->type, level)) {
        faults.push_back(what + ": does not beat the table");
      }
      // The label itself switches this check on, so it must match the text the test passes for the
      // straight flush search.
      if (std::string(search) == "flush" && type != kStraightFlush) {
        faults.push_back(what + ": no straight flush");
      }
    }
  }
};

TEST(HintCrossCheck, RowsAreLegalSetsOfTheHandThatBeatTheTable) {
  const std::vector<CardCode> deck = FullDeck();
  std::mt19937 rng(20240611);
  std::vector<std::string> faults;
  int rows = 0, follows = 0;
  for (int deal = 0; deal < 2000; ++deal) {
    // Levels run from 2 to 14 and repeat every 13 deals. As 13 is odd, each level meets both even
    // and odd deals: 0 and 13 are both level 2.
    int level = 2 + deal % 13;
    std::vector<CardCode> cards = deck;
    std::shuffle(cards.begin(), cards.end(), rng);
    // Every other deal holds both wild cards; the rest hold what the shuffle gives.
    if (deal % 2 == 0) {
      for (int w = 0, k = 0; k < 108 && w < 2; ++k) {
        if (IsWild(cards[k], level)) std::swap(cards[k], cards[26 - w++]);
      }
    }
    State s;
    s.LevelCards[0] = static_cast<int16_t>(level);
    for (int k = 0; k < kHandSize; ++k) s.custom[0].cards[k] = {cards[k], static_cast<int16_t>(k)};
    s.custom[0].sum = kHandSize;
    Checker check{s, {}};

    ClearHints(s);
    PromptLead(s);
    check.Check("lead", nullptr);
    rows += s.hintCount;
    ClearHints(s);
    PromptStraightFlush(s);
    check.Check("flush", nullptr);
    rows += s.hintCount;

    // Only cards after the hand's go to the maker, so a table play never shares a card with the
    // hand.
    PlayMaker maker(std::vector<CardCode>(cards.begin() + kHandSize, cards.end()), level, rng);
    for (int t = 0; t < 12; ++t) {
      TablePlay table;
      if (!maker.Make(table)) continue;
      ClearHints(s);
      PromptFollow(s, table.type, static_cast<int>(table.cards.size()), table.cards);
      check.Check("follow", &table);
      rows += s.hintCount;
      ++follows;
    }
    faults.insert(faults.end(), check.faults.begin(), check.faults.end());
  }
  // At most 2000 times 12, or 24000, follow searches can run, so more than five in six tries must
  // yield a play. These lower bounds keep the test from passing because little was searched.
  EXPECT_GT(follows, 20000);
  EXPECT_GT(rows, 100000);
  // The message is built only on failure, when faults has at least one entry, so front() is valid
  // there.
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
  for (size_t i = 0; i < std::min<size_t>(faults.size(), 20); ++i) ADD_FAILURE() << faults[i];
}

}  // namespace
}  // namespace cards
