#pragma once
// The hand records file info.qx in plain C++: a score board as the keys of its section
// "juNum:<hand>", and a section's keys back into a board.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hand {

using IniKeys = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kHandRecordsFile = "info.qx";
constexpr int kMaxBoardRows = 200;  // a list is saved and loaded up to this many rows
constexpr int kAvatarCount = 20;
constexpr uint32_t kMaxColour = 0xFFFFFF;  // a list's text colour, &HBBGGRR

// A score board: the name and avatar of each seat, the eight lists (s the upper, s + 4 the
// lower list of seat s) and the text colours of the four upper lists.
struct BoardCopy {
  std::array<std::string, 4> name;
  std::array<std::string, 4> picIndex;  // the avatar number as text, may be empty
  std::array<std::vector<std::string>, 8> lists;
  std::array<uint32_t, 4> colour{};
};

std::string HandRecordSection(int16_t hand);
// The section's keys in the order they are written; a list keeps its first kMaxBoardRows rows.
IniKeys HandRecordKeys(const BoardCopy& board);

// A board read back from a section.
struct LoadedBoard {
  std::array<std::string, 4> name;           // empty for a missing key
  std::array<std::optional<int>, 4> avatar;  // only a number 0..19
  // Lists 0..listsRead - 1 were read; a missing count, or one that is not a number, stops the
  // read there. Empty rows read as one space.
  int listsRead = 0;
  std::array<std::vector<std::string>, 8> lists;
  std::array<std::optional<uint32_t>, 4> colour;  // read only when all eight lists were
};
LoadedBoard ReadHandRecordKeys(const IniKeys& section);

// An avatar number 0..19 from its text; nothing for any other text.
std::optional<int> AvatarIndex(std::string_view picIndex);

}  // namespace hand
