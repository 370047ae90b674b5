#include "dispatch/table_records.h"

#include "session/record_text.h"

namespace dispatch {
namespace {

constexpr size_t kKindByte = 11;
constexpr size_t kEscapedByte = 15;
constexpr size_t kTextOffset = 16;
constexpr size_t kNoticeTextLast = 255;
constexpr size_t kKickTextLast = 215;
constexpr size_t kEntryOffset = 16, kEntryBytes = 10;
constexpr size_t kSignOffset = 8, kSeatOffset = 9;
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

bool Is(const Record& r, uint8_t cmd) { return r[session::kCmdOffset] == cmd; }

}  // namespace

std::optional<Notice> ReadNotice(const Record& r) {
  if (!Is(r, kCmdNotice)) return std::nullopt;
  Notice n;
  n.kind = r[kKindByte];
  n.escapedInGame = r[kEscapedByte] == 1;
  if (n.kind == kNoticeText || n.kind == kNoticeDeferred) {
    n.text = session::ReadGbkField(r, kTextOffset, kNoticeTextLast);
  }
  if (n.kind == kNoticeEscape) {
    for (size_t k = 0; k < n.entries.size(); ++k) {
      const size_t at = kEntryOffset + kEntryBytes * k;
      SettlementEntry& e = n.entries[k];
      for (int j = 7; j >= 0; --j) e.amount = e.amount << 8 | r[at + static_cast<size_t>(j)];
      e.debit = r[at + kSignOffset] == kDebit;
      e.seatBit = r[at + kSeatOffset];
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
      r[at + kSignOffset] = e.debit ? kDebit : 1;
      r[at + kSeatOffset] = e.seatBit;
    }
  } else {
    session::StrToGbk(r, kTextOffset, n.text, kNoticeTextLast + 1);
  }
  return r;
}

std::optional<SeatState> ReadSeatState(const Record& r) {
  if (!Is(r, kCmdSeatState)) return std::nullopt;
  SeatState s;
  s.form = r[kFormByte];
  s.outSeats = r[kOutSeatsByte] & 0x0F;
  s.pageOrRooms = r[kPageByte];
  s.shuffleNow = r[kShuffleNowByte] == 1;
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
  if (!Is(r, kCmdKick)) return std::nullopt;
  return session::ReadGbkField(r, kTextOffset, kKickTextLast);
}

Record WriteKick(const std::string& text) {
  Record r = Command(kCmdKick);
  session::StrToGbk(r, kTextOffset, text, kKickTextLast + 1);
  return r;
}

}  // namespace dispatch
