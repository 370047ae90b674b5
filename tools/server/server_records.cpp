/*
 * Builds records byte by byte: Command starts one that holds just the command, and the three
 * builders write their fields into it at fixed offsets. LoginAccount goes the other way and reads
 * a name out of a record.
 */
#include "tools/server/server_records.h"

#include <algorithm>
#include <cstring>

namespace server {
namespace {

Record Command(uint8_t cmd) {
  Record r{};
  r[session::kCmdOffset] = cmd;
  return r;
}

}  // namespace

Record LoginReply(uint8_t result, uint8_t turnSeconds) {
  Record r = Command(session::kCmdLogin);
  r[11] = turnSeconds;
  r[15] = result;
  return r;
}

Record ReloginResult(uint8_t result) {
  Record r = Command(29);
  r[15] = result;
  return r;
}

Record PlayerInfo(uint8_t receiverSeat, uint8_t describedSeat, std::string_view nickname,
                  std::string_view account, uint64_t gold, uint8_t sex, std::string_view dialect) {
  Record r = Command(20);
  r[6] = receiverSeat;
  session::StrToGbk(r, 16, nickname, 48);
  r[48] = 'm';  // avatar code
  r[49] = '1';
  r[64] = sex;
  // Lowest byte first: 1000 (0x3E8) puts 0xE8 at 96 and 0x03 at 97.
  for (int i = 0; i < 8; ++i) r[96 + i] = static_cast<uint8_t>(gold >> (8 * i));
  std::copy_n(account.begin(), std::min<size_t>(account.size(), 16), r.begin() + 168);
  std::copy_n(dialect.begin(), std::min<size_t>(dialect.size(), 8), r.begin() + 218);
  r[226] = describedSeat;
  return r;
}

// The view points into login, so it must not outlive that record; a name of 16 bytes needs no
// closing 0.
std::string_view LoginAccount(const Record& login) {
  const char* name = reinterpret_cast<const char*>(login.data() + session::kLoginNameOffset);
  return std::string_view(name, strnlen(name, 16));
}

}  // namespace server
