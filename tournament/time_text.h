#pragma once
// Time texts of the tournament. Times are epoch seconds on the server's clock, shown as they
// are: no time zone is applied.
#include <cstdint>
#include <string>

namespace tournament {

// Flg non-zero: the time of day of the epoch time timeNum, "hh:mm:ss". Flg 0: timeNum seconds
// as a duration text such as 1天1小时1分1秒, "0秒" for 0 or less.
std::string TimeNumToStr(int64_t timeNum, int Flg);

// Seconds as "hh:mm:ss", the hours not limited to 24; "00:00:00" for 0 or less.
std::string StrDuration(int64_t seconds);

// Calendar date and time of an epoch time.
struct CivilTime {
  int64_t year;
  int month, day, hour, minute, second;
};
CivilTime CivilFromEpoch(int64_t seconds);

// "yyyy-mm-dd HH:mm:ss" of an epoch time.
std::string DateTimeText(int64_t seconds);

// Seconds from one epoch time to another; negative when `to` is earlier.
inline int64_t SecondsBetween(int64_t from, int64_t to) { return to - from; }

}  // namespace tournament
