#pragma once
// Readers and writers of the records the dispatcher handles: the client reads them, the test
// server writes them.
#include <cstdint>
#include <optional>
#include <string>

#include "session/record.h"

namespace dispatch {

using session::Record;

// Whether the dispatcher keeps the session tag of a received record of this command: chat,
// relogin results and the records 71 to 99 never change it.
bool CarriesSessionTag(uint8_t cmd);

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

// Player information, command 20: the fields the client reads so far.
struct PlayerInfo {
  uint8_t receiverSeat = 0;   // byte 6: the seat bit of the client the record is for
  uint8_t describedSeat = 0;  // byte 226: the seat bit of the player described
  std::string username;       // bytes 16-47, GBK (UTF-8 here)
  std::string avatarCode;     // bytes 48-63, one character a byte
  uint8_t sex = 0;            // byte 64
  double gold = 0;            // bytes 96-103, a little-endian 64-bit float
  std::string uid;            // bytes 168-183, the account name, one character a byte
  std::string dialect;        // bytes 218-225, the dialect number as text, one character a byte
};
std::optional<PlayerInfo> ReadPlayerInfo(const Record& r);
Record WritePlayerInfo(const PlayerInfo& info);

}  // namespace dispatch
