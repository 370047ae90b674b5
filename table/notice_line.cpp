/*
 * Forwards text, place and font size to the form's moveWord1 and keeps no state beyond the form
 * reference.
 */
#include "table/notice_line.h"

#include "table/controls.h"

namespace table {

void NoticeLine::Add(const std::string& text, platform::Color colour) {
  Ui(form_).moveWord1.Add(text, colour);
}

void NoticeLine::Place(const Rect& box, int16_t fontSize) {
  uikit::MoveWord& line = Ui(form_).moveWord1;
  line.Move(box.left, box.top, box.width, box.height);
  line.SetFontSize(fontSize);
}

}  // namespace table
