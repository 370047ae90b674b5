/*
 * Checks how one text turns into wrapped log lines and a new state of the two-line ticker.
 * LogAndTicker does this as a calculation: it takes the old ticker, the text and a writer's rules
 * and returns both results, so the cases need no window. WriteLogAndTicker is then run against a
 * recording view, from which it takes the current ticker and to which it hands the results. A
 * ticker line without a value is free, while one holding an empty string is occupied, and the
 * cases depend on that difference.
 */
#include "social/log_ticker.h"

#include <gtest/gtest.h>

namespace social {
namespace {

using Lines = std::vector<std::string>;

// Each call gets the ticker the one before returned. A and B fill the two free lines; C finds none
// free, so A drops out and B moves up.
TEST(LogAndTicker, RotateFillsTheFreeLineThenPushesUp) {
  const LogTickerRules rules;
  Ticker t;
  for (const char* text : {"A", "B", "C"}) t = LogAndTicker(t, text, rules).ticker;
  EXPECT_EQ(t, (Ticker{"B", "C"}));
  // A line that holds an empty item still counts as holding one.
  EXPECT_EQ(LogAndTicker(Ticker{"", std::nullopt}, "D", rules).ticker, (Ticker{"", "D"}));
}

// Each writer's rules: what reaches the log and what the ticker ends up with.
TEST(LogAndTicker, WriterRules) {
  // Both lines are occupied, so every kind of write leaves its own trace: a rotation moves old2
  // up, a replacement removes both, and an expected value of full means the ticker was left alone.
  const Ticker full{"old1", "old2"};
  // One character more than the full scale allows on a line: it breaks into 45 and 1, and the
  // continuation starts with a space. The first piece is one longer than wrapColumns, as 4 splits
  // abcdefg after abcde and 31 splits after 32.
  const std::string long46(46, 'x');
  const Lines wrapped46 = {std::string(45, 'x'), " x"};
  const struct {
    const char* name;
    LogTickerRules rules;
    std::string text;
    Lines log;
    Ticker ticker;
  } cases[] = {
      {"blank skipped", {}, "   ", {}, full},
      {"blank kept: no log line, an empty ticker line", {.skipBlank = false}, "", {}, {"old2", ""}},
      {"cut to three characters",
       {.cutChars = 3},
       "你好吗朋友",
       {"你好吗朋友"},
       {"old2", "你好吗"}},
      {"replace empties the lower line",
       {.log = false, .ticker = TickerWrite::kReplace},
       "X",
       {},
       {"X", std::nullopt}},
      {"log only",
       {.wrapColumns = 4, .ticker = TickerWrite::kNone},
       "abcdefg",
       {"abcde", " fg"},
       full},
      // The writers' own: a chat line and a notice differ only in the ticker's cut; the line of
      // a player who left is alone in the ticker and not logged.
      {"notice: the whole text into the ticker",
       NoticeRules(1),
       long46,
       wrapped46,
       {"old2", long46}},
      {"notice: an empty text, an empty ticker line only", NoticeRules(1), "", {}, {"old2", ""}},
      {"notice at the small scale wraps at 31",
       NoticeRules(0.78125),
       std::string(40, 'y'),
       {std::string(32, 'y'), " " + std::string(8, 'y')},
       {"old2", std::string(40, 'y')}},
      {"and not at the full scale",
       NoticeRules(1),
       std::string(40, 'y'),
       {std::string(40, 'y')},
       {"old2", std::string(40, 'y')}},
      {"chat line: cut to 45", ChatLineRules(1), long46, wrapped46, {"old2", long46.substr(1)}},
      {"notice for the player: spaces ignored", kSysMsgRules, "  ", {}, full},
      {"player left: alone in the ticker, no log",
       kPlayerLeftRules,
       "东退出了游戏 9:5:30",
       {},
       {"东退出了游戏 9:5:30", std::nullopt}},
  };
  for (const auto& c : cases) {
    const LogTickerUpdate u = LogAndTicker(full, c.text, c.rules);
    EXPECT_EQ(u.logLines, c.log) << c.name;
    EXPECT_EQ(u.ticker, c.ticker) << c.name;
  }
}

// Keeps what it is given, so a second write starts from the ticker the first one left, and log
// lines pile up in order.
class RecordingView : public LogTickerView {
 public:
  Ticker ReadTicker() override { return ticker; }
  void WriteTicker(const Ticker& t) override {
    ticker = t;
    ++writes;
  }
  void AppendLog(const Lines& lines) override { log.insert(log.end(), lines.begin(), lines.end()); }
  Ticker ticker;
  Lines log;
  int writes = 0;
};

TEST(WriteLogAndTicker, ABlankTextTouchesNeitherLogNorTicker) {
  RecordingView view;
  view.ticker = {"kept", std::nullopt};
  WriteLogAndTicker(view, "  ", {});
  // Counting the writes tells an untouched ticker from one written back with the same content,
  // which comparing the contents could not.
  EXPECT_EQ(view.writes, 0);
  EXPECT_TRUE(view.log.empty());
  WriteLogAndTicker(view, "new", {});
  EXPECT_EQ(view.ticker, (Ticker{"kept", "new"}));
  EXPECT_EQ(view.log, Lines{"new"});
}

}  // namespace
}  // namespace social
