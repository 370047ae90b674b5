/*
 * Translates moves between structs and the fixed byte layout of a record. Each reader and writer
 * pair uses the same offsets, so a changed offset moves both sides together. Readers check only
 * the command byte and pass the other values on as they are. PassRecord and PlayOf build the
 * struct that WritePlayRecord then encodes.
 */
#include "hand/move_records.h"

#include <algorithm>

namespace hand {
namespace {

constexpr size_t kStatusByte = 15;
constexpr size_t kWildCountByte = 16;
constexpr size_t kCountByte = 17;
constexpr size_t kTypeByte = 18;
constexpr size_t kIdsOffset = 20;
constexpr size_t kWildsOffset = 48;
constexpr size_t kTributeKindByte = 8;
constexpr size_t kTributeIdByte = 9;

Record Command(uint8_t cmd, uint8_t seat) {
  Record r{};
  r[session::kCmdOffset] = cmd;
  r[session::kSeatOffset] = seat;
  return r;
}

}  // namespace

std::optional<PlayRecord> ReadPlayRecord(const Record& r) {
  if (r[session::kCmdOffset] != session::kCmdPlay) return std::nullopt;
  PlayRecord p;
  p.seat = r[session::kSeatOffset];
  p.optcheck = r[session::kOptcheckOffset];
  p.status = r[kStatusByte];
  p.wildCount = r[kWildCountByte];
  p.count = r[kCountByte];
  p.type = r[kTypeByte];
  // Keeps the ids within bytes 20 to 47, ahead of the wild cards at 48: a count of 40 yields 28
  // ids, while p.count stays 40.
  const size_t n = std::min<size_t>(p.count, kMaxPlayIds);
  p.ids.assign(r.begin() + kIdsOffset, r.begin() + kIdsOffset + n);
  for (size_t w = 0; w < p.wilds.size(); ++w)
    p.wilds[w] = session::ReadLe32(r, kWildsOffset + 4 * w);
  return p;
}

Record WritePlayRecord(const PlayRecord& play) {
  Record r = Command(session::kCmdPlay, play.seat);
  r[session::kOptcheckOffset] = play.optcheck;
  r[kStatusByte] = play.status;
  r[kWildCountByte] = play.wildCount;
  r[kCountByte] = play.count;
  r[kTypeByte] = play.type;
  std::copy_n(play.ids.begin(), std::min(play.ids.size(), kMaxPlayIds), r.begin() + kIdsOffset);
  for (size_t w = 0; w < play.wilds.size(); ++w)
    session::WriteLe32(r, kWildsOffset + 4 * w, play.wilds[w]);
  return r;
}

PlayRecord PassRecord(uint8_t seat) {
  PlayRecord p;
  p.seat = seat;
  p.status = kPlayStatusPass;
  return p;
}

PlayRecord PlayOf(uint8_t seat, cards::PlayType type, const cards::CardCode* canonical, int n,
                  const cards::CardCode* substitutes, int level) {
  PlayRecord p;
  p.seat = seat;
  p.status = kPlayStatusPlay;
  p.count = static_cast<uint8_t>(n);
  p.type = static_cast<uint8_t>(type);
  size_t w = 0;
  for (int k = 0; k < n; ++k) {
    const cards::CardCode c = canonical[k];
    p.ids.push_back(static_cast<uint8_t>(cards::CardId(c)));
    // The id is already stored here, so a wild card without a substitute, or beyond the second,
    // still goes out as a plain id.
    if (!cards::IsWild(c, level) || w >= p.wilds.size() || substitutes == nullptr) continue;
    // Indexed by w, not k: wild cards at positions 1 and 4 take substitutes 0 and 1.
    const cards::CardCode sub = substitutes[w];
    // Rank and suit come from the substitute, but the flag byte (bits 16 to 23) and the id stay
    // those of the card really held.
    p.wilds[w] = static_cast<uint32_t>(cards::MakeCard(cards::CardRank(sub), cards::CardSuit(sub),
                                                       (c >> 16) & 0xFF, cards::CardId(c)));
    ++w;
  }
  // Counts the filled entries of wilds, so it is 0 without substitutes and at most 2.
  p.wildCount = static_cast<uint8_t>(w);
  return p;
}

std::optional<TributeCard> ReadTributeCard(const Record& r) {
  if (r[session::kCmdOffset] != session::kCmdTribute) return std::nullopt;
  return TributeCard{r[session::kSeatOffset], r[kTributeKindByte], r[kTributeIdByte]};
}

Record WriteTributeCard(const TributeCard& card) {
  Record r = Command(session::kCmdTribute, card.seat);
  r[kTributeKindByte] = card.kind;
  r[kTributeIdByte] = card.cardId;
  return r;
}

}  // namespace hand
