#pragma once
// The big plays on the table: the animation a bomb or a straight flush plays over the seat that
// played it, and the straight-flush button beside the own hand.
#include "table/geometry.h"
#include "table/main_form.h"

namespace table {

class BombAnimation {
 public:
  explicit BombAnimation(MainForm& form) : form_(form) {}

  // Hidden, stretched as `stretch` asks, placed, in front and loaded with GIF resource `gif`
  // to play once; Show starts it.
  void Load(int gif, int stretch, const Rect& box);
  void Show();
  void Hide();
  void Clear();  // no picture left
  void Place(const Rect& box);
  void ToFront();

 private:
  MainForm& form_;
};

class FlushButtonDisplay {
 public:
  explicit FlushButtonDisplay(MainForm& form) : form_(form) {}
  void Show();
  void Hide();

 private:
  MainForm& form_;
};

}  // namespace table
