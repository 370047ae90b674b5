/*
 * Turns byte records into plain structs and back. A reader first compares the command byte and
 * gives nothing for another command; beyond that it limits lengths but does not judge values. A
 * writer starts from a zeroed record made by Command, so bytes it does not set go out as 0. Both
 * directions share the position constants below, so changing one moves the field for reading and
 * writing at once. PassRecord and PlayOf prepare a PlayRecord for WritePlayRecord and leave
 * optcheck at 0.
 */
#include "hand/records.h"

#include <algorithm>

namespace hand {
namespace {

constexpr size_t kStatusByte = 15;
constexpr size_t kWildCountByte = 16;
constexpr size_t kCountByte = 17;
constexpr size_t kTypeByte = 18;
constexpr size_t kIdsOffset = 20;
// Follows the id area directly: 20 + 28 ids = 48.
constexpr size_t kWildsOffset = 48;
constexpr size_t kTributeKindByte = 8;
constexpr size_t kTributeIdByte = 9;

// Positions such as 8, 15 and 16 occur again with another meaning, since each command has its own
// layout.
constexpr size_t kStakeOffset = 8;
constexpr size_t kMoneyUnitByte = 15;
constexpr size_t kResultCountByte = 16;
// Room for 27 cards of four bytes, 20 to 127; a 28th would run into the streak bytes.
constexpr size_t kResultCardsOffset = 20;
constexpr size_t kStreakKindByte = 129;  // 129-134: streak kind and length, level change and
                                         // steps, passed A, double down
constexpr size_t kPercentByte = 152;     // 152-154: percent, capped, outcome
constexpr size_t kSubtotalOffset = 155, kFinalOffset = 163;
constexpr size_t kSeatLevelByte = 171;
constexpr size_t kPlaceByte = 188;

Record Command(uint8_t cmd, uint8_t seat) {
  Record r{};
  r[session::kCmdOffset] = cmd;
  r[session::kSeatOffset] = seat;
  return r;
}

uint64_t ReadLe64(const Record& r, size_t offset) {
  uint64_t v = 0;
  // Goes from the highest byte down: bytes 0x10, 0x27 and six zeros give 0x2710, that is 10000.
  for (int i = 7; i >= 0; --i) v = v << 8 | r[offset + i];
  return v;
}

void WriteLe64(Record& r, size_t offset, uint64_t value) {
  for (int i = 0; i < 8; ++i) r[offset + i] = static_cast<uint8_t>(value >> (8 * i));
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
  // A count of 40 is kept as 40, but 28 ids are read, so loops over the cards must go by
  // ids.size().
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
  // The cap keeps ids out of the wild card bytes at 48. The count byte comes from play.count, not
  // from the ids, so the caller must keep the two in step.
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
    // Skipped cards do not advance w, so substitutes[0] goes to the first wild card wherever it
    // stands; with a null pointer wildCount ends at 0.
    if (!cards::IsWild(c, level) || w >= p.wilds.size() || substitutes == nullptr) continue;
    const cards::CardCode sub = substitutes[w];
    // With level rank 5, a heart 5 standing for the spade 9 is written as a spade 9 carrying the
    // flag and id of the heart 5.
    p.wilds[w] = static_cast<uint32_t>(cards::MakeCard(cards::CardRank(sub), cards::CardSuit(sub),
                                                       (c >> 16) & 0xFF, cards::CardId(c)));
    ++w;
  }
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

std::optional<HandResult> ReadHandResult(const Record& r) {
  if (r[session::kCmdOffset] != kCmdHandResult) return std::nullopt;
  HandResult h;
  h.seatBit = r[session::kSeatOffset];
  // The stake is the one big-endian number here; the cards and the 64-bit amounts are
  // little-endian.
  h.baseStake = static_cast<int32_t>(session::ReadBe32(r, kStakeOffset));
  h.moneyUnit = r[kMoneyUnitByte];
  h.cardCount = r[kResultCountByte];
  h.cards.resize(std::min<size_t>(h.cardCount, kMaxResultCards));
  for (size_t k = 0; k < h.cards.size(); ++k) {
    h.cards[k] = static_cast<cards::CardCode>(session::ReadLe32(r, kResultCardsOffset + 4 * k));
  }
  const uint8_t* s = &r[kStreakKindByte];
  h.streakKind = s[0];
  h.streakLength = s[1];
  h.levelChange = s[2];
  h.levelSteps = s[3];
  h.passedA = s[4];
  h.doubleDown = s[5];
  h.winnerPercent = r[kPercentByte];
  h.goldCapped = r[kPercentByte + 1];
  h.outcome = r[kPercentByte + 2];
  h.subtotal = ReadLe64(r, kSubtotalOffset);
  h.finalChange = ReadLe64(r, kFinalOffset);
  h.seatLevel = r[kSeatLevelByte];
  h.place = r[kPlaceByte];
  return h;
}

Record WriteHandResult(const HandResult& h) {
  Record r = Command(kCmdHandResult, h.seatBit);
  const auto stake = static_cast<uint32_t>(h.baseStake);
  // High byte first: a stake of 1000 is written as 0, 0, 3, 232.
  for (int i = 0; i < 4; ++i) r[kStakeOffset + i] = static_cast<uint8_t>(stake >> (24 - 8 * i));
  r[kMoneyUnitByte] = h.moneyUnit;
  r[kResultCountByte] = h.cardCount;
  for (size_t k = 0; k < h.cards.size() && k < kMaxResultCards; ++k) {
    session::WriteLe32(r, kResultCardsOffset + 4 * k, static_cast<uint32_t>(h.cards[k]));
  }
  // Must keep the order of s[0] to s[5] in ReadHandResult.
  const uint8_t streak[] = {h.streakKind, h.streakLength, h.levelChange,
                            h.levelSteps, h.passedA,      h.doubleDown};
  std::copy(std::begin(streak), std::end(streak), r.begin() + kStreakKindByte);
  r[kPercentByte] = h.winnerPercent;
  r[kPercentByte + 1] = h.goldCapped;
  r[kPercentByte + 2] = h.outcome;
  WriteLe64(r, kSubtotalOffset, h.subtotal);
  WriteLe64(r, kFinalOffset, h.finalChange);
  r[kSeatLevelByte] = h.seatLevel;
  r[kPlaceByte] = h.place;
  return r;
}

}  // namespace hand
