/*
 * Checks how counts of seconds become text and how the span between two times is taken.
 * TimeNumToStr gives a duration when its second argument is 0 and a time of day for 1 or -1.
 * StrDuration lets the hours run past a day, and DateTimeText adds the calendar date.
 */
#include "tournament/time_text.h"

#include <gtest/gtest.h>

namespace tournament {
namespace {

constexpr int64_t kDay = 86400;

// Parts that are zero are left out, so 3600 shows neither minutes nor seconds, yet a whole day
// keeps its "0秒". Negative input reads as zero.
TEST(TimeNumToStr, Durations) {
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {
      {45, "45秒"},
      {60, "1分"},
      {3600, "1小时"},
      {3725, "1小时2分5秒"},
      {kDay + 3661, "1天1小时1分1秒"},
      {kDay, "1天0秒"},
      {0, "0秒"},
      {-5, "0秒"},
      {-kDay - 5, "0秒"},
      {2 * kDay + 59, "2天59秒"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeNumToStr(c.seconds, 0), c.text) << c.seconds;
}

TEST(TimeNumToStr, ClockTextOfAnEpochTimeWithoutTimeZone) {
  // 2015-12-03 08:05:09 on the server's clock.
  EXPECT_EQ(TimeNumToStr(1449129909, 1), "08:05:09");
  EXPECT_EQ(TimeNumToStr(1449129909, -1), "08:05:09");
  EXPECT_EQ(TimeNumToStr(0, 1), "00:00:00");
  EXPECT_EQ(TimeNumToStr(kDay - 1, 1), "23:59:59");
}

TEST(StrDuration, HoursAreNotLimitedTo24) {
  EXPECT_EQ(StrDuration(0), "00:00:00");
  EXPECT_EQ(StrDuration(-3), "00:00:00");
  EXPECT_EQ(StrDuration(59), "00:00:59");
  EXPECT_EQ(StrDuration(3600), "01:00:00");
  EXPECT_EQ(StrDuration(25 * 3600 + 61), "25:01:01");
  EXPECT_EQ(StrDuration(100 * 3600), "100:00:00");
}

TEST(DateTimeText, CalendarDateOfAnEpochTime) {
  EXPECT_EQ(DateTimeText(1449129909), "2015-12-03 08:05:09");
  EXPECT_EQ(DateTimeText(0), "1970-01-01 00:00:00");
  EXPECT_EQ(DateTimeText(951782400), "2000-02-29 00:00:00");
  EXPECT_EQ(DateTimeText(2147483647), "2038-01-19 03:14:07");
}

// Spans come from the epoch numbers, so midnight is no wall and a day apart is not the same.
TEST(SecondsBetween, AcrossMidnightAndDays) {
  // 1449100800 is 16772 * 86400, an exact midnight, so the two times lie 10 seconds either side of
  // it.
  const int32_t before = 1449100800 - 10;  // 23:59:50
  const int32_t after = 1449100800 + 10;   // 00:00:10 the next day
  EXPECT_EQ(TimeNumToStr(before, 1), "23:59:50");
  EXPECT_EQ(TimeNumToStr(after, 1), "00:00:10");
  EXPECT_EQ(SecondsBetween(before, after), 20);
  EXPECT_EQ(SecondsBetween(after, before), -20);
  EXPECT_EQ(SecondsBetween(after, after + kDay), kDay);
  // The widest span of two int32_t times is 2^32 - 1, which overflows 32 bits signed, so the
  // subtraction needs 64 bits.
  EXPECT_EQ(SecondsBetween(-2147483647 - 1, 2147483647), 4294967295);
}

}  // namespace
}  // namespace tournament
