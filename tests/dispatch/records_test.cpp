// Readers and writers of the records the dispatcher handles, against golden records in hex.
#include "dispatch/records.h"

#include <gtest/gtest.h>

#include "tests/session/record_bytes.h"

namespace dispatch {
namespace {

using session::testing::Dump;
using session::testing::Golden;

TEST(CarriesSessionTag, AllButChatReloginResultAnd71To99) {
  for (int cmd : {0, 1, 18, 20, 44, 46, 47, 70, 100, 255}) {
    EXPECT_TRUE(CarriesSessionTag(static_cast<uint8_t>(cmd))) << cmd;
  }
  for (int cmd : {19, 29, 71, 72, 88, 99}) {
    EXPECT_FALSE(CarriesSessionTag(static_cast<uint8_t>(cmd))) << cmd;
  }
}

TEST(LoginReply, GoldenRecordBothWays) {
  const Record golden = Golden({{2, "0012"}, {11, "14"}, {15, "01"}, {16, "687474703a2f2f61"}});
  EXPECT_EQ(Dump(WriteLoginReply({20, 1, "http://a"})), Dump(golden));
  const auto read = ReadLoginReply(golden);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->turnSeconds, 20);
  EXPECT_EQ(read->result, 1);
  EXPECT_EQ(read->adPageUrl, "http://a");
}

TEST(LoginReply, AddressReadOnlyWhenAcceptedAndAtMost100Bytes) {
  Record r = Golden({{2, "0012"}, {15, "00"}, {16, "6161"}});
  EXPECT_EQ(ReadLoginReply(r)->adPageUrl, "");
  r[15] = 1;
  for (size_t i = 16; i < 260; ++i) r[i] = 'x';  // no 0 byte in the field
  EXPECT_EQ(ReadLoginReply(r)->adPageUrl, std::string(100, 'x'));
  r[3] = 19;
  EXPECT_FALSE(ReadLoginReply(r));
}

TEST(ReloginResult, Byte15) {
  EXPECT_EQ(Dump(WriteReloginResult(1)), Dump(Golden({{2, "001d"}, {15, "01"}})));
  EXPECT_EQ(ReadReloginResult(Golden({{2, "001d"}, {15, "02"}})), 2);
  EXPECT_FALSE(ReadReloginResult(Golden({{2, "0012"}, {15, "01"}})));
}

TEST(PlayerInfo, GoldenRecordBothWays) {
  const PlayerInfo info{4, 8, "玩家1", "w3", 0, 1000.0, "bot1"};
  // 玩家 in GBK; gold 1000.0 as a little-endian 64-bit float.
  const Record golden = Golden({{2, "0014"},
                                {6, "04"},
                                {16, "cde6bcd231"},
                                {48, "7733"},
                                {96, "0000000000408f40"},
                                {168, "626f7431"},
                                {226, "08"}});
  EXPECT_EQ(Dump(WritePlayerInfo(info)), Dump(golden));
  const auto read = ReadPlayerInfo(golden);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->receiverSeat, 4);
  EXPECT_EQ(read->describedSeat, 8);
  EXPECT_EQ(read->username, "玩家1");
  EXPECT_EQ(read->avatarCode, "w3");
  EXPECT_EQ(read->sex, 0);
  EXPECT_EQ(read->gold, 1000.0);
  EXPECT_EQ(read->uid, "bot1");
}

TEST(PlayerInfo, FieldsStopAtTheirEnds) {
  Record r = Golden({{2, "0014"}});
  for (size_t i = 16; i < 260; ++i) r[i] = 'a';
  const auto read = ReadPlayerInfo(r);
  EXPECT_EQ(read->username, std::string(32, 'a'));
  EXPECT_EQ(read->avatarCode, std::string(16, 'a'));
  EXPECT_EQ(read->uid, std::string(16, 'a'));
}

}  // namespace
}  // namespace dispatch
