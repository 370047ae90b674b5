// The play or pass (command 7) and the tribute card (command 3) the client sends, and the hand
// result (command 9) it reads, against golden records in hex.
#include "hand/records.h"

#include <gtest/gtest.h>

#include "cards/card_type.h"
#include "cards/notation.h"
#include "tests/session/record_bytes.h"

namespace hand {
namespace {

using session::testing::Dump;
using session::testing::Golden;

// The play record of a selection, through the recogniser as the play action does it.
Record PlayRecordOf(const char* notation, int level, uint8_t optcheck) {
  // The notation numbers the cards 1, 2, ... in the order written, so the ids in the golden
  // records follow from the string: for "Jd Qd Kd W W" the wild cards are 4 and 5.
  std::vector<cards::CardCode> sel = cards::Cards(notation, level);
  int16_t value = 0, wilds = 0;
  cards::CardCode subs[2] = {};
  // The recogniser also fills wilds and subs, which is why it must run before PlayOf: subs goes
  // into the record, and wilds is what the record's wild count is checked against.
  const cards::PlayType type = cards::GetCardType(value, static_cast<int>(sel.size()), sel.data(),
                                                  wilds, subs, level, cards::kNotASet);
  // This has to be EXPECT: gtest's ASSERT macros return nothing, so they cannot be used in a
  // function that returns a Record.
  EXPECT_NE(type, cards::kNotASet) << notation;
  PlayRecord p = PlayOf(4, type, sel.data(), static_cast<int>(sel.size()), subs, level);
  EXPECT_EQ(p.wildCount, wilds);
  p.optcheck = optcheck;
  return WritePlayRecord(p);
}

TEST(PlayRecord, GoldenPlays) {
  // In the golden records byte 15 is the status, 16 the wild count, 17 the card count, 18 the
  // type, and the ids start at 20. The straight flush's "02050a" is thus two wild cards, five
  // cards, type 10, and its ids 4 1 2 3 5 run from the 10 up to the ace.
  struct Case {
    const char* cards;
    int level;
    Record golden;
  };
  const Case cases[] = {
      // A single: id 1, type 1.
      {"9s", 2, Golden({{2, "0007"}, {6, "04"}, {7, "33"}, {15, "02"}, {17, "0101"}, {20, "01"}})},
      // J Q K of diamonds with both wild cards at level 5: a straight flush from 10 to A, the
      // wild cards (ids 4 and 5) at both ends, each with its substitute in bytes 48-55.
      {"Jd Qd Kd W W", 5,
       Golden({{2, "0007"},
               {6, "04"},
               {7, "33"},
               {15, "02"},
               {16, "02050a"},
               {20, "0401020305"},
               {48, "010a0004"},
               {52, "010e0005"}})},
      // Four jokers: type 16.
      {"SJ SJ BJ BJ", 2,
       Golden({{2, "0007"}, {6, "04"}, {7, "33"}, {15, "02"}, {17, "0410"}, {20, "01020304"}})},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Dump(PlayRecordOf(c.cards, c.level, 0x33)), Dump(c.golden)) << c.cards;
}

// A pass has status 1 instead of 2 and names no count, type or ids.
TEST(PlayRecord, GoldenPass) {
  PlayRecord pass = PassRecord(8);
  pass.optcheck = 0xC1;
  EXPECT_EQ(Dump(WritePlayRecord(pass)),
            Dump(Golden({{2, "0007"}, {6, "08"}, {7, "c1"}, {15, "01"}})));
}

TEST(PlayRecord, ReaderKeepsTheRawCountAndAtMost28Ids) {
  const Record golden = Golden({{2, "0007"},
                                {6, "02"},
                                {7, "9a"},
                                {15, "02"},
                                {16, "010306"},
                                {20, "0a0b0c"},
                                {48, "02070001"}});
  const auto p = ReadPlayRecord(golden);
  // Stops the test here on a refused record, since the lines below dereference p.
  ASSERT_TRUE(p);
  EXPECT_EQ(p->seat, 2);
  EXPECT_EQ(p->optcheck, 0x9a);
  EXPECT_EQ(p->status, kPlayStatusPlay);
  EXPECT_EQ(p->wildCount, 1);
  EXPECT_EQ(p->count, 3);
  EXPECT_EQ(p->type, 6);
  EXPECT_EQ(p->ids, (std::vector<uint8_t>{10, 11, 12}));
  // The substitute is read little-endian: bytes 02 07 00 01 give 0x01000702, with the card id in
  // the top byte.
  EXPECT_EQ(p->wilds[0], 0x01000702u);
  EXPECT_EQ(p->wilds[1], 0u);
  EXPECT_EQ(Dump(WritePlayRecord(*p)), Dump(golden));

  Record big = golden;
  // Byte 17 is the card count. The raw 200 is kept, but the ids stop at 28, which fill bytes 20 to
  // 47; one more would run into the substitutes at 48. Code that walks the ids must therefore use
  // ids.size(), not count.
  big[17] = 200;
  EXPECT_EQ(ReadPlayRecord(big)->count, 200);
  EXPECT_EQ(ReadPlayRecord(big)->ids.size(), kMaxPlayIds);
  // Byte 3 is the low byte of the command, so the record now says 6 and the reader refuses it.
  big[3] = 6;
  EXPECT_FALSE(ReadPlayRecord(big));
}

TEST(TributeCard, GoldenPayAndReturn) {
  // Byte 8 is the kind, 1 to pay and 2 to return, and byte 9 the card id.
  const Record pay = Golden({{2, "0003"}, {6, "02"}, {8, "0147"}});
  const Record ret = Golden({{2, "0003"}, {6, "08"}, {8, "0200"}});
  EXPECT_EQ(Dump(WriteTributeCard({2, kTributePay, 0x47})), Dump(pay));
  EXPECT_EQ(Dump(WriteTributeCard({8, kTributeReturn, 0})), Dump(ret));
  const auto read = ReadTributeCard(pay);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->seat, 2);
  EXPECT_EQ(read->kind, kTributePay);
  EXPECT_EQ(read->cardId, 0x47);
  EXPECT_FALSE(ReadTributeCard(Golden({{2, "0007"}})));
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
  // Five different bytes make the byte order visible: this is stored from byte 163 as 05 04 03 02
  // 01, low byte first, as is the subtotal (300 is 2c 01), while the stake at byte 8 is high byte
  // first.
  h.finalChange = 0x0102030405ull;
  h.seatLevel = 40;
  h.place = 4;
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
  // Writing back what was read shows that the reader loses none of the fields set above.
  EXPECT_EQ(Dump(WriteHandResult(*read)), Dump(golden));
  EXPECT_EQ(read->baseStake, 100);
  EXPECT_EQ(read->cards, h.cards);
  EXPECT_EQ(read->subtotal, 300u);
  EXPECT_EQ(read->finalChange, 0x0102030405ull);
  EXPECT_EQ(read->outcome, kOutcomeLost);
  EXPECT_EQ(read->place, 4);
}

TEST(HandResult, StakeIsSignedAndMagnitudesUseAll64Bits) {
  // ffffff9c is -100 as a signed 32-bit number, and c8 at byte 16 is a count of 200, kept as sent
  // while the card list is cut to kMaxResultCards.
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
