/*
 * Splits a text into wrapped log lines and one ticker line under the caller's rules. LogAndTicker
 * only computes the result; WriteLogAndTicker reads the view's ticker, asks for the decision and
 * writes back what changed.
 */
#include "social/log_ticker.h"

#include "uikit/gbk.h"
#include "uikit/text_utils.h"

namespace social {
namespace {

// An empty text counts as blank too.
bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string FirstChars(std::string_view text, size_t chars) {
  size_t end = 0;
  // Each step moves over a whole UTF-8 character, so the cut never splits one; a shorter text is
  // taken whole.
  for (size_t n = 0; n < chars && end < text.size(); ++n)
    end += uikit::Utf8CharLength(text.substr(end));
  return std::string(text.substr(0, end));
}

}  // namespace

LogTickerUpdate LogAndTicker(const Ticker& now, std::string_view text,
                             const LogTickerRules& rules) {
  // Starting from the present ticker makes the early return and kNone leave it unchanged.
  LogTickerUpdate out{{}, now};
  if (rules.skipBlank && IsBlank(text)) return out;
  if (rules.log) out.logLines = uikit::WrapText(text, rules.wrapColumns);
  std::string line = rules.cutChars > 0 ? FirstChars(text, rules.cutChars) : std::string(text);
  Ticker& t = out.ticker;
  switch (rules.ticker) {
    case TickerWrite::kRotate:
      // The lower line is tested first: with A above B, a new C gives B above C.
      if (t.lower) {
        t.upper = std::move(t.lower);
        t.lower = std::move(line);
      } else if (t.upper) {
        t.lower = std::move(line);
      } else {
        t.upper = std::move(line);
      }
      break;
    case TickerWrite::kReplace:
      t.upper = std::move(line);
      t.lower.reset();
      break;
    case TickerWrite::kNone:
      break;
  }
  return out;
}

void WriteLogAndTicker(LogTickerView& view, std::string_view text, const LogTickerRules& rules) {
  const Ticker now = view.ReadTicker();
  const LogTickerUpdate update = LogAndTicker(now, text, rules);
  if (!update.logLines.empty()) view.AppendLog(update.logLines);
  // An unchanged ticker is not written again, for instance when a blank text was skipped.
  if (!(update.ticker == now)) view.WriteTicker(update.ticker);
}

LogTickerRules NoticeRules(double scaleX) {
  return {.log = true,
          .wrapColumns = scaleX < 1 ? 31 : 44,
          .skipBlank = false,
          .cutChars = 0,
          .ticker = TickerWrite::kRotate};
}

LogTickerRules ChatLineRules(double scaleX) {
  LogTickerRules rules = NoticeRules(scaleX);
  rules.cutChars = kSysMsgRules.cutChars;
  return rules;
}

void AddSysMsg(LogTickerView& view, std::string_view text) {
  WriteLogAndTicker(view, text, kSysMsgRules);
}

}  // namespace social
