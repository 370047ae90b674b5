// The chat record read from golden records, and the record a player's client sends as the test
// server writes it.
#include "social/chat_record.h"

#include <gtest/gtest.h>

#include "social/word_filter.h"
#include "tests/session/record_bytes.h"

namespace social {
namespace {

using session::testing::Dump;
using session::testing::Golden;

// Golden takes pairs of a byte offset and the hex bytes placed there; the fields the cases leave
// out are expected to read as 0 or empty. Read against the expected values, byte 6 is the seat
// bit, 8-9 the kind, 11 the target, 14-15 the number, 16 on the text, 217 on the name and 236-239
// the marker. Numbers are big-endian: 00 12 at 14 gives 18, 00 00 01 10 at 236 gives 272.
TEST(ReadChatRecord, GoldenRecords) {
  struct Case {
    const char* what;
    Record record;
    ChatRecord want;
  };
  // The marker decides how the text field is read. With kDialectChoiceMarker, bytes 17-20 hold a
  // number (00 00 00 07 is 7) and the 41 and 42 around them, like the name at 217, must not
  // surface. With marker 272 the same field is still text, so its 41 reads as A.
  const Case cases[] = {
      {"typed line from seat 4 (kind 0, no name)",
       Golden({{2, "00 13"}, {6, "04"}, {16, "B1 B1 CB B5 B5 C0 A3 BA 20 68 69"}}),
       {4, kChatLine, 0, 0, "北说道： hi", "", 0, 0}},
      {"phrase 3 to seat 2 with the sender's name",
       Golden({{2, "00 13"},
               {6, "08"},
               {9, "01"},
               {11, "02"},
               {15, "03"},
               {16, "BA CF D7 F7 D3 E4 BF EC A3 A1"},
               {217, "62 6F 74 31"}}),
       {8, kChatPhrase, 2, 3, "合作愉快！", "bot1", 0, 0}},
      {"emoticon 18: empty text, the name",
       Golden({{2, "00 13"}, {6, "01"}, {8, "00 03"}, {14, "00 12"}, {217, "62 6F 74 32"}}),
       {1, kChatEmoticon, 0, 18, "", "bot2", 0, 0}},
      {"dialect choice 7: only the number",
       Golden(
           {{2, "00 13"}, {6, "02"}, {16, "41 00 00 00 07 42"}, {217, "78"}, {236, "00 00 09 01"}}),
       {2, 0, 0, 0, "", "", kDialectChoiceMarker, 7}},
      {"plug-in marker 272",
       Golden({{2, "00 13"}, {6, "02"}, {16, "41"}, {236, "00 00 01 10"}}),
       {2, 0, 0, 0, "A", "", 272, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadChatRecord(c.record), c.want) << c.what;
}

TEST(ReadChatRecord, TextEndsAtTheFirstZeroAndDropsALoneLeadByte) {
  struct Case {
    const char* what;
    Record record;
    std::string text;
  };
  // The text field is 200 bytes, 16 to 215, so it has no room for a closing 0 when full; the
  // reader must stop at the field's end by itself.
  Record full = Golden({{2, "00 13"}});
  for (size_t i = 16; i < 216; i += 2) full[i] = 0xC4, full[i + 1] = 0xE3;  // 100 x 你
  Record lastLead = full;
  // One single-byte character at 214 shifts the pairing: 99 pairs fill 16-213, A takes 214, and
  // 215 is left with a lead byte that has no partner inside the field.
  lastLead[214] = 0x41;
  lastLead[215] = 0xC4;  // a lead byte on the field's last byte: dropped, not joined with 216
  lastLead[216] = 0xE3;
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += "你";
  std::string ninetyNine;
  for (int i = 0; i < 99; ++i) ninetyNine += "你";
  // Pairing comes before everything else: A1 20 is consumed as one two-byte unit, so the 20 does
  // not appear as a space and B follows directly.
  const Case cases[] = {
      {"100 double-byte characters fill 16-215", full, hundred},
      {"a lead byte before a 0 byte is dropped", Golden({{16, "41 C4 00 E3"}}), "A"},
      {"a 0 byte as a second byte ends the text", Golden({{16, "C4 E3 C4 00 41"}}), "你"},
      {"a lead byte on the last byte of the field", lastLead, ninetyNine + "A"},
      {"a pair that is not GBK is one character, shown as decoded", Golden({{16, "41 A1 20 42"}}),
       "A?B"},
      {"0x80 is the euro sign, a byte of its own", Golden({{16, "41 80 00 42"}}), "A€"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadChatRecord(c.record).chatBody, c.text) << c.what;
}

// The filter sees the decoded text: GBK bytes that happen to spell a word across two
// characters are not that word.
TEST(ReadChatRecord, TheFilterSeesCharactersNotBytes) {
  // The pairs are 81 66, B0 D2 and F9 40, with 75 63 6B 20 as single bytes between them. The 66 is
  // thus the second half of 乫, not a letter in front of uck, and D2 F9 straddles two characters. A
  // byte-wise search would match here.
  const Record lookalikes = Golden({{16, "81 66 75 63 6B 20 B0 D2 F9 40"}});  // 乫uck 耙鵃
  const std::string text = ReadChatRecord(lookalikes).chatBody;
  EXPECT_EQ(text, "乫uck 耙鵃");
  EXPECT_EQ(FilterChat(text), text);
}

TEST(WriteChatRecord, WritesWhatAClientSends) {
  struct Case {
    const char* what;
    ChatRecord chat;
    Record want;
  };
  // What is written depends on the kind, not on which fields are filled: the typed lines hold the
  // name bot1 and the dialect choice holds the text x and the name bot3, yet none of these reach
  // the record.
  const Case cases[] = {
      {"a phrase carries the name",
       {2, kChatPhrase, 0, 1, "机器人1说道： 大家好！", "bot1", 0, 0},
       Golden({{2, "00 13"},
               {6, "02"},
               {9, "01"},
               {15, "01"},
               {16, "BB FA C6 F7 C8 CB 31 CB B5 B5 C0 A3 BA 20 B4 F3 BC D2 BA C3 A3 A1"},
               {217, "62 6F 74 31"}})},
      {"a typed line does not",
       {4, kChatLine, 0, 0, "hi", "bot1", 0, 0},
       Golden({{2, "00 13"}, {6, "04"}, {16, "68 69"}})},
      {"the euro sign is one byte at the end",
       {4, kChatLine, 0, 0, "价格€", "bot1", 0, 0},
       Golden({{2, "00 13"}, {6, "04"}, {16, "BC DB B8 F1 80"}})},
      {"and at the start",
       {4, kChatLine, 0, 0, "€你好", "bot1", 0, 0},
       Golden({{2, "00 13"}, {6, "04"}, {16, "80 C4 E3 BA C3"}})},
      {"a dialect choice carries its number big-endian",
       {8, 0, 0, 0, "x", "bot3", kDialectChoiceMarker, 7},
       Golden({{2, "00 13"}, {6, "08"}, {17, "00 00 00 07"}, {236, "00 00 09 01"}})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dump(WriteChatRecord(c.chat)), Dump(c.want)) << c.what;
    // Reads the expected bytes back, so the table also checks the reader. A case with a marker
    // expects an empty text, which holds for kDialectChoiceMarker; a marker such as 272 keeps its
    // text and would need another expectation here.
    EXPECT_EQ(ReadChatRecord(c.want).chatBody, c.chat.chatMarker ? "" : c.chat.chatBody) << c.what;
  }
}

}  // namespace
}  // namespace social
