/*
 * Reads and writes fields of the fixed-size record and builds the login, relogin, keep-alive,
 * leave and ready records. Text goes from UTF-8 to GBK bytes first and is measured in whole
 * characters before it is copied in. The text functions clamp to the record's end, but the number
 * helpers and WriteTag check nothing, so their callers must leave room for the full width. No
 * state is kept between calls.
 */
#include "session/record.h"

#include <algorithm>

#include "uikit/gbk.h"

namespace session {

// High byte first: bytes 1 and 16 read as 272.
uint16_t ReadBe16(const Record& r, size_t offset) {
  return static_cast<uint16_t>(r[offset] << 8 | r[offset + 1]);
}

void WriteBe16(Record& r, size_t offset, uint16_t value) {
  r[offset] = static_cast<uint8_t>(value >> 8);
  r[offset + 1] = static_cast<uint8_t>(value);
}

// Each byte that is shifted is widened first, as a shift by 24 could otherwise reach the sign bit
// of an int.
uint32_t ReadBe32(const Record& r, size_t offset) {
  return uint32_t{r[offset]} << 24 | uint32_t{r[offset + 1]} << 16 | uint32_t{r[offset + 2]} << 8 |
         r[offset + 3];
}

// Low byte first: 272 is stored as 16, 1, 0, 0.
void WriteLe32(Record& r, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) r[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint16_t ReadLe16(const Record& r, size_t offset) {
  return static_cast<uint16_t>(r[offset] | r[offset + 1] << 8);
}

uint32_t ReadLe32(const Record& r, size_t offset) {
  return r[offset] | uint32_t{r[offset + 1]} << 8 | uint32_t{r[offset + 2]} << 16 |
         uint32_t{r[offset + 3]} << 24;
}

size_t GbkFieldEnd(const Record& r, size_t first, size_t last) {
  // Here last is inclusive, so the clamp stops the walk at byte 271.
  last = std::min(last, kRecordSize - 1);
  size_t i = first;
  while (i <= last && r[i] != 0) i += r[i] >= 0x80 && i + 1 < kRecordSize ? 2 : 1;
  return i;
}

std::string ReadGbkField(const Record& r, size_t first, size_t last) {
  const size_t end = std::min(GbkFieldEnd(r, first, last), kRecordSize);
  // Also covers a first past the record, where end is clamped below it and the subtraction would
  // wrap.
  if (end <= first) return {};
  return uikit::FromGbk(
      std::string_view(reinterpret_cast<const char*>(r.data()) + first, end - first));
}

void WriteTag(Record& r, SessionTagBytes tag) {
  r[kTagOffset] = tag[0];
  r[kTagOffset + 1] = tag[1];
}

size_t StrToGbk(Record& r, size_t offset, std::string_view utf8, size_t end) {
  return PutGbk(r, offset, uikit::ToGbk(utf8), end);
}

size_t PutGbk(Record& r, size_t offset, std::string_view gbk, size_t end) {
  end = std::min(end, kRecordSize);
  // Nothing is written without room, and end - offset below cannot wrap.
  if (offset >= end) return offset;
  const size_t n = uikit::GbkPrefixLength(gbk, end - offset);
  std::copy_n(gbk.begin(), n, r.begin() + offset);
  return offset + n;
}

namespace {

// Length in bytes of the GBK character starting at gbk[i].
size_t GbkCharLength(std::string_view gbk, size_t i) {
  // A lead byte at the very end counts as one, so an index advanced by this length never passes
  // the text's size.
  const bool lead = static_cast<uint8_t>(gbk[i]) >= 0x80;
  return lead && i + 1 < gbk.size() ? 2 : 1;
}

}  // namespace

std::string GbkFirstChars(std::string_view utf8, size_t maxChars) {
  std::string gbk = uikit::ToGbk(utf8);
  size_t i = 0;
  // With maxChars 2, a letter followed by two double-byte characters keeps 1 + 2 = 3 bytes.
  for (size_t chars = 0; i < gbk.size() && chars < maxChars; ++chars) i += GbkCharLength(gbk, i);
  gbk.resize(i);
  return gbk;
}

std::optional<std::string> SingleByteCodes(std::string_view utf8) {
  const std::string gbk = uikit::ToGbk(utf8);
  for (char c : gbk) {
    if (static_cast<uint8_t>(c) >= 0x80) return std::nullopt;
  }
  return gbk;
}

std::string SingleByteCodesOrZero(std::string_view utf8) {
  const std::string gbk = uikit::ToGbk(utf8);
  std::string out;
  // Stepping by character gives one 0 for a double-byte character, not two.
  for (size_t i = 0; i < gbk.size(); i += GbkCharLength(gbk, i)) {
    out.push_back(static_cast<uint8_t>(gbk[i]) >= 0x80 ? '\0' : gbk[i]);
  }
  return out;
}

std::optional<Record> BuildLoginMsg(std::string_view accountName, std::string_view sessionKey) {
  const auto name = SingleByteCodes(accountName);
  const auto key = SingleByteCodes(sessionKey);
  if (!name || !key) return std::nullopt;
  // Both lengths are checked before any copying, because std::copy has no bound of its own.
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

// Changes the login record in place, so the name and key already in it are sent again.
void MakeReloginMsg(Record& loginMsg, SessionTagBytes tag, int32_t gameSerial) {
  loginMsg[kCmdOffset] = kCmdRelogin;
  WriteTag(loginMsg, tag);
  WriteLe32(loginMsg, kSerialOffset, static_cast<uint32_t>(gameSerial));
}

namespace {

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
  r[15] = 1;
  return r;
}

// Leave and ready share a command number; byte 15 alone tells them apart, 0 for leave and 1 for
// ready.
bool IsLeaveRecord(const Record& r) { return r[kCmdOffset] == kCmdReadyOrLeave && r[15] == 0; }

bool CarriesSessionTag(uint8_t cmd) {
  return cmd != kCmdChat && cmd != kCmdReloginResult && (cmd < 71 || cmd > 99);
}

// Item numbers span 0 to 65535, so -1 cannot be mistaken for one; callers must test for it before
// dividing.
int PluginItemNumber(const Record& r) {
  return r[kCmdOffset] == kCmdPlugin ? ReadBe16(r, kArgsOffset) : -1;
}

}  // namespace session
