// Readers and writers of a hand's records (deal, tribute, plays, partner's hand, result), against
// golden records in hex.
#include "hand/hand_records.h"

#include <gtest/gtest.h>

#include "tests/session/record_bytes.h"

namespace hand {
namespace {

using cards::MakeCard;
using session::testing::Dump;
using session::testing::Golden;

// Each reader returns an empty optional unless the command in bytes 2 and 3 is its own.
TEST(HandRecords, ReadersRefuseAnotherCommand) {
  // Command 5 is none of 1, 2, 3, 6 and 8, the commands these readers take. Byte 8 holds 27, a
  // count a real deal carries, so the refusal has to come from the command.
  const Record other = Golden({{2, "0005"}, {8, "1b"}});
  EXPECT_FALSE(ReadDeal(other));
  EXPECT_FALSE(ReadTributePhase(other));
  EXPECT_FALSE(ReadTributeExchange(other));
  EXPECT_FALSE(ReadPlayed(other));
  EXPECT_FALSE(ReadPartnerHand(other));
}

TEST(DealRecord, GoldenRecordBothWays) {
  DealRecord d;
  d.seatBit = 2;
  d.dealCount = 27;
  d.dealLevel = 5;
  d.dealOurLevel = 3;
  d.dealTheirLevel = 5;
  d.dealLevelOwner = 4;
  // One repeated card fills the middle and the two ends differ, so a shift of the card array by
  // even one place shows.
  d.dealCards.fill(MakeCard(7, 2, 0, 9));
  // A card goes out as four bytes: suit, rank, then the third and fourth arguments. Rank 16, suit
  // 0, 1 and 107 become 00 10 01 6b.
  d.dealCards[0] = MakeCard(16, 0, 1, 107);
  d.dealCards[26] = MakeCard(5, 4, 0, 0);
  d.dealNoPercent = 1;
  d.dealWinnerNote = "恭喜";
  d.GameSerial = -2;
  std::string middle;
  // Cards 1 to 25 take bytes 20 to 119, between the first card at 16 and the last at 120.
  for (int k = 1; k < 26; ++k) middle += "02070009";
  // Byte order differs by field: the command is high byte first, while GameSerial at 268 is low
  // byte first, so -2 reads fe ff ff ff. The note at 125 is in GBK, two bytes a character, right
  // behind the dealNoPercent byte.
  const Record golden = Golden({{2, "0001"},
                                {6, "02"},
                                {8, "1b"},
                                {12, "05030504"},
                                {16, "0010016b" + middle + "04050000"},
                                {124, "01b9a7cfb2"},
                                {268, "feffffff"}});
  EXPECT_EQ(Dump(WriteDeal(d)), Dump(golden));
  const auto read = ReadDeal(golden);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->seatBit, 2);
  EXPECT_EQ(read->dealCount, 27);
  EXPECT_EQ(read->dealLevel, 5);
  EXPECT_EQ(read->dealOurLevel, 3);
  EXPECT_EQ(read->dealTheirLevel, 5);
  EXPECT_EQ(read->dealLevelOwner, 4);
  EXPECT_EQ(read->dealCards, d.dealCards);
  EXPECT_EQ(read->dealNoPercent, 1);
  EXPECT_EQ(read->dealWinnerNote, "恭喜");
  EXPECT_EQ(read->GameSerial, -2);
}

TEST(DealRecord, TheCardsAreReadWhateverTheCount) {
  // The count says 5, yet the 27th card, at 16 + 26 * 4 = 120, is filled in as well and must still
  // be read.
  Record r = Golden({{2, "0001"}, {8, "05"}, {16, "0803000c"}, {120, "01020000"}});
  const auto d = ReadDeal(r);
  EXPECT_EQ(d->dealCount, 5);
  EXPECT_EQ(d->dealCards[0], MakeCard(3, 8, 0, 12));
  EXPECT_EQ(d->dealCards[26], MakeCard(2, 1));
}

TEST(DealRecord, WinnerNoteEndsAtByte144OrItsDoubleByteCharacter) {
  Record r = Golden({{2, "0001"}});
  // The note's 20 bytes, 125 to 144, are all filled with no terminator, so only the field's length
  // can stop the reader before the 'b'.
  for (size_t i = 125; i < 145; ++i) r[i] = 'a';
  r[145] = 'b';
  EXPECT_EQ(ReadDeal(r)->dealWinnerNote, std::string(20, 'a'));
  r[144] = 0xb9;  // a lead byte on the last byte takes byte 145 with it
  r[145] = 0xa7;
  EXPECT_EQ(ReadDeal(r)->dealWinnerNote, std::string(19, 'a') + "恭");
}

TEST(TributePhase, GoldenRecordBothWays) {
  // The kind sits at byte 8 and the two seats at 12 and 13; bytes 9 to 11 stay zero.
  const Record golden = Golden({{2, "0002"}, {8, "04"}, {12, "0208"}});
  EXPECT_EQ(Dump(WriteTributePhase({kTributeKindResistTwo, 2, 8})), Dump(golden));
  const auto read = ReadTributePhase(golden);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->tributeKind, kTributeKindResistTwo);
  EXPECT_EQ(read->phaseSeat1, 2);
  EXPECT_EQ(read->phaseSeat2, 8);
}

TEST(TributeExchange, GoldenShownCardAndExchange) {
  // The 2 of spades shown at seat 4; then the last card, the 9 of clubs from seat 1, with the
  // exchange of two pairs, one of them seats 1 and 2.
  const Record shown = Golden({{2, "0003"}, {6, "04"}, {10, "0208"}});
  // From byte 10: rank 9, suit 2, the exchange flag, the number of pairs, then the two seats. Rank
  // comes before suit here, the reverse of the four-byte cards in the other records.
  const Record exchange = Golden({{2, "0003"}, {6, "01"}, {10, "090201020102"}});
  // With no exchange the last four fields are zero, which leaves bytes 12 to 15 of the record
  // clear.
  EXPECT_EQ(Dump(WriteTributeExchange({4, 2, 8, 0, 0, 0, 0})), Dump(shown));
  EXPECT_EQ(Dump(WriteTributeExchange({1, 9, 2, 1, 2, 1, 2})), Dump(exchange));
  const auto read = ReadTributeExchange(exchange);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->seatBit, 1);
  EXPECT_EQ(read->tributeRank, 9);
  EXPECT_EQ(read->tributeSuit, 2);
  EXPECT_EQ(read->exchangeNow, 1);
  EXPECT_EQ(read->exchangePairs, 2);
  EXPECT_EQ(read->pairSeat1, 1);
  EXPECT_EQ(read->pairSeat2, 2);
}

TEST(PlayedRecord, GoldenOpeningPlayAndHandEnd) {
  PlayedRecord opening;
  opening.seatBit = 8;
  opening.optcheck = 0x21;
  opening.playNextSeat = 8;
  // An opening carries no cards: count and type keep their zero defaults, so nothing is written
  // from byte 17 on.
  opening.playStatus = kStatusTrickOver;
  EXPECT_EQ(Dump(WritePlayed(opening)),
            Dump(Golden({{2, "0006"}, {6, "0821"}, {11, "08"}, {15, "01"}})));

  PlayedRecord pair;
  pair.seatBit = 1;
  pair.playNextSeat = 2;
  pair.playCount = 2;
  pair.playType = 2;
  pair.playCards = {MakeCard(12, 4, 0, 40), MakeCard(12, 1, 1, 95)};
  // Count and type are bytes 17 and 18, and the cards start at 20. The two queens differ in suit
  // and in their last byte, 0x28 for 40 and 0x5f for 95.
  const Record pairGolden =
      Golden({{2, "0006"}, {6, "01"}, {11, "02"}, {17, "0202"}, {20, "040c0028010c015f"}});
  EXPECT_EQ(Dump(WritePlayed(pair)), Dump(pairGolden));
  const auto read = ReadPlayed(pairGolden);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->playCards, pair.playCards);
  EXPECT_EQ(read->playNextSeat, 2);

  // The last card of the hand: the seat goes out first time twice, seat 2 is last for the
  // third time.
  PlayedRecord end;
  end.seatBit = 4;
  end.playFinishKind = 1;
  end.playFinishCount = 2;
  end.playStatus = kStatusHandOver;
  end.playCount = 1;
  end.playType = 1;
  end.playCards = {MakeCard(16, 0, 0, 53)};
  end.playLastSeat = 2;
  end.playLastCount = 3;
  // The finish pair is at 12 and 13, the last seat and its count at 129 and 130, beyond the room
  // for 27 cards, which ends at byte 127.
  const Record endGolden = Golden({{2, "0006"},
                                   {6, "04"},
                                   {12, "0102"},
                                   {15, "0a"},
                                   {17, "0101"},
                                   {20, "00100035"},
                                   {129, "0203"}});
  EXPECT_EQ(Dump(WritePlayed(end)), Dump(endGolden));
  const auto readEnd = ReadPlayed(endGolden);
  EXPECT_EQ(readEnd->playFinishKind, 1);
  EXPECT_EQ(readEnd->playFinishCount, 2);
  EXPECT_EQ(readEnd->playStatus, kStatusHandOver);
  EXPECT_EQ(readEnd->playLastSeat, 2);
  EXPECT_EQ(readEnd->playLastCount, 3);
  // Only one last seat was set, so the second reads back as 0.
  EXPECT_EQ(readEnd->playLastSeat2, 0);
}

TEST(PlayedRecord, ReaderKeepsTheRawCountAndReadsAtMost27Cards) {
  // 0xc8 is 200, far more than the record can hold. The count is kept as sent but the card list is
  // capped, so loops must go by the list's size and not by playCount.
  Record r = Golden({{2, "0006"}, {17, "c8"}, {20, "0803000c"}});
  const auto p = ReadPlayed(r);
  EXPECT_EQ(p->playCount, 200);
  ASSERT_EQ(p->playCards.size(), kMaxRecordCards);
  EXPECT_EQ(p->playCards[0], MakeCard(3, 8, 0, 12));
  r[17] = 0;
  EXPECT_TRUE(ReadPlayed(r)->playCards.empty());
}

TEST(PartnerHand, GoldenRecordBothWays) {
  const PartnerHand hand{2, {MakeCard(14, 8, 0, 7), MakeCard(15, 0, 0, 52)}};
  const Record golden = Golden({{2, "0008"}, {8, "02"}, {16, "080e0007000f0034"}});
  EXPECT_EQ(Dump(WritePartnerHand(hand)), Dump(golden));
  EXPECT_EQ(ReadPartnerHand(golden)->partnerCards, hand.partnerCards);
  Record big = golden;
  // As with a play, an oversized count is reported unchanged while the cards stop at the cap.
  big[8] = 60;
  EXPECT_EQ(ReadPartnerHand(big)->partnerCount, 60);
  EXPECT_EQ(ReadPartnerHand(big)->partnerCards.size(), kMaxRecordCards);
}

TEST(HandResult, GoldenRecordBothWays) {
  HandResult h;
  h.seatBit = 8;
  h.baseStake = 100;
  h.moneyUnit = 1;
  h.cardCount = 2;
  h.cards = {cards::MakeCard(3, 1, 0, 0), cards::MakeCard(16, 0, 1, 106)};
  h.streakKind = 2;
  h.streakLength = 3;
  h.levelChange = 1;
  h.levelSteps = 2;
  h.passedA = 0;
  h.doubleDown = 1;
  h.winnerPercent = 10;
  h.goldCapped = 1;
  h.outcome = kOutcomeLost;
  h.subtotal = 300;
  // Five different bytes show the byte order and prove that the value is not cut to 32 bits.
  h.finalChange = 0x0102030405ull;
  h.seatLevel = 40;
  h.place = 4;
  // The stake at 8 is high byte first, but the subtotal at 155 and the final change at 163 are low
  // byte first, eight bytes each: 300 is 2c 01.
  const Record golden = Golden({{2, "0009"},
                                {6, "08"},
                                {8, "00000064"},
                                {15, "0102"},
                                {20, "010300000010016a"},
                                {129, "020301020001"},
                                {152, "0a01022c01"},
                                {163, "0504030201"},
                                {171, "28"},
                                {188, "04"}});
  EXPECT_EQ(Dump(WriteHandResult(h)), Dump(golden));
  const auto read = ReadHandResult(golden);
  ASSERT_TRUE(read);
  // Writing the read result again covers fields not checked one by one below, such as the streak
  // and the level steps.
  EXPECT_EQ(Dump(WriteHandResult(*read)), Dump(golden));
  EXPECT_EQ(read->baseStake, 100);
  EXPECT_EQ(read->cards, h.cards);
  EXPECT_EQ(read->subtotal, 300u);
  EXPECT_EQ(read->finalChange, 0x0102030405ull);
  EXPECT_EQ(read->outcome, kOutcomeLost);
  EXPECT_EQ(read->place, 4);
}

TEST(HandResult, StakeIsSignedAndMagnitudesUseAll64Bits) {
  // ffffff9c is -100 as a signed 32-bit number. Eight ff bytes must give the largest unsigned
  // 64-bit value, not -1 or a clipped amount.
  Record r = Golden({{2, "0009"}, {8, "ffffff9c"}, {155, "ffffffffffffffff"}, {16, "c8"}});
  const auto h = ReadHandResult(r);
  EXPECT_EQ(h->baseStake, -100);
  EXPECT_EQ(h->subtotal, ~uint64_t{0});
  EXPECT_EQ(h->cardCount, 200);
  EXPECT_EQ(h->cards.size(), kMaxResultCards);
  EXPECT_FALSE(ReadHandResult(Golden({{2, "0005"}})));
}

}  // namespace
}  // namespace hand
