// Readers and writers of the records the dispatcher handles, against golden records in hex.
#include "dispatch/records.h"

#include <gtest/gtest.h>

#include "tests/session/record_bytes.h"

namespace dispatch {
namespace {

using session::testing::Dump;
using session::testing::Golden;

// The values sit on both sides of each edge: 70 and 100 carry the tag, 71 and 99 don't; 18 and 20
// enclose the exception 19.
TEST(CarriesSessionTag, AllButChatReloginResultAnd71To99) {
  for (int cmd : {0, 1, 18, 20, 44, 46, 47, 70, 100, 255}) {
    // The loop variable stays an int so that a failure prints the command as a number, not as a
    // character.
    EXPECT_TRUE(CarriesSessionTag(static_cast<uint8_t>(cmd))) << cmd;
  }
  for (int cmd : {19, 29, 71, 72, 88, 99}) {
    EXPECT_FALSE(CarriesSessionTag(static_cast<uint8_t>(cmd))) << cmd;
  }
}

// The command is big-endian in bytes 2-3, 0x0012 = 18. Byte 11 holds the turn time, 0x14 = 20
// seconds, byte 15 the result, and the address starts at byte 16.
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
  // Result 0 with "aa" in the address field: the reader must skip the text although it is there.
  Record r = Golden({{2, "0012"}, {15, "00"}, {16, "6161"}});
  EXPECT_EQ(ReadLoginReply(r)->adPageUrl, "");
  r[15] = 1;
  // With no terminator before the end of the loop, only the length limit can stop the reader,
  // after bytes 16-115.
  for (size_t i = 16; i < 260; ++i) r[i] = 'x';  // no 0 byte in the field
  EXPECT_EQ(ReadLoginReply(r)->adPageUrl, std::string(100, 'x'));
  // Byte 3 is the low byte of the command, so 18 becomes 19 and the reader returns no value.
  r[3] = 19;
  EXPECT_FALSE(ReadLoginReply(r));
}

// Command 29 is 0x1d. The reader hands back byte 15 as it is, 2 as well as 1, and returns no value
// for another command.
TEST(ReloginResult, Byte15) {
  EXPECT_EQ(Dump(WriteReloginResult(1)), Dump(Golden({{2, "001d"}, {15, "01"}})));
  EXPECT_EQ(ReadReloginResult(Golden({{2, "001d"}, {15, "02"}})), 2);
  EXPECT_FALSE(ReadReloginResult(Golden({{2, "0012"}, {15, "01"}})));
}

// Every field of a player-info record, and the bytes the seat handler reads beside them.
PlayerInfo FullPlayerInfo() {
  // The values are chosen to expose a wrong byte order or a swapped field: 258 is 02 01 in
  // little-endian, and most fields differ from their neighbours. A change here needs the same
  // change in kFullPlayerInfo.
  PlayerInfo info;
  info.receiverSeat = 4;
  info.describedSeat = 8;
  info.ready = true;
  info.wealthMultiple = 3;
  info.pluginOff = true;
  PlayerDetail& d = info.detail;
  d.username = "玩家1";
  d.avatarCode = "w3";
  d.sex = 1;
  d.location = "北京";
  d.points = 12345;
  d.memberLevel = 3;
  d.gold = 65000;
  d.spareValue1 = 7;
  d.levelName = "高手";
  d.spareValue2 = 258;
  d.spareValue3 = 0;
  d.roomCode = 1001;
  d.loginCount = 100;
  d.dropCount = 2;
  d.wins = 40;
  d.losses = 30;
  d.uid = "bot1";
  d.nameTag = "状元";
  d.dialectCode = "0123";
  d.dialect = "7";
  // Both fields share byte 226: 0x0208 is stored as 08 02, and the 08 is read as describedSeat
  // too. Changing one without the other breaks the round trip.
  d.spareValue4 = 0x0208;  // its low byte is the described seat
  d.vip = 5;
  return info;
}

// Numbers from byte 72 on are little-endian, gold 65000 = 0xfde8 being e8 fd, except the dialect
// code at 214, which is big-endian like the command. Text is GBK here and UTF-8 in the structs.
// spareValue3 is 0 and so has no entry.
const Record kFullPlayerInfo = Golden({{2, "0014"},
                                       {6, "04"},
                                       {16, "cde6bcd231"},         // 玩家1
                                       {48, "7733"},               // w3
                                       {64, "01"},                 // sex
                                       {72, "b1b1bea9"},           // 北京
                                       {80, "3930000000000000"},   // points 12345
                                       {88, "0300000000000000"},   // member level
                                       {96, "e8fd000000000000"},   // gold 65000
                                       {104, "0700000000000000"},  // spare 1
                                       {112, "b8dfcad6"},          // 高手
                                       {128, "0201000000000000"},  // spare 2: 258
                                       {144, "e903000000000000"},  // room code 1001
                                       {152, "64000000"},          // logins
                                       {156, "02000000"},          // disconnections
                                       {160, "28000000"},          // wins
                                       {164, "1e000000"},          // losses
                                       {168, "626f7431"},          // bot1
                                       {184, "d7b4d4aa"},          // 状元
                                       {208, "01"},                // ready
                                       {209, "05"},                // vip
                                       {214, "0000007b"},          // dialect code 123
                                       {218, "37"},                // dialect "7"
                                       {226, "0802000000000000"},  // seat 8, spare 4
                                       {234, "03000000"},          // wealth multiple
                                       {255, "01"}});              // plug-in off

TEST(PlayerInfo, TheWholeRecordBothWays) {
  const PlayerInfo info = FullPlayerInfo();
  EXPECT_EQ(Dump(WritePlayerInfo(info)), Dump(kFullPlayerInfo));
  const auto read = ReadPlayerInfo(kFullPlayerInfo);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->receiverSeat, 4);
  EXPECT_EQ(read->describedSeat, 8);
  EXPECT_TRUE(read->ready);
  EXPECT_EQ(read->wealthMultiple, 3);
  EXPECT_TRUE(read->pluginOff);
  // Compares the whole detail at once, so a field that is written but not read back shows up here.
  EXPECT_EQ(read->detail, info.detail);
  EXPECT_FALSE(ReadPlayerInfo(Golden({{2, "0015"}})));
}

TEST(PlayerInfo, ReadDetailInfoReplacesEveryField) {
  // Starts from a filled detail: a field that the reader skipped for being empty or 0 would keep
  // its old value and fail the comparison.
  PlayerDetail d = FullPlayerInfo().detail;
  ReadDetailInfo(d, Golden({{2, "0014"}, {96, "0a"}}));
  PlayerDetail expected;
  expected.avatarCode = "m1";  // an empty code stands for m1
  expected.gold = 10;
  // The dialect number in the record is 0, which reads as "0010", not as "0000" or an empty code.
  expected.dialectCode = "0010";
  EXPECT_EQ(d, expected);
}

TEST(PlayerInfo, FieldsStopAtTheirEnds) {
  Record r = Golden({{2, "0014"}});
  // No 0 byte ends any text, so each field must stop at its own width. The name takes bytes 16-47,
  // for example, and would otherwise run on into the avatar code at 48.
  for (size_t i = 16; i < 260; ++i) r[i] = 'a';
  const auto read = ReadPlayerInfo(r);
  EXPECT_EQ(read->detail.username, std::string(32, 'a'));
  EXPECT_EQ(read->detail.avatarCode, std::string(16, 'a'));
  EXPECT_EQ(read->detail.uid, std::string(16, 'a'));
  EXPECT_EQ(read->detail.dialect, std::string(8, 'a'));
}

TEST(PlayerInfo, TextFields) {
  // A lead byte on the name's last byte stands alone: it does not pair with the avatar's first.
  Record r = Golden({{2, "0014"}, {47, "b2"}, {48, "e2"}});
  // The end of the range is exclusive, so byte 47 keeps its b2. Together with the e2 at 48 it
  // would form a valid double-byte character; cut off at the field's end it becomes "?".
  std::fill(r.begin() + 16, r.begin() + 47, 'a');
  EXPECT_EQ(ReadPlayerInfo(r)->detail.username, std::string(31, 'a') + "?");

  // Double-byte fields: read in pairs, ended by a pair whose first byte is 0.
  r = Golden({{2, "0014"}, {72, "b1b1 00bb bea9"}, {112, "4100 b8df"}, {184, "00d7 b4d4"}});
  // In the location, the pair 00 bb ends the text before bea9. In the level name, 41 00 is the
  // letter A, since a 0 in second place doesn't end it, and b8df follows. The name tag starts with
  // 00 and is empty.
  const auto read = ReadPlayerInfo(r);
  EXPECT_EQ(read->detail.location, "北");
  EXPECT_EQ(read->detail.levelName, "A高");
  EXPECT_EQ(read->detail.nameTag, "");
}

// Numbers up to 999 become four digits, so 0x7b = 123 gives "0123", with 0 as the exception that
// gives "0010". From 1000 (0x3e8) on, the text counts instead.
TEST(PlayerInfo, DialectCodeFromItsNumberOrText) {
  struct Case {
    const char* number;  // bytes 214-217, big-endian
    const char* code;
  } cases[] = {
      {"00000000", "0010"}, {"00000007", "0007"}, {"0000007b", "0123"},
      {"000003e7", "0999"}, {"000003e8", "hk"},  // the text of bytes 210-217, up to its 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    // Every case carries the text "hk" at 210, so the first four also show that a number below
    // 1000 wins over it.
    const Record r = Golden({{2, "0014"}, {210, "686b"}, {214, c.number}});
    EXPECT_EQ(ReadPlayerInfo(r)->detail.dialectCode, c.code);
  }
}

// These fields are little-endian: 00000080 is 0x80000000 and reads as 0, while ffffff7f is
// 0x7fffffff, the largest value that is kept.
TEST(PlayerInfo, CountsAndWealthWithTheTopBitSetReadAs0) {
  const Record r = Golden(
      {{2, "0014"}, {152, "ffffffff"}, {156, "00000080"}, {160, "ffffff7f"}, {234, "00000080"}});
  const auto read = ReadPlayerInfo(r);
  EXPECT_EQ(read->detail.loginCount, 0);
  EXPECT_EQ(read->detail.dropCount, 0);
  EXPECT_EQ(read->detail.wins, 2147483647);
  EXPECT_EQ(read->wealthMultiple, 0);
}

TEST(PlayerInfo, NumbersAreUnsigned64BitIntegers) {
  const auto read = ReadPlayerInfo(Golden({{2, "0014"}, {96, "ffffffffffffffff"}}));
  // A signed read would give -1. The literal has no exact double and rounds to 2^64, so the
  // comparison holds to double precision only.
  EXPECT_EQ(read->detail.gold, 18446744073709551615.0);
}

// Byte 8 marks an anti-cheat room and byte 11 the ten seconds. In an anti-cheat room the first
// byte of the name is stored one higher: "abc" goes out as 62 62 63, and the reader takes the 1
// off again.
TEST(PlayerLeft, GoldenRecordsBothWays) {
  struct Case {
    const char* name;
    PlayerLeft left;
    Record golden;
  } cases[] = {
      {"plain room, 12 s", {false, false, "bot1"}, Golden({{2, "0015"}, {16, "626f7431"}})},
      {"anti-cheat room, 10 s",
       {true, true, "abc"},
       Golden({{2, "0015"}, {8, "01"}, {11, "01"}, {16, "626263"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Dump(WritePlayerLeft(c.left)), Dump(c.golden));
    const auto read = ReadPlayerLeft(c.golden);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->antiCheat, c.left.antiCheat);
    EXPECT_EQ(read->tenSeconds, c.left.tenSeconds);
    EXPECT_EQ(read->name, c.left.name);
  }
  EXPECT_FALSE(ReadPlayerLeft(Golden({{2, "0014"}})));
}

// The empty-name rule applies to the decoded character. In an anti-cheat room a stored 1 becomes 0
// and names nobody, and a stored 0 does the same rather than wrapping to 255. The text after it is
// ignored.
TEST(PlayerLeft, AFirstCharacterOf0NamesNobody) {
  struct Case {
    const char* name;
    Record r;
    std::string expected;
  } cases[] = {
      {"byte 16 = 0", Golden({{2, "0015"}, {17, "626f74"}}), ""},
      {"anti-cheat, byte 16 = 0", Golden({{2, "0015"}, {8, "01"}, {17, "626f74"}}), ""},
      {"anti-cheat, byte 16 = 1", Golden({{2, "0015"}, {8, "01"}, {16, "01626f74"}}), ""},
      {"anti-cheat, byte 16 = 0x62", Golden({{2, "0015"}, {8, "01"}, {16, "62"}}), "a"},
      {"16 bytes, no 0", Golden({{2, "0015"}, {16, "61616161616161616161616161616161"}}),
       std::string(16, 'a')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadPlayerLeft(c.r)->name, c.expected);
  }
}

// Only 1 in byte 15 means ready; a 2 is still a valid record, but reads as not ready.
TEST(PlayerReady, GoldenRecordBothWays) {
  const Record golden = Golden({{2, "0017"}, {15, "01"}, {16, "626f7432"}});
  EXPECT_EQ(Dump(WritePlayerReady({true, "bot2"})), Dump(golden));
  const auto read = ReadPlayerReady(golden);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->ready);
  EXPECT_EQ(read->name, "bot2");
  EXPECT_FALSE(ReadPlayerReady(Golden({{2, "0017"}, {15, "02"}}))->ready);
}

// Another value in byte 9 still yields a record, with start false; only a different command (14
// here) yields none.
TEST(TableAnim, Byte9Is2) {
  EXPECT_TRUE(ReadTableAnim(Golden({{2, "000d"}, {9, "02"}}))->start);
  EXPECT_FALSE(ReadTableAnim(Golden({{2, "000d"}, {9, "01"}}))->start);
  EXPECT_FALSE(ReadTableAnim(Golden({{2, "000e"}, {9, "02"}})));
}

// Neither record sets a command, so the marker is read without checking one. 00 00 01 10 is 256 +
// 16 = 272, and a set top bit is kept, unlike in the player's counts.
TEST(ChatMarker, BigEndianBytes236To239) {
  EXPECT_EQ(ReadChatMarker(Golden({{236, "00000110"}})), 272u);
  EXPECT_EQ(ReadChatMarker(Golden({{236, "80000901"}})), 0x80000901u);
}

}  // namespace
}  // namespace dispatch
