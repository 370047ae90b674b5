/*
 * Decides what the seat records change, from decoded fields and the state passed in, without
 * touching a window. Results come back as values or small structs for the caller to apply. Only
 * TakeWealthMultiple and ClearDetail also write through their reference parameters.
 */
#include "dispatch/seat_rules.h"

#include "cards/seat_hands.h"
#include "uikit/number_text.h"

namespace dispatch {
namespace {

constexpr int kAvatarsPerGroup = 10;
constexpr double kMiddleTier = 20000;
constexpr double kTopTier = 60000;
constexpr int kWealthShownFrom = 2;

bool IsSeatBit(int bit) { return bit == 1 || bit == 2 || bit == 4 || bit == 8; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Red sits in the low byte: Rgb(2, 101, 237) is 0x00ED6502.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

}  // namespace

std::optional<InfoSeat> SeatOfPlayerInfo(const PlayerInfo& info, uint8_t ownSeat) {
  const uint8_t receiver = info.receiverSeat & 15;
  const uint8_t described = info.describedSeat & 15;
  if (ownSeat == 0) {
    if (!IsSeatBit(receiver) || !IsSeatBit(described)) return std::nullopt;
    ownSeat = receiver;
  }
  // A known own seat goes back unchanged; byte 6 counts only while it is 0.
  return InfoSeat{ownSeat, cards::RelativeSeat(described, ownSeat)};
}

int AvatarIndex(const std::string& code) {
  int number = 0;
  if (code.size() == 2 && IsDigit(code[1])) {
    number = code[1] - '0';
  } else if (code.size() == 3 && IsDigit(code[1]) && IsDigit(code[2])) {
    number = (code[1] - '0') * 10 + (code[2] - '0');
  }
  // "w10" is number 10, index 9, then 19 for its group; "m11" is out of range and gives 0.
  const int index = number >= 1 && number <= kAvatarsPerGroup ? number - 1 : 0;
  return !code.empty() && code[0] == 'w' ? index + kAvatarsPerGroup : index;
}

int GoldTier(double gold) {
  if (gold >= kTopTier) return 2;
  return gold >= kMiddleTier ? 1 : 0;
}

std::optional<uint32_t> NameColour(int16_t vip) {
  static constexpr uint32_t kColours[] = {Rgb(128, 255, 255), Rgb(112, 245, 137), Rgb(2, 101, 237),
                                          Rgb(255, 255, 0),   Rgb(235, 36, 36),   Rgb(181, 46, 238),
                                          Rgb(255, 132, 0)};
  if (vip < 0 || vip > 6) return std::nullopt;
  return kColours[vip];
}

WealthDisplay ShowWealth(const cards::State& cards) {
  const int32_t least = cards::GetMinWealth(cards);
  return {uikit::NumberText(least), least >= kWealthShownFrom};
}

std::optional<WealthDisplay> TakeWealthMultiple(const PlayerInfo& info, int seat,
                                                int32_t& isWealthMutiple, cards::State& cards) {
  if (info.receiverSeat > 16) return std::nullopt;
  isWealthMutiple = info.wealthMultiple;
  if (isWealthMutiple == 0) return WealthDisplay{};
  // Stored before ShowWealth, so that the minimum counts this seat's new multiple.
  cards.seatWealth[seat] = isWealthMutiple;
  return ShowWealth(cards);
}

LeftOutcome DecidePlayerLeft(const PlayerLeft& left, const cards::State& cards, bool g_bTimeLimit,
                             bool watchMode, bool hiddenPlay) {
  LeftOutcome out;
  // An empty name names nobody: not the empty seats, not the own seat after a reset.
  if (!left.name.empty()) {
    out.ownAccount = left.name == cards.custom[0].name;
    // Starts at 1, so cleared[0] stays false; ownAccount reports the own seat.
    for (int p = 1; p < cards::kSeatCount; ++p) out.cleared[p] = left.name == cards.custom[p].name;
  }
  out.timeLimitEnded = g_bTimeLimit;
  // Hidden play wins over tenSeconds and gives 1 second. Watch mode starts no countdown, yet
  // timeLimitEnded is still set.
  if (g_bTimeLimit && !watchMode) out.countdownSecs = hiddenPlay ? 1 : left.tenSeconds ? 10 : 12;
  return out;
}

// Moves the three kept fields into a fresh detail and replaces the whole, so a field added to
// PlayerDetail is reset unless it is moved here.
void ClearDetail(PlayerDetail& detail) {
  PlayerDetail cleared;
  cleared.uid = std::move(detail.uid);
  cleared.nameTag = std::move(detail.nameTag);
  cleared.dialectCode = std::move(detail.dialectCode);
  detail = std::move(cleared);
}

}  // namespace dispatch
