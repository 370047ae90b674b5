#pragma once
// The prize notices (command 95): the server's one channel for the prize pool, system lines,
// coloured marquee lines, the hand's jade and lottery result and the wealth caption. A notice is
// decided here into what it asks for; the economy applies it.
#include <cstdint>
#include <optional>
#include <string>

#include "economy/records.h"

namespace economy {

constexpr int kMaxJadeDigits = 11;  // the jade display's widest amount

// The hand's jade and lottery result (kind 7).
struct HandPrize {
  double prizeAmount = 0;  // below 1000 counts as none (0)
  std::string jadeDigits;  // as received; "0" when the display cannot show it
  bool jadeWon = false;    // the jade-won display starts
  bool operator==(const HandPrize&) const = default;
};

// Kind 7's text "x;prize;x;jade". Nullopt (the notice is ignored) for fewer than four fields or
// a prize or jade that is no number. A jade that is not 1 to 11 decimal digits counts as 0.
std::optional<HandPrize> ReadHandPrize(const std::string& text);

// Kind 6: the part after a pair of "XX" markers, or the whole text without such a pair.
std::string MarqueePart(const std::string& text);

struct PrizeNoticeAction {
  enum class Kind {
    kIgnore,
    kPrizePool,  // amount
    kSysLine,    // text to the system messages
    kMarquee,    // text to the marquee (in colour, 0: its default) and the system messages
    kHandPrize,  // hand
    kWealth,     // text as the wealth caption
  };
  Kind kind = Kind::kIgnore;
  std::string text;
  double amount = 0;
  uint32_t colour = 0;  // &H00BBGGRR
  HandPrize hand;
  bool operator==(const PrizeNoticeAction&) const = default;
};

PrizeNoticeAction DecidePrizeNotice(const PrizeNotice& notice);

}  // namespace economy
