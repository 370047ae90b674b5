#pragma once
// The rules behind the bet bar and the purchase panel: the room's highest bet, the money that
// purchases may use, the purchase limit, the bet saved per account in userinfo.ini, and the
// normalising of the bet box and the quantity box.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/state.h"
#include "tournament/state.h"

namespace economy {

constexpr int32_t kDefaultMaxBet = 99;  // room kind 0, or no room-chip table
constexpr int32_t kMaxOrder = 1000;     // per order, and per hand during a hand
constexpr int16_t kDefaultBet = 1;

// The room kind of a room code: code / 65,536 rounded (a half to the even neighbour), then the
// remainder by 256 (negative for a negative code).
double RoomKind(double roomCode);

// The highest bet per hand in a room, from the room-chip table (rows "kind" -> num, and "other").
int32_t GetMaxBet(const std::vector<tournament::NameNum>& roomChip, double roomCode);

// Gold less the room's base stake; may be negative.
inline double MoneyAvailable(double gold, double roombase) { return gold - roombase; }

// The most cigarettes one order may hold: money / price rounded (halves to even) when the
// money is above the price, else 1; then 1..1000. A price of 0 or less gives 1.
int32_t PurchaseLimit(double money, int32_t price);

// The value of a box's text: its leading number, 0 when there is none; and its whole part.
double BoxValue(std::string_view text);
double WholeValue(std::string_view text);

// The bet box check: the text the box settles on, and whether the bet reached the cigarettes
// owned (the purchase panel opens then, when cigarettes have a price).
struct BetBoxResult {
  std::string text;
  bool reachedOwned = false;
};
BetBoxResult CheckBetText(std::string_view text, int32_t owned, int32_t maxBet);

// The quantity box check: the text the box settles on. During a hand the box is bounded so that
// the hand's order stays within the limit.
std::string CheckQuantityText(std::string_view text, bool inHand, int32_t ordered, int32_t limit);
// The +100 button: the next multiple of 100 above the value, bounded as the box check bounds it.
std::string QuantityPlus100(std::string_view text, bool inHand, int32_t ordered, int32_t limit);
// The -100 button: 100 less when the value is at least 100, never below 1.
std::string QuantityMinus100(std::string_view text);

// A purchase of n cigarettes with the buy button.
struct PurchaseResult {
  bool refused = false;     // not enough money for one cigarette
  std::string boxText;      // the quantity box afterwards
  int32_t sendNow = 0;      // outside a hand: the quantity to send at once (0: nothing)
  int32_t addToOrder = 0;   // during a hand: what joins the hand's order (0: nothing)
};
PurchaseResult DecidePurchase(double money, int32_t price, bool inHand, int32_t ordered,
                              double quantity);

// The bet saved per account in userinfo.ini, section "user": num, username<i>, chip<i>.
// A missing file or entry, or a bet of 0 or less, reads as 1; a saved bet is 1 to 32,767.
// Accounts compare in the form the file gives a name back (trimmed). A file past
// uikit::kMaxDataFileBytes is set aside first, as the hand records are.
int16_t LoadSavedChip(const std::string& iniPath, const std::string& account);
// Overwrites the account's first entry in the file, raising num to cover it, or adds one at the
// lowest free index (none when all 32,767 are taken); all keys in one write, so the next load
// returns this bet. Creates the file and its folder as needed.
void SaveChip(const std::string& iniPath, const std::string& account, int16_t bet);

}  // namespace economy
