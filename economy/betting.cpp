#include "economy/betting.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>

#include "uikit/file_bytes.h"
#include "uikit/ini.h"
#include "uikit/number_text.h"
#include "uikit/text_utils.h"

namespace economy {
namespace {

constexpr const char* kUserSection = "user";
constexpr int32_t kMaxEntries = 32767;

using uikit::NumberText;

// A number of the file, rounded and held to lo..hi.
int32_t Bounded(std::string_view text, int32_t lo, int32_t hi) {
  const double v = uikit::LeadingNumber(text).value_or(0);
  return static_cast<int32_t>(std::nearbyint(std::clamp<double>(v, lo, hi)));
}

// Key names match without regard to case; prefix is lower case.
bool StartsWithName(std::string_view key, std::string_view prefix) {
  if (key.size() < prefix.size()) return false;
  for (size_t c = 0; c < prefix.size(); ++c) {
    if (std::tolower(static_cast<unsigned char>(key[c])) != prefix[c]) return false;
  }
  return true;
}

// The index of a key named prefix + i (i decimal, 1.., no leading zero); 0 for any other key.
int32_t KeyIndex(std::string_view key, std::string_view prefix) {
  if (key.size() <= prefix.size() || key.size() > prefix.size() + 5) return 0;
  if (!StartsWithName(key, prefix)) return 0;
  const std::string_view digits = key.substr(prefix.size());
  if (digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return 0;
  }
  const int32_t i = std::stoi(std::string(digits));
  return i <= kMaxEntries ? i : 0;
}

// The "user" section, read once: the count, and each entry's account and bet by index.
struct SavedBets {
  int32_t num = 0;
  std::map<int32_t, std::string> names;  // in index order
  std::map<int32_t, std::string> chips;
  int32_t lastIndex = 0;  // the highest index any username or chip key uses, whatever num says
};

SavedBets ReadSavedBets(const std::string& iniPath) {
  uikit::ClassIniFile ini;
  ini.INIFileName = iniPath;
  SavedBets out;
  bool numSeen = false;
  for (const auto& [key, value] : ini.GetIniSection(kUserSection)) {
    if (!numSeen && key.size() == 3 && StartsWithName(key, "num")) {
      out.num = Bounded(value, 0, kMaxEntries);
      numSeen = true;
    } else if (const int32_t i = KeyIndex(key, "username")) {
      out.names.emplace(i, value);  // the first line of a key counts, as for one key
      out.lastIndex = std::max(out.lastIndex, i);
    } else if (const int32_t j = KeyIndex(key, "chip")) {
      out.chips.emplace(j, value);
      out.lastIndex = std::max(out.lastIndex, j);
    }
  }
  return out;
}

// An account as the file holds it: the form a written name reads back in (trimmed), so that
// the load and the save look for the name the save wrote.
std::string EntryName(const std::string& account) { return uikit::IniValueAsRead(account); }

// The first entry 1..last holding the account; 0 when none. Gaps are skipped.
int32_t FindEntry(const SavedBets& bets, const std::string& account, int32_t last) {
  const std::string name = EntryName(account);
  for (const auto& [i, entry] : bets.names) {
    if (i > last) break;
    if (entry == name) return i;
  }
  return 0;
}

// The lowest index no username or chip key uses; 0 when all 1..kMaxEntries are taken.
int32_t FreeIndex(const SavedBets& bets) {
  for (int32_t i = 1; i <= kMaxEntries; ++i) {
    if (!bets.names.contains(i) && !bets.chips.contains(i)) return i;
  }
  return 0;
}

// The file as it is read and written: one past the size bound is set aside first.
SavedBets OpenSavedBets(const std::string& iniPath) {
  uikit::SetAsideOversizedFile(iniPath);
  return ReadSavedBets(iniPath);
}

}  // namespace

double RoomKind(double roomCode) { return std::fmod(std::nearbyint(roomCode / 65536.0), 256.0); }

int32_t GetMaxBet(const std::vector<tournament::NameNum>& roomChip, double roomCode) {
  const double kind = RoomKind(roomCode);
  int32_t max = 0;
  if (kind == 0 || roomChip.empty()) max = kDefaultMaxBet;
  for (const tournament::NameNum& row : roomChip) {
    if (uikit::LeadingNumber(row.name).value_or(0) == kind) {
      max = row.num;
      break;
    }
  }
  if (max < 1) {
    for (const tournament::NameNum& row : roomChip) {
      if (row.name == "other") {
        max = row.num;
        break;
      }
    }
  }
  return max;
}

int32_t PurchaseLimit(double money, int32_t price) {
  if (price <= 0) return 1;
  const double limit = money > price ? std::nearbyint(money / price) : 1;
  if (limit > kMaxOrder) return kMaxOrder;
  return limit <= 0 ? 1 : static_cast<int32_t>(limit);
}

double BoxValue(std::string_view text) { return uikit::LeadingNumber(text).value_or(0); }

double WholeValue(std::string_view text) { return std::trunc(BoxValue(text)); }

BetBoxResult CheckBetText(std::string_view text, int32_t owned, int32_t maxBet) {
  std::string t(text);
  if (!t.empty() && !uikit::IsNumeric(t)) t = NumberText(BoxValue(t));
  if (!t.empty()) t = NumberText(WholeValue(t));
  double v = BoxValue(t);
  if (v < 0) {
    t = "1";
    v = 1;
  }
  if (v > maxBet) {
    t = NumberText(maxBet);
    v = maxBet;
  }
  // An empty box counts as 0, so with nothing owned it too becomes "0".
  if (v >= owned) return {NumberText(owned), true};
  return {t, false};
}

std::string CheckQuantityText(std::string_view text, bool inHand, int32_t ordered, int32_t limit) {
  double v = WholeValue(uikit::IsNumeric(text) ? text : NumberText(BoxValue(text)));
  if (inHand) {
    if (v + ordered <= 0) v = 1;
    if (v + ordered > limit) v = std::max<double>(limit - ordered, 0);
  } else {
    if (v <= 0) v = 1;
    if (v > limit) v = limit;
  }
  return NumberText(v);
}

std::string QuantityPlus100(std::string_view text, bool inHand, int32_t ordered, int32_t limit) {
  const double n = std::floor(std::trunc(BoxValue(text) + 100) / 100) * 100;
  return CheckQuantityText(NumberText(n), inHand, ordered, limit);
}

std::string QuantityMinus100(std::string_view text) {
  const double v = BoxValue(text);
  if (v < 100) return std::string(text);
  return v - 100 <= 0 ? "1" : NumberText(v - 100);
}

PurchaseResult DecidePurchase(double money, int32_t price, bool inHand, int32_t ordered,
                              double quantity) {
  PurchaseResult out;
  if (money < price) {
    out.refused = true;
    return out;
  }
  const int32_t limit = PurchaseLimit(money, price);
  double n = std::trunc(quantity);
  if (!inHand) {
    n = std::clamp<double>(n, 1, limit);
    out.sendNow = static_cast<int32_t>(n);
  } else {
    // Nothing below 0 joins the order: it would shrink what the player was told he ordered.
    n = std::max<double>(n, 0);
    if (ordered + n > limit) n = std::max(limit - ordered, 0);
    if (n <= 0 && ordered == 0) n = 1;
    const double total = ordered + n;
    if (n > 0 && total >= 1 && total <= limit && total <= kMaxOrder) {
      out.addToOrder = static_cast<int32_t>(n);
    }
  }
  out.boxText = NumberText(n);
  return out;
}

int16_t LoadSavedChip(const std::string& iniPath, const std::string& account) {
  const SavedBets bets = OpenSavedBets(iniPath);
  const int32_t i = FindEntry(bets, account, bets.num);
  if (i == 0) return kDefaultBet;
  const auto chip = bets.chips.find(i);
  if (chip == bets.chips.end()) return kDefaultBet;
  return static_cast<int16_t>(Bounded(chip->second, kDefaultBet, kMaxEntries));
}

void SaveChip(const std::string& iniPath, const std::string& account, int16_t bet) {
  const SavedBets bets = OpenSavedBets(iniPath);
  uikit::ClassIniFile ini;
  ini.INIFileName = iniPath;
  // The bet goes where the next load looks: the account's first entry in the file, with the
  // count raised to cover it when a hand-edited or half-written count left it out.
  if (const int32_t i = FindEntry(bets, account, bets.lastIndex)) {
    std::vector<std::pair<std::string, std::string>> keys;
    if (i > bets.num) keys.emplace_back("num", std::to_string(i));
    keys.emplace_back("chip" + std::to_string(i), std::to_string(bet));
    ini.WriteIniKeys(kUserSection, keys);
    return;
  }
  // A new entry takes the lowest index no other entry uses, so that nobody's bet is overwritten,
  // and the count is raised to cover every entry, also those a hand-edited count left out.
  const int32_t i = FreeIndex(bets);
  if (i == 0) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(iniPath).parent_path(), ec);
  std::vector<std::pair<std::string, std::string>> keys;
  if (const int32_t count = std::max(i, bets.lastIndex); count > bets.num) {
    keys.emplace_back("num", std::to_string(count));
  }
  const std::string n = std::to_string(i);
  keys.emplace_back("username" + n, EntryName(account));
  keys.emplace_back("chip" + n, std::to_string(bet));
  ini.WriteIniKeys(kUserSection, keys);
}

}  // namespace economy
