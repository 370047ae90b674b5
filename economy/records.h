#pragma once
// The economy's records from the server, read into typed values, and the requests it sends.
// Texts are UTF-8; a list that says it holds more than the record can carry is read as far as
// the record goes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/state.h"
#include "session/record.h"

namespace economy {

// 85: the player's props bag. Entries carry the item id and the quantity (goodsIndex 0); a
// quantity with its top bit set, beyond what anyone can hold, reads as 0.
struct PropsBag {
  uint8_t n = 0;                    // the count the record gives
  std::vector<PropsEntry> entries;  // those of the n that the record holds (at most 42)
};
std::optional<PropsBag> ReadPropsBag(const session::Record& r);

// 86: one props-bag item changed; quantity 0 removes it.
std::optional<PropsEntry> ReadPropsItem(const session::Record& r);

// 91: the player's own gold changed; 92: another player's.
struct GoldSelf {
  double amount = 0;  // negative when taken away
  std::string text;   // "%d" stands for the amount
};
std::optional<GoldSelf> ReadGoldSelf(const session::Record& r);
struct GoldOther {
  double amount = 0;
  std::string uid;  // the account name whose gold changes
};
std::optional<GoldOther> ReadGoldOther(const session::Record& r);

// 93: a text for the scrolling marquee.
struct MarqueeText {
  std::string text;
};
std::optional<MarqueeText> ReadMarqueeText(const session::Record& r);

// 94: big-prize list records (BigPrizeInfo in state.h).
struct BigPrizeReply {
  uint8_t subKind = 0;  // only 4 is handled
  bool stale = false;   // byte 17 is 255
  std::vector<BigPrizeInfo> records;
};
std::optional<BigPrizeReply> ReadBigPrizeReply(const session::Record& r);

// 95: a typed prize notice.
struct PrizeNotice {
  int16_t kind = 0;
  uint8_t red = 0, green = 0, blue = 0;  // marquee colour of kind 6
  std::string text;
};
std::optional<PrizeNotice> ReadPrizeNotice(const session::Record& r);

// Sent 93: the bet per hand (sub 3) or a purchase (sub 2) of an item; byte 16 the sub-command,
// 17..20 the item, 21..24 the value, both low byte first.
using session::kCmdChip;
constexpr uint8_t kChipBuy = 2;
using session::kChipBet;
session::Record WriteChipCmd(uint8_t sub, int32_t item, int32_t value);

// Sent 94: the big-prize list asked for, after the newest id held (bytes 16..19, low byte
// first; 0 for all).
constexpr uint8_t kCmdBigPrize = 94;
session::Record WriteBigPrizeRequest(int32_t newestId);

// Sent 95: the prize-pool query, the command alone.
constexpr uint8_t kCmdPrizeInfo = 95;
session::Record WritePrizePoolQuery();

}  // namespace economy
