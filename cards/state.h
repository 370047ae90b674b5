#pragma once
// State of the cards subsystem: the four seat hands, the level, the sort order, the seats'
// wealth multipliers and the hint table. One instance lives in the client object.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/card_code.h"

namespace cards {

constexpr int kSeatCount = 4;
constexpr int kSlotCount = 33;     // card slots per seat; a dealt hand fills 27
constexpr int kElementCount = 34;  // card picture elements 0..33 per seat

// One card of a hand: the card and the index of the picture element that shows it.
struct CardSlot {
  CardCode Value = 0;
  int16_t ind = -1;  // -1: no picture
};

// One seat, by relative seat (0 the player, 2 the partner).
struct SeatRecord {
  std::string name;   // account name; empty: nobody sits here
  double score = 0;   // score in the last hand result
  uint8_t seat = 0;   // the server's seat bit 1, 2, 4, 8; 0: none yet
  int16_t handX = 0;  // card row anchor, pixels of the table picture
  int16_t handY = 0;
  std::array<CardSlot, kSlotCount> cards{};  // slots 0..sum-1 in use, slot 0 leftmost
  int16_t sum = 0;
};

// Hint table: row 0 unused, rows 1..hintCount filled; column 0 the play type, columns
// 3.. the cards as whole codes, column 33 their number.
constexpr int kHintRows = 31;
constexpr int kHintColumns = 34;
constexpr int kHintCapacity = 29;
constexpr int kHintFirstCard = 3;
constexpr int kHintCountColumn = 33;
using HintTable = std::array<std::array<int32_t, kHintColumns>, kHintRows>;

struct State {
  std::array<SeatRecord, kSeatCount> custom{};
  // Element 0 is the level in play (its hearts are wild); 1 and 2 only shown by the table.
  std::array<int16_t, 3> LevelCards{};
  int16_t sortMode = 1;  // own hand order: 1 by value, 2 by suit, 3 by group size
  // Where the own row stood when it was dealt: the Left of slot recentreCount's picture. The
  // deal sets both; the new-hand reset clears the count and handRecentred. Nothing reads them.
  bool handRecentred = false;
  int16_t recentreCount = 0;
  int16_t handCentreX = 0;
  std::array<int32_t, kSeatCount> seatWealth{};  // 0: none
  HintTable hintList{};
  int16_t hintCount = 0;

  // What other subsystems change here, each step named for its event.
  // Player info: the own seat bit once known; a seat's account and, but for the own seat, its
  // seat bit; the table's wealth multiple at the seat.
  void OwnSeatKnown(uint8_t bit) { custom[0].seat = bit; }
  void SeatTaken(int s, const std::string& account, uint8_t bit) {
    custom[static_cast<size_t>(s)].name = account;
    if (s != 0) custom[static_cast<size_t>(s)].seat = bit;
  }
  void TakeSeatWealth(int s, int32_t multiple) { seatWealth[static_cast<size_t>(s)] = multiple; }
  // A seat emptied: its player left or ran out of coins, or the session at the table ended.
  void SeatEmptied(int s) { custom[static_cast<size_t>(s)].name.clear(); }
  void SeatWealthGone(int s) { seatWealth[static_cast<size_t>(s)] = 0; }
  // A sort button chose the own hand's order (the deal chooses by value).
  void SortChosen(int16_t mode) { sortMode = mode; }
  // The table's layout and the client reset: no seat has a wealth multiple.
  void ForgetSeatWealth() { seatWealth.fill(0); }
  // The hand result: each seat's score.
  void HandResultScored(const std::array<double, kSeatCount>& scores) {
    for (size_t s = 0; s < scores.size(); ++s) custom[s].score = scores[s];
  }
  // The new-hand reset: the seats' row anchors; the deal's recentring forgotten.
  void NewHandAnchors(const std::array<int16_t, kSeatCount>& x,
                      const std::array<int16_t, kSeatCount>& y) {
    for (size_t s = 0; s < custom.size(); ++s) {
      custom[s].handX = x[s];
      custom[s].handY = y[s];
    }
  }
  void ResetForNewHand() {
    handRecentred = false;
    recentreCount = 0;
  }
  // The seats' hands emptied: no score, no card, no picture (the card codes stay).
  void SeatHandsCleared() {
    for (SeatRecord& seat : custom) {
      seat.score = 0;
      for (CardSlot& slot : seat.cards) slot.ind = -1;
      seat.sum = 0;
    }
  }
  // The deal: the other seats hold a full hand and every slot past the dealt ones has its
  // picture element; the own row is recentred at the Left x of its slot `slot`.
  void HandsDealt() {
    for (size_t s = 1; s < custom.size(); ++s) {
      custom[s].sum = kHandSize;
      for (int k = 0; k < kSlotCount; ++k) custom[s].cards[k].ind = static_cast<int16_t>(k);
    }
    for (int k = kHandSize; k < kSlotCount; ++k) custom[0].cards[k].ind = static_cast<int16_t>(k);
  }
  void DealtRowCentre(int16_t slot, int16_t x) {
    recentreCount = slot;
    handCentreX = x;
  }
  // The deal: each dealt card joins the own row in its picture element.
  void OwnCardDealt(CardCode code, int16_t element) {
    SeatRecord& own = custom[0];
    own.cards[own.sum] = {code, element};
    ++own.sum;
  }
  // Another seat's play of n cards shown: that many fewer held (never below 0).
  void SeatPlayed(int s, int n) {
    SeatRecord& seat = custom[static_cast<size_t>(s)];
    seat.sum = static_cast<int16_t>(std::max(0, seat.sum - n));
  }
  // The own play shown: the played slots (flag set) among the first `held` leave the row; the
  // rest keep their order.
  void OwnPlayLeaves(const std::array<int16_t, kElementCount>& played, int held) {
    SeatRecord& own = custom[0];
    int kept = 0;
    for (int p = 0; p < held; ++p) {
      if (played[p]) continue;
      own.cards[kept] = own.cards[p];
      ++kept;
    }
    own.sum = static_cast<int16_t>(kept);
  }
  // The tribute button gave the card in slot `slot` of the own n: the rest close up.
  // The hand result reveals a seat's n cards held, then their codes; shown, no seat holds any.
  void SeatRevealed(int s, int n) { custom[static_cast<size_t>(s)].sum = static_cast<int16_t>(n); }
  void SeatCardsRevealed(int s, const std::vector<CardCode>& held) {
    SeatRecord& seat = custom[static_cast<size_t>(s)];
    for (size_t k = 0; k < held.size(); ++k) seat.cards[k].Value = held[k];
  }
  void HandResultShown() {
    for (SeatRecord& seat : custom) seat.sum = 0;
  }
  // The tournament's table roster: no seat's bit is known.
  void TournamentRosterArrived() {
    for (SeatRecord& seat : custom) seat.seat = 0;
  }
};

}  // namespace cards
