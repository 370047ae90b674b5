#include "uikit/gbk.h"

#include <gtest/gtest.h>

namespace uikit {
namespace {

TEST(Gbk, RoundTripsChineseAndAscii) {
  const std::string text = "中对已经运行！ abc 123";
  std::string gbk = ToGbk(text);
  EXPECT_EQ(gbk.substr(0, 2), "\xD6\xD0");  // 中
  EXPECT_EQ(gbk.size(), 7u * 2 + 8);
  EXPECT_EQ(FromGbk(gbk), text);
}

TEST(Gbk, UnmappableAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(ToGbk("a\xF0\x9F\x98\x80" "b"), "a?b");  // emoji
  EXPECT_EQ(ToGbk("a\xFF" "b"), "a?b");
  EXPECT_EQ(FromGbk("a\x81"), "a?");  // lead byte without its trail
  EXPECT_EQ(ToGbk(""), "");
}

// Only the runs of non-ASCII bytes are converted; a trail byte in the ASCII range stays with
// its lead byte, and 0x80 stands alone.
TEST(Gbk, MixedRunsKeepCharacterBoundaries) {
  EXPECT_EQ(FromGbk("ab\xC4\xE3\xBA\xC3" "cd\xD6\xD0"), "ab你好cd中");
  EXPECT_EQ(FromGbk("\xC4\x41x"), "腁x");
  EXPECT_EQ(FromGbk("\x80\xC4\x41"), "€腁");
  EXPECT_EQ(FromGbk(std::string("\xC4\0a", 3)), "?a");
}

TEST(Gbk, PrefixNeverSplitsACharacter) {
  std::string gbk = ToGbk("ab中文");
  EXPECT_EQ(GbkPrefixLength(gbk, 6), 6u);
  EXPECT_EQ(GbkPrefixLength(gbk, 5), 4u);
  EXPECT_EQ(GbkPrefixLength(gbk, 3), 2u);
  EXPECT_EQ(GbkPrefixLength(gbk, 0), 0u);
  EXPECT_EQ(GbkPrefixLength("a\xC2", 10), 1u);  // dangling lead byte
  // 0x80 (the euro sign) and 0xFF are one byte each, whatever follows.
  EXPECT_EQ(GbkPrefixLength(ToGbk("价格€"), 5), 5u);
  EXPECT_EQ(GbkPrefixLength(ToGbk("€你好"), 5), 5u);
  EXPECT_EQ(GbkPrefixLength("\x80\xC4\xE3", 2), 1u);
  EXPECT_EQ(GbkPrefixLength(std::string("\xFF") + "a", 1), 1u);
}

}  // namespace
}  // namespace uikit
