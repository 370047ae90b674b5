#pragma once
// Records the test server sends.
#include <cstdint>
#include <string_view>

#include "session/record.h"

namespace server {

using session::Record;

// Login reply (command 18): byte 11 the turn time, byte 15 the result (1 accepted).
Record LoginReply(uint8_t result, uint8_t turnSeconds);
// Relogin result (command 29): byte 15 the result (1 accepted).
Record ReloginResult(uint8_t result);
// Player information (command 20) about the player in describedSeat, for the client in
// receiverSeat; nickname in GBK, the account name and the dialect text one byte a character.
Record PlayerInfo(uint8_t receiverSeat, uint8_t describedSeat, std::string_view nickname,
                  std::string_view account, uint64_t gold, uint8_t sex = 1,
                  std::string_view dialect = "");

// The account name of a login or relogin record (bytes 16 to 31, up to the first 0).
std::string_view LoginAccount(const Record& login);

}  // namespace server
