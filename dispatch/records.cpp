#include "dispatch/records.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "session/record_text.h"

namespace dispatch {
namespace {

constexpr size_t kTurnSecondsByte = 11;
constexpr size_t kResultByte = 15;
constexpr size_t kAdUrlOffset = 16, kAdUrlBytes = 100;
constexpr size_t kNameOffset = 16, kNameBytes = 32;
constexpr size_t kAvatarOffset = 48, kAvatarBytes = 16;
constexpr size_t kSexByte = 64;
constexpr size_t kGoldOffset = 96;
constexpr size_t kUidOffset = 168, kUidBytes = 16;
constexpr size_t kDialectOffset = 218, kDialectBytes = 8;
constexpr size_t kDescribedSeatByte = 226;

Record Command(uint8_t cmd) {
  Record r{};
  r[session::kCmdOffset] = cmd;
  return r;
}

void PutBytes(Record& r, size_t offset, const std::string& text, size_t count) {
  std::copy_n(text.begin(), std::min(text.size(), count), r.begin() + offset);
}

double ReadLeDouble(const Record& r, size_t offset) {
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | r[offset + i];
  return std::bit_cast<double>(bits);
}

void WriteLeDouble(Record& r, size_t offset, double value) {
  const auto bits = std::bit_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) r[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

}  // namespace

bool CarriesSessionTag(uint8_t cmd) {
  return cmd != session::kCmdChat && cmd != session::kCmdReloginResult && (cmd < 71 || cmd > 99);
}

std::optional<LoginReply> ReadLoginReply(const Record& r) {
  if (r[session::kCmdOffset] != session::kCmdLogin) return std::nullopt;
  LoginReply reply;
  reply.turnSeconds = r[kTurnSecondsByte];
  reply.result = r[kResultByte];
  if (reply.result == 1) reply.adPageUrl = session::FieldBytes(r, kAdUrlOffset, kAdUrlBytes);
  return reply;
}

Record WriteLoginReply(const LoginReply& reply) {
  Record r = Command(session::kCmdLogin);
  r[kTurnSecondsByte] = reply.turnSeconds;
  r[kResultByte] = reply.result;
  PutBytes(r, kAdUrlOffset, reply.adPageUrl, kAdUrlBytes);
  return r;
}

std::optional<uint8_t> ReadReloginResult(const Record& r) {
  if (r[session::kCmdOffset] != session::kCmdReloginResult) return std::nullopt;
  return r[kResultByte];
}

Record WriteReloginResult(uint8_t result) {
  Record r = Command(session::kCmdReloginResult);
  r[kResultByte] = result;
  return r;
}

std::optional<PlayerInfo> ReadPlayerInfo(const Record& r) {
  if (r[session::kCmdOffset] != session::kCmdPlayerInfo) return std::nullopt;
  PlayerInfo info;
  info.receiverSeat = r[session::kSeatOffset];
  info.describedSeat = r[kDescribedSeatByte];
  info.username = session::GbkField(r, kNameOffset, kNameBytes);
  info.avatarCode = session::FieldBytes(r, kAvatarOffset, kAvatarBytes);
  info.sex = r[kSexByte];
  info.gold = ReadLeDouble(r, kGoldOffset);
  info.uid = session::FieldBytes(r, kUidOffset, kUidBytes);
  info.dialect = session::FieldBytes(r, kDialectOffset, kDialectBytes);
  return info;
}

Record WritePlayerInfo(const PlayerInfo& info) {
  Record r = Command(session::kCmdPlayerInfo);
  r[session::kSeatOffset] = info.receiverSeat;
  session::StrToGbk(r, kNameOffset, info.username, kNameOffset + kNameBytes);
  PutBytes(r, kAvatarOffset, info.avatarCode, kAvatarBytes);
  r[kSexByte] = info.sex;
  WriteLeDouble(r, kGoldOffset, info.gold);
  PutBytes(r, kUidOffset, info.uid, kUidBytes);
  PutBytes(r, kDialectOffset, info.dialect, kDialectBytes);
  r[kDescribedSeatByte] = info.describedSeat;
  return r;
}

}  // namespace dispatch
