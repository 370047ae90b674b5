#pragma once
// Which message the exit dialog shows when the table opens it (Esc or the exit button).
namespace table {

struct ExitPictureInputs {
  bool watchMode = false;
  bool freeLeave = false;
  int seated = 0;  // seats 0..3 whose name is not empty
  bool inGame = false;
  bool passedA = false;
};

// 1 the plain question (Pic1); 2 leaving before level A costs points (Pic2); 0 neither, so the
// dialog's own in-hand warning shows.
int ChooseExitPicture(const ExitPictureInputs& in);

// frmExit's load shows its in-hand picture (Pic2) only during a hand, and never in watch mode.
inline bool ShowsInHandPicture(bool inGame, bool watchMode) { return inGame && !watchMode; }

}  // namespace table
