#pragma once
// The scrolling notice line over the table.
#include <string>

#include "table/geometry.h"
#include "table/main_form.h"
#include "uikit/move_word.h"

namespace table {

class NoticeLine {
 public:
  explicit NoticeLine(MainForm& form) : form_(form) {}

  void Add(const std::string& text, platform::Color colour = uikit::MoveWord::kDefaultColor);
  void Place(const Rect& box, int16_t fontSize);

 private:
  MainForm& form_;
};

}  // namespace table
