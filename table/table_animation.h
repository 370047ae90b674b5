#pragma once
// The 3-2-1 countdown before a hand: the digits Picture_ani(0..2), stepped by Timer_ani (whose
// tag holds the step shown) while the table's aniPlaying is set.
namespace table {

class MainForm;
struct State;

class TableAnimation {
 public:
  explicit TableAnimation(MainForm& form);

  // The 3 in front, aniPlaying set, the timer stepping every 1.5 s from the first step.
  void Start();
  // Timer off, digits hidden, aniPlaying cleared.
  void Stop();
  // The timer's step back to the first.
  void Rewind();
  // Timer_ani's tick: the next digit in front, or the countdown's end after the 1.
  void Step();

 private:
  MainForm& f_;
  State& t_;
};

}  // namespace table
