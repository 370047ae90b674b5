#pragma once
// Readers and writers of the table's notices (88), table starts and coin shortages (16) and
// forced exits (22). The client reads them, the test server writes them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "session/record.h"

namespace dispatch {

using session::Record;

constexpr uint8_t kCmdNotice = 88;
constexpr uint8_t kCmdSeatState = 16;
constexpr uint8_t kCmdKick = 22;

// Notice, command 88.
constexpr uint8_t kNoticeStop = 1;      // the next player-left record ends the hand
constexpr uint8_t kNoticeText = 2;      // shown at once in the chat log and the ticker
constexpr uint8_t kNoticeDeferred = 3;  // kept until the next player-left record
constexpr uint8_t kNoticeEscape = 4;    // the settlement of a hand a player escaped from
// One seat's settlement: 8 bytes of amount (unsigned, little-endian), the sign byte (2 debits)
// and the seat bit.
struct SettlementEntry {
  uint64_t amount = 0;
  bool debit = false;
  uint8_t seatBit = 0;  // low four bits used
};
struct Notice {
  uint8_t kind = 0;            // byte 11
  bool escapedInGame = false;  // byte 15 = 1: the debited seats escaped during the game
  // Bytes 16 on, GBK: kinds 2 and 3. No character starts at byte 256 or later.
  std::string text;
  std::array<SettlementEntry, 4> entries{};  // bytes 16, 26, 36, 46: kind 4
};
std::optional<Notice> ReadNotice(const Record& r);
Record WriteNotice(const Notice& n);

// Table start and coin shortage, command 16 from the server.
struct SeatState {
  uint8_t form = 0;      // byte 15: 0 a table start, 1 and 2 nothing more, 3 and up a coin shortage
  uint8_t outSeats = 0;  // byte 6, low four bits: the seats out of coins
  uint8_t pageOrRooms = 0;     // byte 11: table start 1 = the shuffle page may show; coin
                               // shortage: the seats told to change rooms
  bool shuffleNow = false;     // byte 13 = 1: table start, the shuffle screen at once
  int32_t wealthMultiple = 0;  // bytes 16-19, signed, little-endian
};
std::optional<SeatState> ReadSeatState(const Record& r);
Record WriteSeatState(const SeatState& s);

// Forced exit, command 22: the server's text, GBK from byte 16; no character starts at byte
// 216 or later.
std::optional<std::string> ReadKick(const Record& r);
Record WriteKick(const std::string& text);

}  // namespace dispatch
