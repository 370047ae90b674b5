/*
 * Turns raw server records into typed structs by reading fields at fixed byte offsets, with the
 * content starting at byte 16. The readers do not depend on each other and share only small
 * helpers for signed numbers and texts. Where a record carries rows, the count is checked against
 * a fixed maximum before the loop, so the offsets stay bounded. A number that fails a check drops
 * the whole record, not just its row. Later code relies on this, for instance when a rank is
 * narrowed to 16 bits.
 */
#include "tournament/records.h"

#include "session/record_text.h"
#include "uikit/gbk.h"

namespace tournament {
namespace {

using session::ReadGbkField;
using session::ReadLe16;
using session::ReadLe32;
using session::Record;

constexpr size_t kTextEnd = 255;  // record texts end at byte 255 at the latest

// Values of 2^31 and above come out negative, which is why the readers below test for less than 0.
int32_t Le32(const Record& r, size_t offset) { return static_cast<int32_t>(ReadLe32(r, offset)); }
int16_t Le16(const Record& r, size_t offset) { return static_cast<int16_t>(ReadLe16(r, offset)); }

// A time whose top byte is 128 or more stands for "none".
std::optional<int32_t> OptionalTime(const Record& r, size_t offset) {
  const int32_t t = Le32(r, offset);
  if (t < 0) return std::nullopt;
  return t;
}

// A text of one byte per character (account names): up to a 0 byte or `bytes` bytes.
std::string ReadSingleByteText(const Record& r, size_t first, size_t bytes) {
  const auto* begin = reinterpret_cast<const char*>(r.data()) + first;
  const std::string_view field(begin, bytes);
  // Without a 0 byte find gives npos, and substr then keeps the whole field. The cut comes before
  // the conversion, so bytes after the 0 are not converted.
  return uikit::FromGbk(field.substr(0, field.find('\0')));
}

// A 32-bit field the client keeps in 16 bits: 0..32767.
bool FitsInt16(uint32_t v) { return v <= 32767; }

}  // namespace

std::optional<SignUpReply> ReadSignUpReply(const Record& r) {
  SignUpReply out{Le32(r, 16), Le32(r, 20), r[24],
                  Le16(r, 25), Le32(r, 27), ReadGbkField(r, 31, kTextEnd)};
  if (out.count < 0 || out.multiplier < 0) return std::nullopt;
  return out;
}

std::optional<SignUpWithdrawn> ReadSignUpWithdrawn(const Record& r) {
  return SignUpWithdrawn{Le32(r, 16), Le32(r, 20), r[24], ReadGbkField(r, 25, kTextEnd)};
}

std::optional<OwnSignUps> ReadOwnSignUps(const Record& r) {
  constexpr size_t kFirst = 17, kRowSize = 9, kMaxRows = 28;
  const size_t n = r[16];
  // 28 rows of 9 bytes from byte 17 end at byte 268; a larger count would read past that.
  if (n > kMaxRows) return std::nullopt;
  OwnSignUps out;
  for (size_t k = 0; k < n; ++k) {
    const size_t at = kFirst + kRowSize * k;
    out.rows.push_back({Le32(r, at), Le32(r, at + 4), r[at + 8]});
  }
  return out;
}

std::optional<SessionState> ReadSessionState(const Record& r) {
  return SessionState{Le32(r, 16), Le32(r, 20), r[24], ReadGbkField(r, 25, kTextEnd)};
}

std::optional<RankRecord> ReadRank(const Record& r) {
  RankRecord out{Le32(r, 16), Le32(r, 20), Le32(r, 24), Le32(r, 28)};
  // The place is kept in 16 bits.
  if (out.rank < -32768 || out.rank > 32767) return std::nullopt;
  return out;
}

std::optional<RankingPage> ReadRankingPage(const Record& r) {
  constexpr size_t kFirst = 28, kRowSize = 36, kNameBytes = 32, kMaxRows = 6;
  RankingPage out{Le32(r, 16), Le32(r, 20), ReadLe16(r, 24), {}};
  const size_t n = ReadLe16(r, 26);
  if (n > kMaxRows) return std::nullopt;
  // Ranks count from 1, and the last one must fit the 16-bit place: 6 rows from 32762 end at 32767
  // and pass, from 32763 they do not. Without rows, first is left unchecked.
  if (n > 0 && (out.first < 1 || out.first + n - 1 > 32767)) return std::nullopt;
  for (size_t k = 0; k < n; ++k) {
    const size_t at = kFirst + kRowSize * k;
    const int32_t score = Le32(r, at + kNameBytes);
    if (score < 0) return std::nullopt;
    // The name takes bytes 0 to 31 of the row and the score the four after it; the last argument
    // is the name's last byte, not one past it.
    out.rows.push_back({ReadGbkField(r, at, at + kNameBytes - 1), score});
  }
  return out;
}

std::optional<ConfigAnnouncement> ReadConfigAnnouncement(const Record& r) {
  constexpr size_t kAddress = 48, kAddressLast = 255, kNoZeroEnd = 256;
  ConfigAnnouncement out;
  out.digest = ReadGbkField(r, 16, 47);
  out.address = ReadGbkField(r, kAddress, kAddressLast);
  // The base stake follows three unused bytes after the address's 0 byte.
  size_t zero = session::GbkFieldEnd(r, kAddress, kAddressLast);
  // From here 0 stands for "no end found". An address that fills its field up to byte 255 may
  // still be ended by a 0 at byte 256.
  if (zero > kAddressLast || r[zero] != 0) zero = r[kNoZeroEnd] == 0 ? kNoZeroEnd : 0;
  // An address ended at byte 80 has its stake at byte 84. Without an end the position is unknown,
  // so roomBase stays empty.
  if (zero != 0) out.roomBase = ReadLe32(r, zero + 4);
  return out;
}

std::optional<ServerTimeReply> ReadServerTime(const Record& r) {
  const int32_t t = Le32(r, 16);
  if (t < 0) return std::nullopt;
  return ServerTimeReply{t};
}

std::optional<AutoSignUpWindow> ReadAutoSignUpWindow(const Record& r) {
  const int32_t s = Le32(r, 16);
  if (s < 0) return std::nullopt;
  return AutoSignUpWindow{s};
}

std::optional<MatchList> ReadMatchList(const Record& r) {
  constexpr size_t kFirst = 17, kRowSize = 14, kMaxRows = 18;
  MatchList out{r[16], {}};
  // A count of 0 passes and gives a list without rows, which the handler must be able to tell from
  // a dropped record.
  if (out.n > kMaxRows) return std::nullopt;
  for (size_t k = 0; k < out.n; ++k) {
    const size_t at = kFirst + kRowSize * k;
    out.rows.push_back({Le32(r, at), OptionalTime(r, at + 4), Le32(r, at + 8), Le16(r, at + 12)});
    if (out.rows.back().multiplier < 0) return std::nullopt;
  }
  return out;
}

std::optional<NextSession> ReadNextSession(const Record& r) {
  // A missing start is a valid answer here: the record is still returned, with only start empty.
  return NextSession{Le32(r, 16), OptionalTime(r, 20), Le32(r, 24)};
}

std::optional<SignUpCount> ReadSignUpCount(const Record& r) {
  SignUpCount out{Le32(r, 16), Le32(r, 20), Le16(r, 24), Le32(r, 26)};
  if (out.count < 0 || out.factor < 0) return std::nullopt;
  return out;
}

std::optional<Champion> ReadChampion(const Record& r) {
  return Champion{Le32(r, 16), Le32(r, 20), ReadGbkField(r, 24, 55), ReadGbkField(r, 56, 255)};
}

std::optional<TableRoster> ReadTableRoster(const Record& r) {
  constexpr size_t kFirst = 28, kRowSize = 28, kNameBytes = 16, kMaxRows = 4;
  const uint32_t head = ReadLe32(r, 16), unused = ReadLe32(r, 20), n = ReadLe32(r, 24);
  // The second number is not kept, but a value outside 0 to 32767 still drops the record.
  if (!FitsInt16(head) || !FitsInt16(unused) || n > kMaxRows) return std::nullopt;
  TableRoster out{static_cast<int16_t>(head), {}};
  for (size_t k = 0; k < n; ++k) {
    const size_t at = kFirst + kRowSize * k;
    // Bytes 16 to 19 of a row are skipped. The second row starts at byte 56, with its name in 56
    // to 71, score at 76 and rank at 80.
    out.rows.push_back({ReadSingleByteText(r, at, kNameBytes), Le32(r, at + 20), Le32(r, at + 24)});
  }
  return out;
}

}  // namespace tournament
