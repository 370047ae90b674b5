#pragma once
// RichTextBox: a read-only box of formatted text, as the windows use it for descriptions: the
// whole text in one colour and font, on the container's background when BackStyle is 0
// (transparent), wrapped at the box's width, with a scroll bar only when the text needs one.
#include "platform/forms_control.h"

class QTextEdit;

namespace platform {

class RichTextBox : public Control {
 public:
  explicit RichTextBox(Container& parent);

  std::string Text() const;
  // Replaces the text; it is shown in TextColor.
  void SetText(const std::string& text);
  Color TextColor() const { return textColor_; }
  // Colours the whole text, as selecting it all and setting its colour does.
  void SetTextColor(Color color);
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font);
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int style);  // 0 transparent, 1 opaque white

 private:
  void ApplyLook();
  QTextEdit* edit_;
  Color textColor_ = 0;
  FontSpec font_;
  int backStyle_ = 1;
};

}  // namespace platform
