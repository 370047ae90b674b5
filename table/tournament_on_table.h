#pragma once
// What the table window's own handlers do to the tournament's buttons and panels on the table
// surface; the tournament implements it.
namespace table {

class TournamentOnTable {
 public:
  virtual ~TournamentOnTable() = default;
  // The table surface's mouse move: the tournament's buttons back to their normal pictures.
  virtual void ResetHover() = 0;
  // Esc on the table: the tournament and ranking panels hidden.
  virtual void HidePanels() = 0;
};

}  // namespace table
