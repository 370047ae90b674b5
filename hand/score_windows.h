#pragma once
// The score board (Score, "战绩板": one hand's result, a column per relative seat) and the hand
// history (Hero, "英雄榜": a row per hand with each seat's change, and the totals). Both are
// borderless, dragged with the left button, closed with their corner button, and only ever
// shown and hidden. The history keeps its five lists in step on clicks, and a double click
// opens the board of that hand from the hand records file. Each window is built at its first
// use, not at start-up, where neither shows.
#include <array>
#include <memory>
#include <string>

#include "dispatch/state.h"
#include "hand/records_file.h"
#include "hand/state.h"
#include "platform/forms.h"
#include "table/main_form.h"
#include "uikit/pic_ids.h"

namespace hand {

class ScoreForm : public platform::Form {
 public:
  explicit ScoreForm(platform::Clock& clock);
  platform::ControlArray<platform::Image> Tou;      // avatars, the index as text in Tag
  platform::ControlArray<platform::Label> ID;       // account names
  platform::ControlArray<platform::ListBox> State;  // s upper, s + 4 lower list of seat s
  platform::ControlArray<platform::Image> Image1;   // close button: 0 normal, 1 hover
};

class HeroForm : public platform::Form {
 public:
  explicit HeroForm(platform::Clock& clock);
  platform::ListBox Num;                             // hand numbers
  platform::ControlArray<platform::ListBox> Grade;   // by seat: each hand's change
  platform::ControlArray<platform::Label> sunScore;  // by seat: the totals
  platform::ControlArray<platform::Image> Tou;
  platform::ControlArray<platform::Label> ID;
  platform::ControlArray<platform::Image> Image1;
};

struct ScoreWindowsContext {
  platform::Clock& clock;
  const uikit::PicIds& picIds;
  const dispatch::State& dispatch;  // seatAvatar
  const hand::State& hand;          // handNo
  table::MainForm& mainForm;        // owner of the board, which it is centred over
  std::string recordsPath;          // the hand records file
};

class ScoreWindows {
 public:
  explicit ScoreWindows(ScoreWindowsContext ctx);
  ScoreWindows(const ScoreWindows&) = delete;
  ScoreWindows& operator=(const ScoreWindows&) = delete;

  // The board as it stands into section juNum:<hand> of the hand records file, in one write.
  void SaveHandRecord(int16_t hand);
  // The board from that section. Only the hands of this session (1..handNo) are read; others
  // leave the board as it is.
  void LoadHandRecord(int16_t hand);

  // The board centred over the main window (30 pixels lower on the full-size table).
  void CentreScore();
  // Shown modeless, owned by the main window.
  void ShowScore();

  // A hand's row of the history: each seat's change (grade) and total, and the hand number.
  void AddHistoryRow(int16_t hand, const std::array<std::string, 4>& grade,
                     const std::array<std::string, 4>& total);
  // The board's heads from seatAvatar: each seat's name, and its avatar when the index is one.
  void ShowBoardHeads();

  // A seated player's name and avatar on both windows.
  void ShowSeatPlayer(int seat, const std::string& name, int avatar);
  void ClearHeroSeat(int seat);
  // The history's four totals emptied.
  void ClearHistoryTotals();
  // A seat's head on the board emptied: no avatar, no name.
  void ClearScoreSeat(int seat);
  // The client reset: a seat's column of both windows emptied, both windows hidden.
  void ClearSeat(int seat);
  // Both windows hidden (one never built is not shown).
  void HideWindows();

  // An avatar (0..19) into a picture; other numbers leave it as it is.
  void LoadAvatar(platform::Image& picture, int avatar);

  // The windows, built at their first use.
  ScoreForm& Score();
  HeroForm& Hero();
  bool ScoreLoaded() const { return score_ != nullptr; }
  bool HeroLoaded() const { return hero_ != nullptr; }

 private:
  void WireClose(platform::Form& form, platform::ControlArray<platform::Image>& close);
  void WireHistory(HeroForm& hero);
  void FollowNum();
  void FollowGrade(int k);
  void OpenHand(int row);

  ScoreWindowsContext ctx_;
  std::unique_ptr<ScoreForm> score_;
  std::unique_ptr<HeroForm> hero_;
};

}  // namespace hand
