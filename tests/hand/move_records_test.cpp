// The play or pass (command 7) and the tribute card (command 3) the client sends, against golden
// records in hex.
#include "hand/move_records.h"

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
  std::vector<cards::CardCode> sel = cards::Cards(notation, level);
  int16_t value = 0, wilds = 0;
  cards::CardCode subs[2] = {};
  const cards::PlayType type = cards::GetCardType(value, static_cast<int>(sel.size()), sel.data(),
                                                  wilds, subs, level, cards::kNotASet);
  EXPECT_NE(type, cards::kNotASet) << notation;
  PlayRecord p = PlayOf(4, type, sel.data(), static_cast<int>(sel.size()), subs, level);
  EXPECT_EQ(p.wildCount, wilds);
  p.optcheck = optcheck;
  return WritePlayRecord(p);
}

TEST(PlayRecord, GoldenPlays) {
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
  ASSERT_TRUE(p);
  EXPECT_EQ(p->seat, 2);
  EXPECT_EQ(p->optcheck, 0x9a);
  EXPECT_EQ(p->status, kPlayStatusPlay);
  EXPECT_EQ(p->wildCount, 1);
  EXPECT_EQ(p->count, 3);
  EXPECT_EQ(p->type, 6);
  EXPECT_EQ(p->ids, (std::vector<uint8_t>{10, 11, 12}));
  EXPECT_EQ(p->wilds[0], 0x01000702u);
  EXPECT_EQ(p->wilds[1], 0u);
  EXPECT_EQ(Dump(WritePlayRecord(*p)), Dump(golden));

  Record big = golden;
  big[17] = 200;
  EXPECT_EQ(ReadPlayRecord(big)->count, 200);
  EXPECT_EQ(ReadPlayRecord(big)->ids.size(), kMaxPlayIds);
  big[3] = 6;
  EXPECT_FALSE(ReadPlayRecord(big));
}

TEST(TributeCard, GoldenPayAndReturn) {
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

}  // namespace
}  // namespace hand
