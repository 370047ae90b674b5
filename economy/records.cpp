#include "economy/records.h"

#include <algorithm>

#include "session/record_text.h"
#include "uikit/gbk.h"

namespace economy {
namespace {

using session::kRecordSize;
using session::ReadGbkField;
using session::ReadLe16;
using session::ReadLe32;
using session::Record;

int32_t Le32(const Record& r, size_t offset) { return static_cast<int32_t>(ReadLe32(r, offset)); }

// A props quantity: 0 to 2,147,483,647; one with the top bit set counts as none.
int32_t Quantity(const Record& r, size_t offset) { return std::max(0, Le32(r, offset)); }

// Bytes 16 (sign) and 17..24 (unsigned amount, low byte first).
double SignedAmount(const Record& r) {
  double amount = r[24];
  for (size_t i = 23; i >= 17; --i) amount = amount * 256 + r[i];
  return r[16] != 0 ? -amount : amount;
}

// The prize name of a big-prize record: a one-byte character fits when it starts before field
// byte 22, a two-byte one before 21; the first that does not fit ends the text with "...".
std::string BigPrizeText(const Record& r, size_t first) {
  std::string gbk;
  for (size_t p = 0;;) {
    const uint8_t b = r[first + p];
    if (b == 0) break;
    const size_t width = uikit::IsGbkLead(b) ? 2 : 1;
    if (p + width > 22) return uikit::FromGbk(gbk) + "...";
    gbk.append(reinterpret_cast<const char*>(r.data()) + first + p, width);
    p += width;
  }
  return uikit::FromGbk(gbk);
}

}  // namespace

std::optional<PropsBag> ReadPropsBag(const Record& r) {
  constexpr size_t kFirst = 17, kEntrySize = 6;
  PropsBag out{r[16], {}};
  for (size_t k = 0; k < out.n && kFirst + kEntrySize * (k + 1) <= kRecordSize; ++k) {
    const size_t at = kFirst + kEntrySize * k;
    out.entries.push_back({ReadLe16(r, at), Quantity(r, at + 2), 0});
  }
  return out;
}

std::optional<PropsEntry> ReadPropsItem(const Record& r) {
  return PropsEntry{ReadLe16(r, 16), Quantity(r, 18), 0};
}

std::optional<GoldSelf> ReadGoldSelf(const Record& r) {
  return GoldSelf{SignedAmount(r), ReadGbkField(r, 25, 255)};
}

std::optional<GoldOther> ReadGoldOther(const Record& r) {
  return GoldOther{SignedAmount(r), ReadGbkField(r, 25, 41)};
}

std::optional<MarqueeText> ReadMarqueeText(const Record& r) {
  return MarqueeText{ReadGbkField(r, 16, 255)};
}

std::optional<BigPrizeReply> ReadBigPrizeReply(const Record& r) {
  constexpr size_t kFirst = 19, kFixedSize = 56, kGoodsSize = 6;
  BigPrizeReply out{r[16], r[17] == 255, {}};
  size_t at = kFirst;
  for (size_t c = r[18]; c > 0; --c) {
    if (at + kFixedSize > kRecordSize) break;
    const size_t n = r[at + 54];
    const size_t size = kFixedSize + kGoodsSize * n;
    if (at + size > kRecordSize) break;  // reading stops at the record's end
    BigPrizeInfo info;
    info.id = Le32(r, at);
    info.name = ReadGbkField(r, at + 4, at + 19);
    info.time = Le32(r, at + 20);
    info.prizeText = BigPrizeText(r, at + 24);
    info.val16 = static_cast<int16_t>(ReadLe16(r, at + 48));
    info.val32 = Le32(r, at + 50);
    for (size_t k = 0; k < n; ++k) {
      info.goodsIds.push_back(ReadLe16(r, at + 55 + kGoodsSize * k));
      info.goodsNums.push_back(Le32(r, at + 57 + kGoodsSize * k));
    }
    info.flag = r[at + 55 + kGoodsSize * n];
    out.records.push_back(std::move(info));
    at += size;
  }
  return out;
}

std::optional<PrizeNotice> ReadPrizeNotice(const Record& r) {
  PrizeNotice out;
  out.kind = static_cast<int16_t>(ReadLe16(r, 16));
  out.red = r[9];
  out.green = r[10];
  out.blue = r[11];
  out.text = ReadGbkField(r, out.kind == 7 || out.kind == 8 ? 19 : 18, 255);
  return out;
}

Record WriteChipCmd(uint8_t sub, int32_t item, int32_t value) {
  Record r{};
  r[session::kCmdOffset] = kCmdChip;
  r[session::kChipSubOffset] = sub;
  session::WriteLe32(r, 17, static_cast<uint32_t>(item));
  session::WriteLe32(r, 21, static_cast<uint32_t>(value));
  return r;
}

Record WriteBigPrizeRequest(int32_t newestId) {
  Record r{};
  r[session::kCmdOffset] = kCmdBigPrize;
  session::WriteLe32(r, 16, static_cast<uint32_t>(newestId));
  return r;
}

Record WritePrizePoolQuery() {
  Record r{};
  r[session::kCmdOffset] = kCmdPrizeInfo;
  return r;
}

}  // namespace economy
