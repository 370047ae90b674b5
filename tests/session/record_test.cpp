#include <gtest/gtest.h>

#include "session/record_text.h"
#include "session/records.h"
#include "tests/session/record_bytes.h"

namespace session {
namespace {

using testing::Dump;
using testing::Golden;

TEST(LoginMsg, NameFromByte16KeyFromByte32) {
  const auto r = BuildLoginMsg("abc", "k3y");
  ASSERT_TRUE(r);
  EXPECT_EQ(Dump(*r), Dump(Golden({{2, "0012"}, {14, "01"}, {16, "616263"}, {32, "6b3379"}})));
}

TEST(LoginMsg, LongNameIsOverwrittenByTheKey) {
  const auto r = BuildLoginMsg("abcdefghijklmnopqrst", "KEYKEY12");
  ASSERT_TRUE(r);
  EXPECT_EQ(Dump(*r), Dump(Golden({{2, "0012"},
                                   {14, "01"},
                                   {16, "6162636465666768696a6b6c6d6e6f70"},
                                   {32, "4b45594b45593132"}})));
}

TEST(LoginMsg, RefusedNamesAndKeys) {
  const struct {
    std::string name, key;
    bool ok;
  } cases[] = {
      {"玩家", "key", false},              // double-byte character in the name
      {"abc", "钥匙", false},              // ... and in the key
      {std::string(256, 'a'), "", true},   // name reaches byte 271
      {std::string(257, 'a'), "", false},  // one past the end
      {"a", std::string(240, 'k'), true},  // key reaches byte 271
      {"a", std::string(241, 'k'), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BuildLoginMsg(c.name, c.key).has_value(), c.ok)
        << c.name.size() << "/" << c.key.size();
  }
}

TEST(LoginMsg, TheServerReadsWhatTheClientWrote) {
  Record login = *BuildLoginMsg("abcdefghijklmnopqrst", "KEYKEY12");
  const auto read = ReadLoginMsg(login);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->cmd, kCmdLogin);
  EXPECT_EQ(read->account, "abcdefghijklmnop");  // the name's field ends where the key starts
  EXPECT_EQ(read->key, "KEYKEY12");
  MakeReloginMsg(login, {1, 2}, -2);
  EXPECT_EQ(ReadLoginMsg(login)->cmd, kCmdRelogin);
  EXPECT_EQ(ReadLoginMsg(login)->gameSerial, -2);
  EXPECT_FALSE(ReadLoginMsg(KeepAliveRecord(1)));
}

TEST(ReloginMsg, CarriesTagAndLittleEndianSerial) {
  const struct {
    int32_t serial;
    const char* hex;
  } cases[] = {{384, "80010000"}, {70000, "70110100"}};
  for (const auto& c : cases) {
    Record r = *BuildLoginMsg("ab", "k");
    MakeReloginMsg(r, {0xAB, 0xCD}, c.serial);
    EXPECT_EQ(
        Dump(r),
        Dump(Golden(
            {{2, "001c"}, {14, "01"}, {16, "6162"}, {32, "6b"}, {260, "abcd"}, {268, c.hex}})));
  }
}

TEST(FixedRecords, CommandAndOwnSeatOnly) {
  EXPECT_EQ(Dump(KeepAliveRecord(4)), Dump(Golden({{2, "0018"}, {6, "04"}})));
  EXPECT_EQ(Dump(LeaveRecord(2)), Dump(Golden({{2, "0010"}, {6, "02"}})));
  EXPECT_EQ(Dump(ReadyRecord(8)), Dump(Golden({{2, "0010"}, {6, "08"}, {15, "01"}})));
  EXPECT_TRUE(IsLeaveRecord(LeaveRecord(2)));
  EXPECT_FALSE(IsLeaveRecord(ReadyRecord(2)));
}

TEST(StrToGbk, WritesGbkAndNeverPastTheFieldEnd) {
  const struct {
    std::string text;
    size_t end;
    size_t next;      // offset returned
    const char* hex;  // bytes written from offset 217
  } cases[] = {
      {"abc", 233, 220, "616263"},
      {"你好", 233, 221, "c4e3bac3"},
      // 17 single-byte characters: the 16-byte field takes the first 16.
      {"abcdefghijklmnopq", 233, 233, "6162636465666768696a6b6c6d6e6f70"},
      // "a" and 8 double-byte characters: the eighth would cross the end and is left out whole.
      {"a一二三四五六七八", 233, 232, "61d2bbb6fec8fdcbc4cee5c1f9c6df"},
      {"abc", 217, 217, ""},
  };
  for (const auto& c : cases) {
    Record r{};
    EXPECT_EQ(StrToGbk(r, 217, c.text, c.end), c.next) << c.text;
    EXPECT_EQ(Dump(r), Dump(Golden({{217, c.hex}}))) << c.text;
  }
}

TEST(LittleEndian, LowByteFirst) {
  const Record r = Golden({{16, "0102fffe"}, {20, "ff7f"}});
  EXPECT_EQ(ReadLe16(r, 16), 0x0201);
  EXPECT_EQ(ReadLe32(r, 16), 0xFEFF0201u);
  EXPECT_EQ(ReadLe16(r, 20), 0x7FFF);
}

// Text fields end at a 0 byte or the field's end; a lead byte on the last byte of the field
// takes the next record byte, but never one past the record.
TEST(ReadGbkField, EndsAtZeroOrFieldEndAndALastLeadByteBorrows) {
  const struct {
    const char* hex;  // bytes from offset 16
    size_t last;
    const char* text;
    size_t end;
  } cases[] = {
      {"41424344454647484950515253545556", 31, "ABCDEFGHIPQRSTUV", 32},  // 16 bytes, no 0
      {"4142430044", 31, "ABC", 19},
      {"41c4e3bac3", 20, "A你好", 21},
      {"4142c4e3", 18, "AB你", 20},    // the lead byte at 18 takes byte 19
      {"c40041", 31, "?A", 19},  // a 0 after a lead byte is its second byte, not the end
      {"00414243", 31, "", 16},
      {"41800042", 31, "A€", 18},  // 0x80 is a character of its own
      {"4180", 17, "A€", 18},      // so on the last byte it borrows nothing
  };
  for (const auto& c : cases) {
    const Record r = Golden({{16, c.hex}});
    EXPECT_EQ(ReadGbkField(r, 16, c.last), c.text) << c.hex;
    EXPECT_EQ(GbkFieldEnd(r, 16, c.last), c.end) << c.hex;
  }
  Record tail{};
  tail[270] = 'a';
  tail[271] = 0xC4;
  EXPECT_EQ(ReadGbkField(tail, 270, 300), "a?");
  EXPECT_EQ(GbkFieldEnd(tail, 270, 300), kRecordSize);
}

TEST(SingleByteCodes, DoubleByteCharactersFailOrBecomeZero) {
  EXPECT_EQ(SingleByteCodes("user1"), "user1");
  EXPECT_FALSE(SingleByteCodes("用户"));
  EXPECT_EQ(SingleByteCodesOrZero("a用b"), std::string("a\0b", 3));
  // The euro sign has the single-byte code 0x80.
  EXPECT_EQ(SingleByteCodes("a€"), "a\x80");
  EXPECT_EQ(SingleByteCodesOrZero("€用"), std::string("\x80\0", 2));
}

TEST(PluginItemNumber, BigEndianWordOfCommand45Only) {
  Record r = Golden({{2, "002d"}, {8, "040b"}});
  EXPECT_EQ(PluginItemNumber(r), 1035);
  r[kCmdOffset] = 44;
  EXPECT_EQ(PluginItemNumber(r), -1);
}

}  // namespace
}  // namespace session
