#pragma once
// What the tournament's decisions hand to the windows to show: a page of the session list, a
// page of a ranking, the own rank labels and the tournament bar. Plain values; texts are UTF-8.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tournament {

// One row of the session list.
struct ListRow {
  bool shown = false;  // the row holds an entry (its background is shown)
  int16_t entry = 0;   // display index of a current-session entry, 0: none
  int32_t MId = 0;     // match type id of a current-session entry
  std::string name;    // "摞对" & match name
  std::string start;   // "今天" & start text
  std::string left;    // countdown text, empty when none
  std::string num;     // sign-up count text, empty when none
  bool operator==(const ListRow&) const = default;
};

// The overlay laid over a row that shows a finished session.
struct LastSessionOverlay {
  int row = 0;
  int16_t entry = 0;  // display index
  int32_t MId = 0;
  std::array<std::string, 7> labels;  // name, start, state, own place, own prize, champion, prize
  bool operator==(const LastSessionOverlay&) const = default;
};

// A drawn page of the session list; page 0 when the list is empty.
struct ListPage {
  int16_t page = 0;
  int16_t pages = 0;
  std::array<ListRow, 5> rows;
  std::optional<LastSessionOverlay> overlay;
  bool arrows = false;           // more than one page: both arrows and the page text shown
  std::string pageText = "1/1";  // page "/" pages
  bool operator==(const ListPage&) const = default;
};

// One row of a ranking page.
struct SortRow {
  int32_t rank = 0;
  std::string name;
  int32_t num = 0;
  uint32_t colour = 0;  // 0x00BBGGRR
  bool operator==(const SortRow&) const = default;
};

// A page of a ranking, ten rows at most; no rows when the ranking is empty.
struct SortPage {
  int16_t page = 0;
  int16_t pages = 0;
  std::string pageText;
  int32_t startRank = 1;
  std::vector<SortRow> rows;
  bool more = false;  // more than one page
  bool operator==(const SortPage&) const = default;
};

// The own place, score and gap to the leader on the ranking panel.
struct OwnRankLabels {
  std::string place;  // "3/120" or "无排名"
  std::string score;
  std::string gap;
  bool operator==(const OwnRankLabels&) const = default;
};

// The ranking panel's labels as its button opens it.
struct SortPanelHead {
  std::string gap;    // gap to the leader
  std::string rules;  // "比赛规则：" & the rules text
  std::string start;  // start of the session shown
  bool operator==(const SortPanelHead&) const = default;
};

// The tournament bar on the table while the player is signed up.
struct MatchBarText {
  bool clockShown = false;  // the tournament clock label; hidden and emptied when false
  std::string remaining;    // lbl_matchinfo(0)
  std::string count;        // lbl_matchinfo(1)
  bool operator==(const MatchBarText&) const = default;
};

}  // namespace tournament
