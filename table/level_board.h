#pragma once
// The level board imgBeishu beside the table: the level played this hand, our side's and the
// opponents', each in green for our side and red for theirs.
#include <array>
#include <optional>
#include <string>

namespace table {

class MainForm;

class LevelBoard {
 public:
  explicit LevelBoard(MainForm& form) : f_(form) {}

  // The board with the levels of this hand, our side and the opponents (a level without a
  // caption keeps the one it has); this hand's in green when it is our side's.
  void Show(const std::array<std::optional<std::string>, 3>& captions, bool oursThisHand);
  // Board and levels hidden, the levels placed in their rows on the board.
  void Reset();
  void HideHandLevel();
  void Hide();

 private:
  MainForm& f_;
};

}  // namespace table
