/*
 * Builds the session's own records and recognises queued ones by their command byte plus, where
 * commands are shared, a marker byte. The login record is filled once; a relogin rewrites that
 * same record in place, so its name and key carry over. Builders start from a zeroed record, since
 * a 0 can carry meaning to the readers.
 */
#include "session/records.h"

#include <algorithm>

#include "session/record_text.h"

namespace session {

std::optional<Record> BuildLoginMsg(std::string_view accountName, std::string_view sessionKey) {
  const auto name = SingleByteCodes(accountName);
  const auto key = SingleByteCodes(sessionKey);
  if (!name || !key) return std::nullopt;
  // The copies below check no bounds themselves. With 272-byte records, up to 256 name codes and
  // 240 key codes pass.
  if (kLoginNameOffset + name->size() > kRecordSize) return std::nullopt;
  if (kLoginKeyOffset + key->size() > kRecordSize) return std::nullopt;
  Record r{};
  r[kCmdOffset] = kCmdLogin;
  r[14] = 1;
  // The key goes in after the name, so a name past 16 characters is overwritten from byte 32.
  std::copy(name->begin(), name->end(), r.begin() + kLoginNameOffset);
  std::copy(key->begin(), key->end(), r.begin() + kLoginKeyOffset);
  return r;
}

// Touches only command, tag and serial, so it can be applied again to a record that is already a
// relogin.
void MakeReloginMsg(Record& loginMsg, SessionTagBytes tag, int32_t gameSerial) {
  loginMsg[kCmdOffset] = kCmdRelogin;
  WriteTag(loginMsg, tag);
  WriteLe32(loginMsg, kSerialOffset, static_cast<uint32_t>(gameSerial));
}

std::optional<LoginMsg> ReadLoginMsg(const Record& r) {
  const uint8_t cmd = r[kCmdOffset];
  if (cmd != kCmdLogin && cmd != kCmdRelogin) return std::nullopt;
  LoginMsg m;
  m.cmd = cmd;
  // The length stops at the key's offset, so a name filling all 16 bytes does not run into the
  // key.
  m.account = FieldBytes(r, kLoginNameOffset, kLoginKeyOffset - kLoginNameOffset);
  m.key = FieldBytes(r, kLoginKeyOffset, kTagOffset - kLoginKeyOffset);
  if (cmd == kCmdRelogin) m.gameSerial = static_cast<int32_t>(ReadLe32(r, kSerialOffset));
  return m;
}

namespace {

constexpr size_t kReadyByte = 15;

Record SeatRecord(uint8_t cmd, uint8_t ownSeat) {
  Record r{};
  r[kCmdOffset] = cmd;
  r[kSeatOffset] = ownSeat;
  return r;
}

}  // namespace

Record KeepAliveRecord(uint8_t ownSeat) { return SeatRecord(kCmdKeepAlive, ownSeat); }

Record LeaveRecord(uint8_t ownSeat) { return SeatRecord(kCmdReadyOrLeave, ownSeat); }

Record ReadyRecord(uint8_t ownSeat) {
  Record r = SeatRecord(kCmdReadyOrLeave, ownSeat);
  r[kReadyByte] = 1;
  return r;
}

// Leave and ready share one command; a byte 15 other than 0 or 1 makes the record neither.
bool IsLeaveRecord(const Record& r) {
  return r[kCmdOffset] == kCmdReadyOrLeave && r[kReadyByte] == 0;
}

bool IsReadyRecord(const Record& r) {
  return r[kCmdOffset] == kCmdReadyOrLeave && r[kReadyByte] == 1;
}

bool IsBetRecord(const Record& r) {
  return r[kCmdOffset] == kCmdChip && r[kChipSubOffset] == kChipBet;
}

bool IsPluginChat(const Record& r) {
  const uint32_t marker = ReadBe32(r, kChatMarkerOffset);
  return r[kCmdOffset] == kCmdChat && (marker == kPluginChatMarkerA || marker == kPluginChatMarkerB);
}

// Item 0 is valid, so callers must test for >= 0.
int PluginItemNumber(const Record& r) {
  return r[kCmdOffset] == kCmdPlugin ? ReadBe16(r, kArgsOffset) : -1;
}

}  // namespace session
