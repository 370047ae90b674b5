#pragma once
// Readers and writers of the records the hand flow sends, the play or pass (command 7) and the
// tribute card (command 3), which the test server reads; and of the hand result (command 9),
// which the test server writes and the result display reads.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/card_code.h"
#include "session/record.h"

namespace hand {

using session::Record;

constexpr uint8_t kPlayStatusPass = 1;
constexpr uint8_t kPlayStatusPlay = 2;
constexpr size_t kMaxPlayIds = 28;  // bytes 20-47

// Play or pass, command 7.
struct PlayRecord {
  uint8_t seat = 0;       // byte 6: the sender's seat bit
  uint8_t optcheck = 0;   // byte 7: the turn check byte of the turn being answered
  uint8_t status = 0;     // byte 15: 2 a play, 1 a pass
  uint8_t wildCount = 0;  // byte 16: wild cards the recognised reading uses
  uint8_t count = 0;      // byte 17: cards played, as sent (a reader keeps it unchecked)
  uint8_t type = 0;       // byte 18: the recognised type
  // Bytes 20..: the played cards' ids in the order of the recognised play; a reader takes
  // min(count, 28) of them.
  std::vector<uint8_t> ids;
  // Bytes 48-51 and 52-55, little-endian: the k-th wild card of the play as the card it plays
  // as (suit and rank of its substitute) with its own flag byte and id; 0 when unused.
  std::array<uint32_t, 2> wilds{};
};
std::optional<PlayRecord> ReadPlayRecord(const Record& r);
Record WritePlayRecord(const PlayRecord& play);

// A pass of this seat.
PlayRecord PassRecord(uint8_t seat);
// A play of n cards in the order GetCardType left them, with the substitutes it returned:
// ids in that order, the k-th wild card (a heart of the level rank) paired with substitute k
// (none without substitutes).
PlayRecord PlayOf(uint8_t seat, cards::PlayType type, const cards::CardCode* canonical, int n,
                  const cards::CardCode* substitutes, int level);

constexpr uint8_t kTributePay = 1;
constexpr uint8_t kTributeReturn = 2;

// Tribute card, command 3 from the client.
struct TributeCard {
  uint8_t seat = 0;    // byte 6: the giver's seat bit
  uint8_t kind = 0;    // byte 8: 1 paid, 2 returned
  uint8_t cardId = 0;  // byte 9: the id of the card given
};
std::optional<TributeCard> ReadTributeCard(const Record& r);
Record WriteTributeCard(const TributeCard& card);

// Hand result, command 9: one record per seat, four per hand. The reader checks only the
// command number; counts and card codes come as sent, for the display to judge.
constexpr uint8_t kCmdHandResult = 9;
constexpr uint8_t kOutcomeWon = 1;
constexpr uint8_t kOutcomeLost = 2;
constexpr size_t kMaxResultCards = cards::kHandSize;
struct HandResult {
  uint8_t seatBit = 0;    // byte 6: the seat described
  int32_t baseStake = 0;  // bytes 8-11, big-endian: the room's base stake in gold
  uint8_t moneyUnit = 0;  // byte 15: 1 gold coins, else gold bars
  uint8_t cardCount = 0;  // byte 16: cards the seat still holds
  // From byte 20, four bytes a card, little-endian; a reader takes min(cardCount, 27).
  std::vector<cards::CardCode> cards;
  uint8_t streakKind = 0;     // byte 129: 1 first place, 2 last place
  uint8_t streakLength = 0;   // byte 130
  uint8_t levelChange = 0;    // byte 131: 1 the team goes up, 2 it goes back
  uint8_t levelSteps = 0;     // byte 132
  uint8_t passedA = 0;        // byte 133: 1 the team has played through level A
  uint8_t doubleDown = 0;     // byte 134: 1 the team finished third and fourth
  uint8_t winnerPercent = 0;  // byte 152
  uint8_t goldCapped = 0;     // byte 153
  uint8_t outcome = 0;        // byte 154: 1 won, 2 lost
  uint64_t subtotal = 0;      // bytes 155-162, little-endian: the score before the multiplier
  uint64_t finalChange = 0;   // bytes 163-170, little-endian: the gold won or lost
  uint8_t seatLevel = 0;      // byte 171: the player's level, 1 to 40
  uint8_t place = 0;          // byte 188: finishing place 1 to 4
};
std::optional<HandResult> ReadHandResult(const Record& r);
Record WriteHandResult(const HandResult& result);

}  // namespace hand
