/*
 * Converts between a hand's fixed-position byte records and the structs the rest of the program
 * uses. Each reader first compares the command byte and yields nullopt on a mismatch; its writer
 * starts from a zeroed record carrying the same command. Both directions share the offsets below,
 * so changing one moves the field for reading and writing together. Card lists pass through a pair
 * of helpers that cap them at a whole hand, while the count bytes beside them are copied as they
 * stand. No state is kept between calls.
 */
#include "hand/hand_records.h"

#include <algorithm>

#include "session/record_text.h"

namespace hand {
namespace {

// Byte 8 also holds the tribute kind and the start of the stake in other records, so an offset
// means something only once the command is known.
constexpr size_t kCountByte = 8;  // deal and partner's hand
constexpr size_t kDealLevelsOffset = 12;
constexpr size_t kDealOwnerByte = 15;
// 27 codes of four bytes fill 16-123, ending right before the flag at 124; a larger card limit
// would overlap it.
constexpr size_t kDealCardsOffset = 16;
constexpr size_t kDealNoPercentByte = 124;
constexpr size_t kWinnerNoteFirst = 125, kWinnerNoteLast = 144;

constexpr size_t kPhaseKindByte = 8;
constexpr size_t kPhaseSeat1Byte = 12, kPhaseSeat2Byte = 13;

constexpr size_t kTributeRankByte = 10;
constexpr size_t kExchangeFirstByte = 11;  // suit, now, pairs, seat 1, seat 2

constexpr size_t kNextSeatByte = 11;
constexpr size_t kFinishKindByte = 12, kFinishCountByte = 13;
constexpr size_t kStatusByte = 15;
constexpr size_t kPlayCountByte = 17, kPlayTypeByte = 18;
constexpr size_t kPlayCardsOffset = 20;
constexpr size_t kLastSeatsOffset = 129;  // seat, count, second seat, count

constexpr size_t kPartnerCardsOffset = 16;

constexpr size_t kStakeOffset = 8;
constexpr size_t kMoneyUnitByte = 15;
constexpr size_t kResultCountByte = 16;
constexpr size_t kResultCardsOffset = 20;
constexpr size_t kStreakKindByte = 129;  // 129-134: streak kind and length, level change and
                                         // steps, passed A, double down
constexpr size_t kPercentByte = 152;     // 152-154: percent, capped, outcome
// Two adjoining eight-byte fields, 155-162 and 163-170, with the seat level directly behind them
// at 171.
constexpr size_t kSubtotalOffset = 155, kFinalOffset = 163;
constexpr size_t kSeatLevelByte = 171;
constexpr size_t kPlaceByte = 188;

// The zero fill matters: bytes a writer does not set, such as unused card slots, go out as 0.
Record Command(uint8_t cmd) {
  Record r{};
  r[session::kCmdOffset] = cmd;
  return r;
}

// The count comes from a byte and can reach 255, so it is capped at 27 before anything is read;
// otherwise the loop would run on into the fields behind the cards. A count of 0 gives an empty
// list.
std::vector<CardCode> ReadCards(const Record& r, size_t offset, size_t count) {
  std::vector<CardCode> out(std::min(count, kMaxRecordCards));
  for (size_t k = 0; k < out.size(); ++k) {
    out[k] = static_cast<CardCode>(session::ReadLe32(r, offset + 4 * k));
  }
  return out;
}

// Cards past the 27th are dropped silently. The count byte is not set here: the caller's struct
// must carry one that agrees with its list.
template <typename Range>
void WriteCards(Record& r, size_t offset, const Range& cards) {
  size_t k = 0;
  for (CardCode c : cards) {
    if (k == kMaxRecordCards) break;
    session::WriteLe32(r, offset + 4 * k++, static_cast<uint32_t>(c));
  }
}

// Works from the highest byte down, so bytes 1, 2 and six zeros give 2 * 256 + 1 = 513. Going byte
// by byte makes the result independent of the machine's byte order and lets the field start at an
// odd offset such as 155. The index is signed because the loop ends by passing below 0.
uint64_t ReadLe64(const Record& r, size_t offset) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | r[offset + i];
  return v;
}

void WriteLe64(Record& r, size_t offset, uint64_t value) {
  for (int i = 0; i < 8; ++i) r[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::optional<DealRecord> ReadDeal(const Record& r) {
  if (r[session::kCmdOffset] != kCmdDeal) return std::nullopt;
  DealRecord d;
  d.seatBit = r[session::kSeatOffset];
  d.dealCount = r[kCountByte];
  d.dealLevel = r[kDealLevelsOffset];
  d.dealOurLevel = r[kDealLevelsOffset + 1];
  d.dealTheirLevel = r[kDealLevelsOffset + 2];
  d.dealLevelOwner = r[kDealOwnerByte];
  // All 27 slots are read whatever dealCount says, so the list exactly fills the fixed array;
  // slots beyond the count hold whatever the record had there.
  const std::vector<CardCode> dealt = ReadCards(r, kDealCardsOffset, kMaxRecordCards);
  std::copy(dealt.begin(), dealt.end(), d.dealCards.begin());
  d.dealNoPercent = r[kDealNoPercentByte];
  d.dealWinnerNote = session::ReadGbkField(r, kWinnerNoteFirst, kWinnerNoteLast);
  d.GameSerial = static_cast<int32_t>(session::ReadLe32(r, session::kSerialOffset));
  return d;
}

Record WriteDeal(const DealRecord& d) {
  Record r = Command(kCmdDeal);
  r[session::kSeatOffset] = d.seatBit;
  r[kCountByte] = d.dealCount;
  r[kDealLevelsOffset] = d.dealLevel;
  r[kDealLevelsOffset + 1] = d.dealOurLevel;
  r[kDealLevelsOffset + 2] = d.dealTheirLevel;
  r[kDealOwnerByte] = d.dealLevelOwner;
  WriteCards(r, kDealCardsOffset, d.dealCards);
  r[kDealNoPercentByte] = d.dealNoPercent;
  // The end is passed as 145, one past the last byte, where ReadGbkField takes the last byte 144
  // itself.
  session::StrToGbk(r, kWinnerNoteFirst, d.dealWinnerNote, kWinnerNoteLast + 1);
  session::WriteLe32(r, session::kSerialOffset, static_cast<uint32_t>(d.GameSerial));
  return r;
}

std::optional<TributePhase> ReadTributePhase(const Record& r) {
  if (r[session::kCmdOffset] != kCmdTributePhase) return std::nullopt;
  return TributePhase{r[kPhaseKindByte], r[kPhaseSeat1Byte], r[kPhaseSeat2Byte]};
}

Record WriteTributePhase(const TributePhase& p) {
  Record r = Command(kCmdTributePhase);
  r[kPhaseKindByte] = p.tributeKind;
  r[kPhaseSeat1Byte] = p.phaseSeat1;
  r[kPhaseSeat2Byte] = p.phaseSeat2;
  return r;
}

std::optional<TributeExchange> ReadTributeExchange(const Record& r) {
  if (r[session::kCmdOffset] != session::kCmdTribute) return std::nullopt;
  // e[0] to e[4] are bytes 11-15. The braces below fill the struct by position and all its members
  // are uint8_t, so reordering them in the header would swap fields without a compile error.
  const uint8_t* e = &r[kExchangeFirstByte];
  return TributeExchange{
      r[session::kSeatOffset], r[kTributeRankByte], e[0], e[1], e[2], e[3], e[4]};
}

Record WriteTributeExchange(const TributeExchange& ex) {
  Record r = Command(session::kCmdTribute);
  r[session::kSeatOffset] = ex.seatBit;
  r[kTributeRankByte] = ex.tributeRank;
  const uint8_t tail[] = {ex.tributeSuit, ex.exchangeNow, ex.exchangePairs, ex.pairSeat1,
                          ex.pairSeat2};
  std::copy(std::begin(tail), std::end(tail), r.begin() + kExchangeFirstByte);
  return r;
}

std::optional<PlayedRecord> ReadPlayed(const Record& r) {
  if (r[session::kCmdOffset] != kCmdPlayed) return std::nullopt;
  PlayedRecord p;
  p.seatBit = r[session::kSeatOffset];
  p.optcheck = r[session::kOptcheckOffset];
  p.playNextSeat = r[kNextSeatByte];
  p.playFinishKind = r[kFinishKindByte];
  p.playFinishCount = r[kFinishCountByte];
  p.playStatus = r[kStatusByte];
  p.playCount = r[kPlayCountByte];
  p.playType = r[kPlayTypeByte];
  // Needs playCount set first. The list may be shorter than that: a count byte of 200 stays 200
  // beside 27 cards, so loops over the cards must go by the list's size.
  p.playCards = ReadCards(r, kPlayCardsOffset, p.playCount);
  p.playLastSeat = r[kLastSeatsOffset];
  p.playLastCount = r[kLastSeatsOffset + 1];
  p.playLastSeat2 = r[kLastSeatsOffset + 2];
  p.playLastCount2 = r[kLastSeatsOffset + 3];
  return p;
}

Record WritePlayed(const PlayedRecord& p) {
  Record r = Command(kCmdPlayed);
  r[session::kSeatOffset] = p.seatBit;
  r[session::kOptcheckOffset] = p.optcheck;
  r[kNextSeatByte] = p.playNextSeat;
  r[kFinishKindByte] = p.playFinishKind;
  r[kFinishCountByte] = p.playFinishCount;
  r[kStatusByte] = p.playStatus;
  r[kPlayCountByte] = p.playCount;
  r[kPlayTypeByte] = p.playType;
  WriteCards(r, kPlayCardsOffset, p.playCards);
  r[kLastSeatsOffset] = p.playLastSeat;
  r[kLastSeatsOffset + 1] = p.playLastCount;
  r[kLastSeatsOffset + 2] = p.playLastSeat2;
  r[kLastSeatsOffset + 3] = p.playLastCount2;
  return r;
}

std::optional<PartnerHand> ReadPartnerHand(const Record& r) {
  if (r[session::kCmdOffset] != kCmdPartnerHand) return std::nullopt;
  PartnerHand h;
  h.partnerCount = r[kCountByte];
  h.partnerCards = ReadCards(r, kPartnerCardsOffset, h.partnerCount);
  return h;
}

Record WritePartnerHand(const PartnerHand& h) {
  Record r = Command(kCmdPartnerHand);
  r[kCountByte] = h.partnerCount;
  WriteCards(r, kPartnerCardsOffset, h.partnerCards);
  return r;
}

std::optional<HandResult> ReadHandResult(const Record& r) {
  if (r[session::kCmdOffset] != kCmdHandResult) return std::nullopt;
  HandResult h;
  h.seatBit = r[session::kSeatOffset];
  // The stake is big-endian, unlike the card codes and the 64-bit amounts of this same record.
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
  Record r = Command(kCmdHandResult);
  r[session::kSeatOffset] = h.seatBit;
  const auto stake = static_cast<uint32_t>(h.baseStake);
  // Highest byte first: a stake of 1000 (0x3E8) becomes 0, 0, 3, 232 in bytes 8-11. The unsigned
  // copy keeps a negative stake's bit pattern, which the reader's cast turns back.
  for (int i = 0; i < 4; ++i) r[kStakeOffset + i] = static_cast<uint8_t>(stake >> (24 - 8 * i));
  r[kMoneyUnitByte] = h.moneyUnit;
  r[kResultCountByte] = h.cardCount;
  for (size_t k = 0; k < h.cards.size() && k < kMaxResultCards; ++k) {
    session::WriteLe32(r, kResultCardsOffset + 4 * k, static_cast<uint32_t>(h.cards[k]));
  }
  // The order here is the byte order 129-134 and must match s[0] to s[5] in ReadHandResult.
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
