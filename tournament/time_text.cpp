/*
 * Breaks second counts into clock, duration and calendar texts using integer arithmetic only.
 * Epoch times go through FloorDiv, so instants before 1970 still fall in the right day with a time
 * of day that is not negative. Durations use plain division instead, because zero and negative
 * values are answered with a fixed zero text. DateTimeText takes its fields from CivilFromEpoch,
 * while both clock texts share Clock.
 */
#include "tournament/time_text.h"

#include <cstdio>

namespace tournament {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Rounds down where C++ division rounds toward zero: -1 / 86400 is 0, but FloorDiv gives -1, which
// leaves second 86399 of the day before. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

std::string Clock(int64_t h, int64_t m, int64_t s) {
  char text[64];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(h),
                static_cast<long long>(m), static_cast<long long>(s));
  return text;
}

}  // namespace

std::string TimeNumToStr(int64_t timeNum, int Flg) {
  if (Flg != 0) {
    const int64_t s = timeNum - FloorDiv(timeNum, kSecondsPerDay) * kSecondsPerDay;
    return Clock(s / 3600, s / 60 % 60, s % 60);
  }
  const int64_t days = timeNum / kSecondsPerDay;
  int64_t s = timeNum % kSecondsPerDay;
  // Only whole days, or nothing at all, remain here: 172800 gives "2天0秒". Past this line s is
  // positive, so at least one unit below is written and units that are zero are left out: 3605
  // gives "1小时5秒".
  if (s <= 0) return days > 0 ? std::to_string(days) + "天0秒" : "0秒";
  std::string text;
  if (s >= 3600) {
    text += std::to_string(s / 3600) + "小时";
    s %= 3600;
  }
  if (s >= 60) text += std::to_string(s / 60) + "分";
  if (s % 60 > 0) text += std::to_string(s % 60) + "秒";
  if (days > 0) text = std::to_string(days) + "天" + text;
  return text;
}

std::string StrDuration(int64_t seconds) {
  if (seconds <= 0) return "00:00:00";
  return Clock(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

CivilTime CivilFromEpoch(int64_t seconds) {
  // Days to a proleptic Gregorian date (Howard Hinnant's days_from_civil, inverted).
  const int64_t days = FloorDiv(seconds, kSecondsPerDay);
  const int64_t rest = seconds - days * kSecondsPerDay;
  // Counts days from 1 March of year 0, so a leap day comes last in its year. For day 0, era is 4,
  // yoe 369, doy 306 and mp 10, which gives 1 January; the month <= 2 term then lifts the year
  // from 1969 to 1970.
  const int64_t z = days + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int64_t year = yoe + era * 400 + (month <= 2);
  return {year,
          month,
          day,
          static_cast<int>(rest / 3600),
          static_cast<int>(rest / 60 % 60),
          static_cast<int>(rest % 60)};
}

std::string DateTimeText(int64_t seconds) {
  const CivilTime t = CivilFromEpoch(seconds);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d",
                static_cast<long long>(t.year), t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

}  // namespace tournament
