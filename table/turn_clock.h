#pragma once
// The turn clock: its face Shape2, its number imgNum, the arrow imgDirection at the seat whose
// turn it is, and Timer1, whose one tick loads the clock's animation into Time_Img.
#include <cstdint>

#include "table/main_form.h"

namespace table {

class TurnClock {
 public:
  static constexpr int kNoSeat = -1;

  explicit TurnClock(MainForm& form) : f_(form) {}

  // Face and number in front showing secs, and the arrow at a relative seat 0..3 (moved there
  // and re-pictured when moveArrow); at kNoSeat (the tribute countdown) the arrow is hidden.
  void ShowAt(int seat, int16_t secs, bool moveArrow);
  // The number's picture for secs; a number with no digit picture leaves the picture.
  void Step(int16_t secs);
  // Face and number to the front, shown.
  void Reveal();
  void Hide();
  // Timer1 on, unless it already is: its tick loads the animation.
  void ArmAnimationLoad();
  void DisarmAnimationLoad();

 private:
  MainForm& f_;
};

}  // namespace table
