#pragma once
// Readers and writers of the records the dispatcher handles: the client reads them, the test
// server writes them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dispatch/state.h"
#include "hand/hand_records.h"
#include "session/record.h"

namespace dispatch {

using session::Record;

// Received commands that only the dispatcher reads or routes.
constexpr uint8_t kCmdTableAnim = 13;
constexpr uint8_t kCmdPlayerReady = 23;
using session::kCmdChest;
using session::kCmdPluginFirst;
constexpr uint8_t kCmdRoster = 47;
// The tournament's range, handed to its decoder.
constexpr uint8_t kCmdMatchFirst = 72, kCmdMatchLast = 99;

// Whether the dispatcher keeps the session tag of a received record of this command: chat,
// relogin results and the records 71 to 99 never change it.
bool CarriesSessionTag(uint8_t cmd);

// The marker of a chat record, command 19: bytes 236-239, big-endian.
uint32_t ReadChatMarker(const Record& r);

// Login reply, command 18.
struct LoginReply {
  uint8_t turnSeconds = 0;  // byte 11
  uint8_t result = 0;       // byte 15: 1 accepted, 2 the game failed to start, else refused
  std::string adPageUrl;    // bytes 16-115, one character a byte; only of an accepted login
};
std::optional<LoginReply> ReadLoginReply(const Record& r);
Record WriteLoginReply(const LoginReply& reply);

// Relogin result, command 29: byte 15, 1 accepted.
std::optional<uint8_t> ReadReloginResult(const Record& r);
Record WriteReloginResult(uint8_t result);

// The 3-2-1 countdown, command 13 (hand/hand_records.h).
using hand::TableAnim;
std::optional<TableAnim> ReadTableAnim(const Record& r);

// Player information, command 20: one player's details and what the seat handler reads
// besides them.
struct PlayerInfo {
  uint8_t receiverSeat = 0;   // byte 6: the seat bit of the client the record is for
  uint8_t describedSeat = 0;  // byte 226, the low byte of detail.spareValue4 as well
  bool ready = false;         // byte 208 = 1: the player has declared ready
  // Bytes 234-237, little-endian; a value with the top bit set reads as 0.
  int32_t wealthMultiple = 0;
  bool pluginOff = false;  // byte 255 not 0: the props plug-in stays off
  PlayerDetail detail;
};
std::optional<PlayerInfo> ReadPlayerInfo(const Record& r);
// ReadDetailInfo: fills every field of the detail from a command 20 record, replacing what was
// there.
void ReadDetailInfo(PlayerDetail& detail, const Record& r);
// The dialect code is written as the number of bytes 214-217 when it is a number below 1000,
// else as text from byte 210; the number wins over the text where they overlap.
Record WritePlayerInfo(const PlayerInfo& info);

// Player left, command 21.
struct PlayerLeft {
  bool antiCheat = false;   // byte 8 = 1: byte 16 carries the first character raised by one
  bool tenSeconds = false;  // byte 11 = 1: the ready countdown runs 10 seconds, else 12
  // Bytes 16-31, one character a byte. Empty when its first character is 0, which names
  // nobody.
  std::string name;
};
std::optional<PlayerLeft> ReadPlayerLeft(const Record& r);
Record WritePlayerLeft(const PlayerLeft& left);

// Player ready, command 23 (hand/hand_records.h).
using hand::PlayerReady;
std::optional<PlayerReady> ReadPlayerReady(const Record& r);
Record WritePlayerReady(const PlayerReady& ready);

using session::kCmdKick;
using session::kCmdNotice;
using session::kCmdSeatState;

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

// Table start and coin shortage, command 16 from the server (hand/hand_records.h).
using hand::SeatState;
std::optional<SeatState> ReadSeatState(const Record& r);
Record WriteSeatState(const SeatState& s);

// Forced exit, command 22: the server's text, GBK from byte 16; no character starts at byte
// 216 or later.
std::optional<std::string> ReadKick(const Record& r);
Record WriteKick(const std::string& text);

}  // namespace dispatch
