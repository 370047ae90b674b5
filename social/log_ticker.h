#pragma once
// The chat log and the two-line system message ticker, as every notice writer fills them. Each
// writer passes its own rules; the decision is plain data, applied by a LogTickerView.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace social {

// The ticker's two one-line lists; each holds at most one line (nullopt: none).
struct Ticker {
  std::optional<std::string> upper;  // Sysmsg(0)
  std::optional<std::string> lower;  // Sysmsg(1)
  bool operator==(const Ticker&) const = default;
};

enum class TickerWrite {
  kRotate,   // into the first free line; with both full, the lower moves up and takes the text
  kReplace,  // the text alone in the upper line, the lower emptied
  kNone,     // the ticker is left as it is
};

struct LogTickerRules {
  bool log = true;        // add the text to the chat log
  int wrapColumns = 44;   // log line width in display columns (a double-byte character is two)
  bool skipBlank = true;  // a text of spaces only changes nothing at all
  size_t cutChars = 0;    // the ticker takes this many characters of the text; 0: all of it
  TickerWrite ticker = TickerWrite::kRotate;
};

struct LogTickerUpdate {
  std::vector<std::string> logLines;  // to append to the log, which then shows its last line
  Ticker ticker;                      // the ticker's new lines
};

LogTickerUpdate LogAndTicker(const Ticker& now, std::string_view text, const LogTickerRules& rules);

// Where a writer's notice goes: the chat log window and the table window's ticker.
class LogTickerView {
 public:
  virtual ~LogTickerView() = default;
  virtual Ticker ReadTicker() = 0;
  virtual void WriteTicker(const Ticker& ticker) = 0;
  // Appends the lines and scrolls the log so that its last line is the top line shown.
  virtual void AppendLog(const std::vector<std::string>& lines) = 0;
};

// Decides with LogAndTicker and applies the result to the view.
void WriteLogAndTicker(LogTickerView& view, std::string_view text, const LogTickerRules& rules);

// The writers' rules.
// AddSysMsg, a notice for the player: the log at 44 columns, the ticker cut to 45 characters; a
// text of spaces only is ignored.
inline constexpr LogTickerRules kSysMsgRules{.log = true,
                                             .wrapColumns = 44,
                                             .skipBlank = true,
                                             .cutChars = 45,
                                             .ticker = TickerWrite::kRotate};
// A server notice shown at once or kept for the next player-left record: the log at 44 columns
// (31 at the small scale), the whole text into the ticker; an empty text makes no log line but
// an empty ticker line.
LogTickerRules NoticeRules(double scaleX);
// ChatMsg, a chat line: as a notice, but the ticker cut to 45 characters.
LogTickerRules ChatLineRules(double scaleX);
// The line of a player who left: no log line, alone in the ticker.
inline constexpr LogTickerRules kPlayerLeftRules{
    .log = false, .skipBlank = false, .ticker = TickerWrite::kReplace};

void AddSysMsg(LogTickerView& view, std::string_view text);

}  // namespace social
