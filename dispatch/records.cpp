/*
 * Translates fixed-layout byte records into typed values and back. The optional-returning readers
 * check the command byte first and yield nothing for another command, while ReadDetailInfo and
 * ReadChatMarker leave that check to the caller. Writers begin with Command's zeroed record and
 * fill the offsets the readers use, so a layout change has to be made in both directions. Commands
 * reuse the same bytes: byte 15 is a login result, an escape flag or a seat-state form, so an
 * offset means something only once the command is known.
 */
#include "dispatch/records.h"

#include <algorithm>
#include <charconv>

#include "session/record_text.h"
#include "uikit/gbk.h"

namespace dispatch {
namespace {

constexpr size_t kTurnSecondsByte = 11;
constexpr size_t kResultByte = 15;
constexpr size_t kAdUrlOffset = 16, kAdUrlBytes = 100;
constexpr size_t kAnimByte = 9;
constexpr uint8_t kAnimStart = 2;

// Player information.
constexpr size_t kNameOffset = 16, kNameBytes = 32;
constexpr size_t kAvatarOffset = 48, kAvatarBytes = 16;
constexpr size_t kSexByte = 64;
constexpr size_t kLocationOffset = 72, kLocationBytes = 8;
constexpr size_t kPointsOffset = 80;
constexpr size_t kMemberOffset = 88;
constexpr size_t kGoldOffset = 96;
constexpr size_t kSpare1Offset = 104;
constexpr size_t kLevelNameOffset = 112, kLevelNameBytes = 16;
constexpr size_t kSpare2Offset = 128;
constexpr size_t kSpare3Offset = 136;
constexpr size_t kRoomCodeOffset = 144;
constexpr size_t kLoginCountOffset = 152;
constexpr size_t kDropCountOffset = 156;
constexpr size_t kWinsOffset = 160;
constexpr size_t kLossesOffset = 164;
constexpr size_t kUidOffset = 168, kUidBytes = 16;
constexpr size_t kNameTagOffset = 184, kNameTagBytes = 24;
constexpr size_t kReadyByte = 208;
constexpr size_t kVipByte = 209;
constexpr size_t kDialectTextOffset = 210, kDialectTextBytes = 8;
// These four bytes, 214-217, are also the second half of the dialect text field at 210-217; the
// number found here decides which of the two forms is read.
constexpr size_t kDialectNumberOffset = 214;
constexpr size_t kDialectOffset = 218, kDialectBytes = 8;
constexpr size_t kSpare4Offset = 226;  // its low byte is the described seat
constexpr size_t kWealthOffset = 234;
constexpr size_t kPluginByte = 255;
constexpr uint32_t kDialectTextFrom = 1000;

// Player left and ready.
constexpr size_t kAntiCheatByte = 8;
constexpr size_t kCountdownByte = 11;
constexpr size_t kAccountOffset = 16, kAccountBytes = 16;

// Notices, table starts and coin shortages, forced exits.
constexpr size_t kKindByte = 11;
constexpr size_t kEscapedByte = 15;
constexpr size_t kTextOffset = 16;
// The two text limits are the last byte included, so the writers pass them plus one as the end.
constexpr size_t kNoticeTextLast = 255;
constexpr size_t kKickTextLast = 215;
constexpr size_t kEntryOffset = 16, kEntryBytes = 10;
constexpr size_t kEntrySignOffset = 8, kEntrySeatOffset = 9;
constexpr uint8_t kDebit = 2;

constexpr size_t kOutSeatsByte = 6;
constexpr size_t kPageByte = 11;
constexpr size_t kShuffleNowByte = 13;
constexpr size_t kFormByte = 15;
constexpr size_t kMultipleOffset = 16;

Record Command(uint8_t cmd) {
  Record r{};
  r[session::kCmdOffset] = cmd;
  return r;
}

void PutBytes(Record& r, size_t offset, const std::string& text, size_t count) {
  // Text longer than the field is cut at count bytes. Shorter text leaves the rest as it was,
  // which is zero in a record from Command, and a full field has no terminator.
  std::copy_n(text.begin(), std::min(text.size(), count), r.begin() + offset);
}

// GBK text: a lead byte pairs with the next one, except on the field's last byte.
std::string GbkText(const Record& r, size_t offset, size_t count) {
  const size_t last = offset + count - 1;
  // The clamp keeps the view inside the field, so bytes of the next field are not decoded as text.
  const size_t end = std::min(session::GbkFieldEnd(r, offset, last), last + 1);
  return uikit::FromGbk(
      std::string_view(reinterpret_cast<const char*>(r.data()) + offset, end - offset));
}

// Double-byte characters: two bytes at a time; a pair whose first byte is 0 ends the text.
std::string PairText(const Record& r, size_t offset, size_t count) {
  std::string gbk;
  // The loop runs only while a whole pair fits in the field. A zero second byte is dropped, so 41
  // 00 42 00 (hex) gives "AB", and a zero first byte stops the text.
  for (size_t i = offset; i + 1 < offset + count && r[i] != 0; i += 2) {
    gbk.push_back(static_cast<char>(r[i]));
    if (r[i + 1] != 0) gbk.push_back(static_cast<char>(r[i + 1]));
  }
  return uikit::FromGbk(gbk);
}

// Unsigned little-endian 64-bit, as a double.
double ReadLe64(const Record& r, size_t offset) {
  uint64_t v = 0;
  // Goes from the highest byte down: 10 27 followed by six zeros (hex) gives 0x2710, which is
  // 10000. The double holds values exactly up to 2^53; larger ones may be rounded.
  for (int i = 7; i >= 0; --i) v = v << 8 | r[offset + i];
  return static_cast<double>(v);
}

void WriteLe64(Record& r, size_t offset, double value) {
  constexpr double kLimit = 18446744073709551616.0;  // 2^64
  // Converting a double outside the 64-bit range is undefined in C++, so negatives, NaN and values
  // from 2^64 up are written as 0. Fractions are cut off.
  const uint64_t v = value > 0 && value < kLimit ? static_cast<uint64_t>(value) : 0;
  for (int i = 0; i < 8; ++i) r[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A little-endian count from 0 to 2^31 - 1; one with the top bit set reads as 0.
int32_t ReadCount(const Record& r, size_t offset) {
  const uint32_t v = session::ReadLe32(r, offset);
  return v > INT32_MAX ? 0 : static_cast<int32_t>(v);
}

void WriteCount(Record& r, size_t offset, int32_t value) {
  // Negative counts are written as 0; cast directly they would set the top bit.
  session::WriteLe32(r, offset, static_cast<uint32_t>(std::max(value, 0)));
}

std::string DialectCode(const Record& r) {
  // Big-endian, unlike the record's other numbers here. 52 becomes "0052", 0 becomes the default
  // "0010", and 1000 or more means the eight bytes hold text.
  const uint32_t n = session::ReadBe32(r, kDialectNumberOffset);
  if (n == 0) return "0010";
  if (n >= kDialectTextFrom) return session::FieldBytes(r, kDialectTextOffset, kDialectTextBytes);
  std::string digits = std::to_string(n);
  // n is below 1000 here, so there are at most three digits and the padding length cannot go below
  // one.
  return std::string(4 - digits.size(), '0') + digits;
}

void WriteDialectCode(Record& r, const std::string& code) {
  uint32_t n = 0;
  const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), n);
  // The number form needs the entire code to be digits with a value below 1000: "0052" is stored
  // as 0, 0, 0, 52. An empty code or one with other characters fails the parse and goes to the
  // text form.
  if (ec == std::errc() && end == code.data() + code.size() && n < kDialectTextFrom) {
    for (int i = 0; i < 4; ++i)
      r[kDialectNumberOffset + i] = static_cast<uint8_t>(n >> (24 - 8 * i));
  } else {
    PutBytes(r, kDialectTextOffset, code, kDialectTextBytes);
  }
}

// An account name of bytes 16-31.
std::string AccountName(const Record& r) {
  return session::FieldBytes(r, kAccountOffset, kAccountBytes);
}

}  // namespace

bool CarriesSessionTag(uint8_t cmd) {
  // False for chat, the relogin result and commands 71 to 99 inclusive; notices, command 88, fall
  // in that range.
  return cmd != session::kCmdChat && cmd != session::kCmdReloginResult && (cmd < 71 || cmd > 99);
}

uint32_t ReadChatMarker(const Record& r) {
  return session::ReadBe32(r, session::kChatMarkerOffset);
}

std::optional<LoginReply> ReadLoginReply(const Record& r) {
  if (r[session::kCmdOffset] != session::kCmdLogin) return std::nullopt;
  LoginReply reply;
  reply.turnSeconds = r[kTurnSecondsByte];
  reply.result = r[kResultByte];
  // The address is read only on success; for other results it stays empty, whatever the bytes
  // hold.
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

std::optional<TableAnim> ReadTableAnim(const Record& r) {
  if (r[session::kCmdOffset] != kCmdTableAnim) return std::nullopt;
  // Only the value 2 means start; any other byte gives false.
  return TableAnim{r[kAnimByte] == kAnimStart};
}

void ReadDetailInfo(PlayerDetail& d, const Record& r) {
  // Filled in a fresh object and moved over d at the end, so nothing of the seat's previous player
  // survives in a field that is not set here.
  PlayerDetail fresh;
  fresh.username = GbkText(r, kNameOffset, kNameBytes);
  fresh.avatarCode = session::FieldBytes(r, kAvatarOffset, kAvatarBytes);
  // A missing code gets a default, so later avatar lookups have a code to work with.
  if (fresh.avatarCode.empty()) fresh.avatarCode = "m1";
  fresh.sex = r[kSexByte];
  fresh.location = PairText(r, kLocationOffset, kLocationBytes);
  fresh.points = ReadLe64(r, kPointsOffset);
  fresh.memberLevel = ReadLe64(r, kMemberOffset);
  fresh.gold = ReadLe64(r, kGoldOffset);
  fresh.spareValue1 = ReadLe64(r, kSpare1Offset);
  fresh.levelName = PairText(r, kLevelNameOffset, kLevelNameBytes);
  fresh.spareValue2 = ReadLe64(r, kSpare2Offset);
  fresh.spareValue3 = ReadLe64(r, kSpare3Offset);
  fresh.roomCode = ReadLe64(r, kRoomCodeOffset);
  fresh.loginCount = ReadCount(r, kLoginCountOffset);
  fresh.dropCount = ReadCount(r, kDropCountOffset);
  fresh.wins = ReadCount(r, kWinsOffset);
  fresh.losses = ReadCount(r, kLossesOffset);
  fresh.uid = session::FieldBytes(r, kUidOffset, kUidBytes);
  fresh.nameTag = PairText(r, kNameTagOffset, kNameTagBytes);
  fresh.dialectCode = DialectCode(r);
  fresh.dialect = session::FieldBytes(r, kDialectOffset, kDialectBytes);
  // Takes all eight bytes from 226, so the described seat is part of the value: seat 2 with a 1 in
  // byte 227 reads as 258.
  fresh.spareValue4 = ReadLe64(r, kSpare4Offset);
  fresh.vip = r[kVipByte];
  d = std::move(fresh);
}

std::optional<PlayerInfo> ReadPlayerInfo(const Record& r) {
  if (r[session::kCmdOffset] != session::kCmdPlayerInfo) return std::nullopt;
  PlayerInfo info;
  info.receiverSeat = r[session::kSeatOffset];
  info.describedSeat = r[kSpare4Offset];
  // Ready needs exactly 1, whereas any nonzero plug-in byte switches the plug-in off.
  info.ready = r[kReadyByte] == 1;
  info.wealthMultiple = ReadCount(r, kWealthOffset);
  info.pluginOff = r[kPluginByte] != 0;
  ReadDetailInfo(info.detail, r);
  return info;
}

Record WritePlayerInfo(const PlayerInfo& info) {
  const PlayerDetail& d = info.detail;
  Record r = Command(session::kCmdPlayerInfo);
  r[session::kSeatOffset] = info.receiverSeat;
  // The last argument is the end of the field, one past its final byte, not a length.
  session::StrToGbk(r, kNameOffset, d.username, kNameOffset + kNameBytes);
  PutBytes(r, kAvatarOffset, d.avatarCode, kAvatarBytes);
  r[kSexByte] = d.sex;
  session::StrToGbk(r, kLocationOffset, d.location, kLocationOffset + kLocationBytes);
  WriteLe64(r, kPointsOffset, d.points);
  WriteLe64(r, kMemberOffset, d.memberLevel);
  WriteLe64(r, kGoldOffset, d.gold);
  WriteLe64(r, kSpare1Offset, d.spareValue1);
  session::StrToGbk(r, kLevelNameOffset, d.levelName, kLevelNameOffset + kLevelNameBytes);
  WriteLe64(r, kSpare2Offset, d.spareValue2);
  WriteLe64(r, kSpare3Offset, d.spareValue3);
  WriteLe64(r, kRoomCodeOffset, d.roomCode);
  WriteCount(r, kLoginCountOffset, d.loginCount);
  WriteCount(r, kDropCountOffset, d.dropCount);
  WriteCount(r, kWinsOffset, d.wins);
  WriteCount(r, kLossesOffset, d.losses);
  PutBytes(r, kUidOffset, d.uid, kUidBytes);
  session::StrToGbk(r, kNameTagOffset, d.nameTag, kNameTagOffset + kNameTagBytes);
  r[kReadyByte] = info.ready ? 1 : 0;
  r[kVipByte] = static_cast<uint8_t>(d.vip);
  WriteDialectCode(r, d.dialectCode);
  PutBytes(r, kDialectOffset, d.dialect, kDialectBytes);
  WriteLe64(r, kSpare4Offset, d.spareValue4);
  // Has to come after the spareValue4 write, which covers this byte too; in the other order the
  // seat would be overwritten by the number's low byte.
  r[kSpare4Offset] = info.describedSeat;
  WriteCount(r, kWealthOffset, info.wealthMultiple);
  r[kPluginByte] = info.pluginOff ? 1 : 0;
  return r;
}

std::optional<PlayerLeft> ReadPlayerLeft(const Record& r) {
  if (r[session::kCmdOffset] != session::kCmdPlayerLeft) return std::nullopt;
  PlayerLeft left;
  left.antiCheat = r[kAntiCheatByte] == 1;
  left.tenSeconds = r[kCountdownByte] == 1;
  // The first character is byte 16 whatever it holds; a 0 there (or a 1 lowered to 0) names
  // nobody, and a lowered 0 would wrap round.
  const uint8_t first = r[kAccountOffset];
  // With the anti-cheat flag the first character travels raised by one, so a received 'b' stands
  // for 'a'. The other characters are sent as they are.
  const uint8_t shift = left.antiCheat ? 1 : 0;
  // Rejects 0 in either mode and 1 under anti-cheat, leaving the name empty so that it matches no
  // account.
  if (first > shift) {
    left.name = static_cast<char>(first - shift);
    // The remaining 15 bytes start at 17, since the first character has already been taken.
    left.name += session::FieldBytes(r, kAccountOffset + 1, kAccountBytes - 1);
  }
  return left;
}

Record WritePlayerLeft(const PlayerLeft& left) {
  Record r = Command(session::kCmdPlayerLeft);
  r[kAntiCheatByte] = left.antiCheat ? 1 : 0;
  r[kCountdownByte] = left.tenSeconds ? 1 : 0;
  PutBytes(r, kAccountOffset, left.name, kAccountBytes);
  // Mirrors the shift in ReadPlayerLeft and must follow PutBytes, which would overwrite it. An
  // empty name is skipped because a raised 0 would put a 1 in the field.
  if (left.antiCheat && !left.name.empty()) ++r[kAccountOffset];
  return r;
}

std::optional<PlayerReady> ReadPlayerReady(const Record& r) {
  if (r[session::kCmdOffset] != kCmdPlayerReady) return std::nullopt;
  return PlayerReady{r[kResultByte] == 1, AccountName(r)};
}

Record WritePlayerReady(const PlayerReady& ready) {
  Record r = Command(kCmdPlayerReady);
  r[kResultByte] = ready.ready ? 1 : 0;
  PutBytes(r, kAccountOffset, ready.name, kAccountBytes);
  return r;
}

std::optional<Notice> ReadNotice(const Record& r) {
  if (r[session::kCmdOffset] != kCmdNotice) return std::nullopt;
  Notice n;
  n.kind = r[kKindByte];
  n.escapedInGame = r[kEscapedByte] == 1;
  // Text and settlement entries both start at byte 16, so the kind must be known before either is
  // read. For other kinds both stay at their defaults.
  if (n.kind == kNoticeText || n.kind == kNoticeDeferred) {
    n.text = session::ReadGbkField(r, kTextOffset, kNoticeTextLast);
  }
  if (n.kind == kNoticeEscape) {
    for (size_t k = 0; k < n.entries.size(); ++k) {
      // An entry is ten bytes: eight of amount, lowest first, then the sign and the seat bit. The
      // second entry starts at 26, with its sign at 34 and its seat at 35.
      const size_t at = kEntryOffset + kEntryBytes * k;
      SettlementEntry& e = n.entries[k];
      for (int j = 7; j >= 0; --j) e.amount = e.amount << 8 | r[at + static_cast<size_t>(j)];
      // The amount itself is unsigned; the direction is kept only in this flag, and any value but
      // 2 counts as a credit.
      e.debit = r[at + kEntrySignOffset] == kDebit;
      e.seatBit = r[at + kEntrySeatOffset];
    }
  }
  return n;
}

Record WriteNotice(const Notice& n) {
  Record r = Command(kCmdNotice);
  r[kKindByte] = n.kind;
  r[kEscapedByte] = n.escapedInGame ? 1 : 0;
  if (n.kind == kNoticeEscape) {
    for (size_t k = 0; k < n.entries.size(); ++k) {
      const size_t at = kEntryOffset + kEntryBytes * k;
      const SettlementEntry& e = n.entries[k];
      for (size_t j = 0; j < 8; ++j) r[at + j] = static_cast<uint8_t>(e.amount >> (8 * j));
      r[at + kEntrySignOffset] = e.debit ? kDebit : 1;
      r[at + kEntrySeatOffset] = e.seatBit;
    }
  } else {
    // Kinds other than the escape write their text here, but ReadNotice takes it back only for the
    // shown and deferred kinds.
    session::StrToGbk(r, kTextOffset, n.text, kNoticeTextLast + 1);
  }
  return r;
}

std::optional<SeatState> ReadSeatState(const Record& r) {
  if (r[session::kCmdOffset] != kCmdSeatState) return std::nullopt;
  SeatState s;
  s.form = r[kFormByte];
  // Only the low four bits are seats; the rest of the byte is dropped so that it cannot reach the
  // seat logic.
  s.outSeats = r[kOutSeatsByte] & 0x0F;
  s.pageOrRooms = r[kPageByte];
  s.shuffleNow = r[kShuffleNowByte] == 1;
  // Read as a signed number, so a set top bit gives a negative multiple, where ReadCount would
  // give 0.
  s.wealthMultiple = static_cast<int32_t>(session::ReadLe32(r, kMultipleOffset));
  return s;
}

Record WriteSeatState(const SeatState& s) {
  Record r = Command(kCmdSeatState);
  r[kFormByte] = s.form;
  r[kOutSeatsByte] = s.outSeats;
  r[kPageByte] = s.pageOrRooms;
  r[kShuffleNowByte] = s.shuffleNow ? 1 : 0;
  session::WriteLe32(r, kMultipleOffset, static_cast<uint32_t>(s.wealthMultiple));
  return r;
}

std::optional<std::string> ReadKick(const Record& r) {
  if (r[session::kCmdOffset] != kCmdKick) return std::nullopt;
  // Kick text starts at byte 16 like a notice's but ends at 215, not 255, giving it at most 200
  // bytes.
  return session::ReadGbkField(r, kTextOffset, kKickTextLast);
}

Record WriteKick(const std::string& text) {
  Record r = Command(kCmdKick);
  session::StrToGbk(r, kTextOffset, text, kKickTextLast + 1);
  return r;
}

}  // namespace dispatch
