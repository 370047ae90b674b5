#pragma once
// The records of the player's moves in a hand, which the client sends: the play or pass
// (command 7) and the tribute card (command 3), with their writers and readers (the client writes
// them, the test server reads them).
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

}  // namespace hand
