/*
 * Maps a score board to named text values and back. HandRecordKeys writes names and avatars, then
 * each list as a count followed by its rows, then the colours; ReadHandRecordKeys looks the same
 * names up again and copes with missing or bad values. Both build the names with the helpers
 * below, so a changed helper no longer matches sections already stored.
 */
#include "hand/records_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "uikit/text_utils.h"

namespace hand {
namespace {

std::string Name(int i) { return "name( " + std::to_string(i) + " )"; }
std::string PicIndex(int i) { return "PicIndex( " + std::to_string(i) + " )"; }
std::string Count(int k) { return "count( " + std::to_string(k) + " )"; }
// Row 0 of list 2 is "count( 2 )( 0 )"; the spaces belong to the name.
std::string Row(int k, int j) { return Count(k) + "( " + std::to_string(j) + " )"; }
std::string ForeColor(int i) { return Count(i) + " ForeColor"; }

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for most negative values, which bytes of non-ASCII text can be as plain
  // char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string HandRecordSection(int16_t hand) { return "juNum:" + std::to_string(hand); }

IniKeys HandRecordKeys(const BoardCopy& board) {
  IniKeys keys;
  for (int i = 0; i < 4; ++i) {
    keys.emplace_back(Name(i), board.name[i]);
    keys.emplace_back(PicIndex(i), board.picIndex[i]);
  }
  for (int k = 0; k < 8; ++k) {
    const std::vector<std::string>& rows = board.lists[k];
    // The stored count is the capped one, so it equals the number of row keys that follow.
    const int n = static_cast<int>(std::min<size_t>(rows.size(), kMaxBoardRows));
    keys.emplace_back(Count(k), std::to_string(n));
    for (int j = 0; j < n; ++j) keys.emplace_back(Row(k, j), rows[static_cast<size_t>(j)]);
  }
  for (int i = 0; i < 4; ++i) keys.emplace_back(ForeColor(i), std::to_string(board.colour[i]));
  return keys;
}

LoadedBoard ReadHandRecordKeys(const IniKeys& section) {
  // Names match without regard to case; the first of a name counts, as for a single key.
  std::unordered_map<std::string, std::string> values;
  for (const auto& [key, value] : section) values.emplace(Lower(key), value);
  auto get = [&](const std::string& key) {
    auto it = values.find(Lower(key));
    return it == values.end() ? std::string() : it->second;
  };

  LoadedBoard b;
  for (int i = 0; i < 4; ++i) {
    b.name[i] = get(Name(i));
    b.avatar[i] = AvatarIndex(get(PicIndex(i)));
  }
  for (int k = 0; k < 8; ++k) {
    const std::string count = get(Count(k));
    const auto v = uikit::IsNumeric(count) ? uikit::LeadingNumber(count) : std::nullopt;
    if (!v) return b;
    // Limited while still a double, so a huge number cannot overflow the int: -3 becomes 0 and
    // 5000 becomes 200.
    const int n = static_cast<int>(std::clamp<double>(std::nearbyint(*v), 0, kMaxBoardRows));
    std::vector<std::string>& rows = b.lists[k];
    for (int j = 0; j < n; ++j) {
      std::string row = get(Row(k, j));
      // A missing row gives a space as well, so later rows keep their positions.
      rows.push_back(row.empty() ? " " : std::move(row));
    }
    b.listsRead = k + 1;
  }
  for (int i = 0; i < 4; ++i) {
    const auto c = uikit::WholeNumber<int64_t>(get(ForeColor(i)));
    if (c && *c >= 0 && *c <= kMaxColour) b.colour[i] = static_cast<uint32_t>(*c);
  }
  return b;
}

std::optional<int> AvatarIndex(std::string_view picIndex) {
  const auto v = uikit::WholeNumber<int>(picIndex);
  if (!v || *v < 0 || *v >= kAvatarCount) return std::nullopt;
  return v;
}

}  // namespace hand
