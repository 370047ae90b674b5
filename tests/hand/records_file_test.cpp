// The hand records file: a board as its section's keys, and keys (written and read back through
// the INI file) as a board, damaged files included.
#include "hand/records_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "uikit/ini.h"

namespace hand {
namespace {

// The board holds the awkward values on purpose: an empty picture index, an empty row, a row with
// blanks around it, lists without rows, and colours at both 0 and 255.
BoardCopy SmallBoard() {
  BoardCopy b;
  b.name = {"玩家", "东", "北", "西"};
  b.picIndex = {"3", "", "19", "0"};
  b.lists[0] = {"房间底金：100金币", "", "  头游  "};
  b.lists[5] = {"最终分：- 300金币"};
  b.colour = {128, 0, 255, 0};
  return b;
}

// LUODUI_TEST_TMP, when set, replaces the system's temporary directory. A file left by an earlier
// run is removed, because old sections in it would mix with what the test writes.
std::string TempFile(const char* name) {
  const char* root = std::getenv("LUODUI_TEST_TMP");
  std::filesystem::path dir = root ? root : std::filesystem::temp_directory_path() / "luodui";
  std::filesystem::create_directories(dir);
  std::filesystem::remove(dir / name);
  return (dir / name).string();
}

TEST(HandRecordsFile, KeysInTheOrderTheyAreWritten) {
  const IniKeys keys = HandRecordKeys(SmallBoard());
  // 13 keys reach just into the second list: 4 seats with 2 keys each make 8, then come the count
  // of list 0, its 3 rows and the count of list 1.
  const IniKeys head(keys.begin(), keys.begin() + 13);
  EXPECT_EQ(head, (IniKeys{{"name( 0 )", "玩家"},
                           {"PicIndex( 0 )", "3"},
                           {"name( 1 )", "东"},
                           {"PicIndex( 1 )", ""},
                           {"name( 2 )", "北"},
                           {"PicIndex( 2 )", "19"},
                           {"name( 3 )", "西"},
                           {"PicIndex( 3 )", "0"},
                           {"count( 0 )", "3"},
                           {"count( 0 )( 0 )", "房间底金：100金币"},
                           {"count( 0 )( 1 )", ""},
                           {"count( 0 )( 2 )", "  头游  "},
                           {"count( 1 )", "0"}}));
  // The four colours are written last, after all the lists, so the fourth key from the end is the
  // colour of seat 0.
  EXPECT_EQ(keys[keys.size() - 4],
            (std::pair<std::string, std::string>{"count( 0 ) ForeColor", "128"}));
  EXPECT_EQ(keys.back().first, "count( 3 ) ForeColor");
  EXPECT_EQ(HandRecordSection(12), "juNum:12");
}

TEST(HandRecordsFile, SavedAndLoadedThroughTheFile) {
  uikit::ClassIniFile file;
  file.INIFileName = TempFile("info.qx");
  BoardCopy first = SmallBoard();
  first.lists[2] = std::vector<std::string>(14, "多");
  ASSERT_TRUE(file.WriteIniKeys(HandRecordSection(3), HandRecordKeys(first)));
  // The second board goes into the same section with 9 rows where the first had 14. Loading must
  // give 9, with none of the five old rows showing through.
  BoardCopy second = SmallBoard();
  second.lists[2] = std::vector<std::string>(9, "少");
  ASSERT_TRUE(file.WriteIniKeys(HandRecordSection(3), HandRecordKeys(second)));
  // Another section with the first board's data makes sure that reading section 3 does not pick up
  // its neighbour.
  ASSERT_TRUE(file.WriteIniKeys(HandRecordSection(4), HandRecordKeys(first)));

  // The section was written as juNum:3, so this also shows that section names are found whatever
  // their case.
  const LoadedBoard b = ReadHandRecordKeys(file.GetIniSection("JUNUM:3"));
  EXPECT_EQ(b.name, second.name);
  EXPECT_EQ(b.avatar[0], 3);
  EXPECT_FALSE(b.avatar[1]);
  EXPECT_EQ(b.avatar[2], 19);
  EXPECT_EQ(b.listsRead, 8);
  // The second board's nine rows; an empty row comes back as a space, blanks around go.
  EXPECT_EQ(b.lists[2], std::vector<std::string>(9, "少"));
  EXPECT_EQ(b.lists[0], (std::vector<std::string>{"房间底金：100金币", " ", "头游"}));
  EXPECT_EQ(b.lists[5], second.lists[5]);
  EXPECT_EQ(b.colour[0], 128u);
  EXPECT_EQ(b.colour[2], 255u);
}

// Rows past what a load reads back are not saved: they only made each save slower.
TEST(HandRecordsFile, ALongListSavesWhatLoadsBack) {
  BoardCopy board = SmallBoard();
  // With the limit at 200 this adds 250 rows; the last one saved is number 199.
  for (int j = 0; j < kMaxBoardRows + 50; ++j) board.lists[1].push_back("r" + std::to_string(j));
  const IniKeys keys = HandRecordKeys(board);
  auto has = [&](const std::string& key) {
    return std::any_of(keys.begin(), keys.end(), [&](const auto& kv) { return kv.first == key; });
  };
  EXPECT_TRUE(has("count( 1 )( 199 )"));
  EXPECT_FALSE(has("count( 1 )( 200 )"));

  uikit::ClassIniFile file;
  file.INIFileName = TempFile("info.qx");
  ASSERT_TRUE(file.WriteIniKeys(HandRecordSection(1), keys));
  const LoadedBoard b = ReadHandRecordKeys(file.GetIniSection(HandRecordSection(1)));
  // The saved count is cut to the limit together with the rows, so it never promises rows that
  // were not written.
  EXPECT_EQ(file.GetIniKey(HandRecordSection(1), "count( 1 )"), "200");
  EXPECT_EQ(b.lists[1], std::vector<std::string>(board.lists[1].begin(),
                                                 board.lists[1].begin() + kMaxBoardRows));
}

TEST(HandRecordsFile, DamagedSectionsLoadSafely) {
  auto keysWith = [](const std::string& key, const std::string& value) {
    IniKeys keys = HandRecordKeys(SmallBoard());
    for (auto& [k, v] : keys) {
      if (k == key) v = value;
    }
    if (value == "<none>") {
      std::erase_if(keys, [&](const auto& kv) { return kv.first == key; });
    }
    return keys;
  };
  // Lists are read in order, and one without a usable count ends the reading: with count( 5 )
  // gone, lists 0 to 4 are loaded, 5 in all, and the colours after them are not reached. A count
  // that is a number is cut to the range 0 to kMaxBoardRows and loses its fraction, so 2.4 gives 2
  // rows.
  struct Case {
    const char* key;
    const char* value;
    int listsRead;
    size_t rowsOf0;
    bool colours;
  };
  const Case cases[] = {
      {"count( 5 )", "<none>", 5, 3, false},  // lists 5..7 and the colours stay
      {"count( 5 )", "五", 5, 3, false},      // not a number reads as missing
      {"count( 0 )", "99999999", 8, kMaxBoardRows, true},
      {"count( 0 )", "-4", 8, 0, true},
      {"count( 0 )", "2.4", 8, 2, true},
      {"count( 0 )", "1e300", 8, kMaxBoardRows, true},
  };
  for (const Case& c : cases) {
    const LoadedBoard b = ReadHandRecordKeys(keysWith(c.key, c.value));
    EXPECT_EQ(b.listsRead, c.listsRead) << c.key << "=" << c.value;
    // With a count of 99999999 the list has kMaxBoardRows rows although just three row keys exist,
    // so a missing row still takes its place.
    EXPECT_EQ(b.lists[0].size(), c.rowsOf0) << c.key << "=" << c.value;
    EXPECT_EQ(b.colour[0].has_value(), c.colours) << c.key << "=" << c.value;
  }
  const LoadedBoard missing = ReadHandRecordKeys({});
  EXPECT_EQ(missing.listsRead, 0);
  EXPECT_EQ(missing.name[0], "");

  // 19 is accepted in the round trip above and 20 is refused here, so the range ends at 19. 3.5e9
  // is beyond a 32-bit int and has to be refused before any conversion to one.
  for (const char* bad : {"20", "-1", "x", "3.5e9", ""}) {
    EXPECT_FALSE(ReadHandRecordKeys(keysWith("PicIndex( 0 )", bad)).avatar[0]) << bad;
  }
  EXPECT_FALSE(ReadHandRecordKeys(keysWith("count( 0 ) ForeColor", "red")).colour[0]);
  // 16777216 is 0x1000000, one more than the largest 24-bit colour.
  EXPECT_FALSE(ReadHandRecordKeys(keysWith("count( 0 ) ForeColor", "16777216")).colour[0]);
  // Key names match without regard to case.
  EXPECT_EQ(ReadHandRecordKeys({{"NAME( 0 )", "甲"}}).name[0], "甲");
}

}  // namespace
}  // namespace hand
