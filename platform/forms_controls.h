#pragma once
// The controls placed on forms and picture boxes. Each is created on its container and lives as
// long as its owner keeps it; every one has a CopyFrom that copies what a new element of a
// control array takes over from element 0 (see forms_control_array.h).
//
// PictureBox: a windowed container; its children are placed in its ScaleMode (pixels unless
//   set to twips), its mouse events report its own units. Background: BackColor, Picture at its
//   own size, the persistent drawing (Cls, Point, Print). BorderStyle 0 none, 1 a single black
//   line.
//   Print writes a line of text in Font and ForeColor (transparent behind the letters) with its
//   top-left corner at CurrentX, CurrentY, then moves CurrentX back to 0 and CurrentY one line
//   down; Cls puts both back at 0. TextWidth and TextHeight measure a text in Font, in the
//   box's own units (the widest line; one line's height per line).
// Image: shows Picture; with Stretch the picture fills the control, without it the control
//   takes the picture's size whenever one is assigned. Transparent where the picture is.
// Label: Caption drawn in Font and ForeColor; BackStyle 0 transparent, 1 opaque in BackColor;
//   Alignment 0 left, 1 right, 2 centre; WordWrap; AutoSize takes the text's size (Left kept).
//   A fixed-size label wraps its words at its width; a self-sizing one wraps only with
//   WordWrap.
// Shape: a rectangle; BackStyle/BackColor, FillStyle (0 solid, 1 transparent)/FillColor,
//   BorderStyle (0 none, 1 a solid black line one pixel wide), DrawMode (13 copy, 9 AND with
//   what lies beneath). Takes no mouse events.
// TextBox: Text (UTF-8), MaxLength (characters, single-line boxes; 0 no limit), Locked,
//   MultiLine (fixed at creation), Font, ForeColor, BackColor, BorderStyle; SelStart, the caret's
//   place in characters from 0 (setting it past the end puts it at the end); Change after every
//   edit; KeyPress can drop (0) or replace a typed character.
#include <QRegion>

#include "platform/forms_control.h"
#include "platform/forms_surface.h"

class QLineEdit;
class QPlainTextEdit;

namespace platform {

class PictureBox : public Control, public Container, public PictureHolder {
 public:
  explicit PictureBox(Container& parent, ScaleMode mode = ScaleMode::Pixels);
  // A picture box inside another (this overload keeps the copy constructor out of the way).
  explicit PictureBox(PictureBox& parent, ScaleMode mode = ScaleMode::Pixels)
      : PictureBox(static_cast<Container&>(parent), mode) {}
  void CopyFrom(const PictureBox& other);

  void SetBackColor(Color color);
  const Picture& GetPicture() const override { return surface_.picture; }
  void SetPicture(const Picture& picture) override;
  void SetBorderStyle(int style);

  void Cls();
  Color Point(double x, double y) const;

  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font) { font_ = font; }
  void SetFontSize(double size) { font_.size = size; }
  void SetForeColor(Color color) { foreColor_ = color; }
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }
  void Print(const std::string& text);
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text) const;

  QWidget* ClientWidget() const override { return Widget(); }
  Control& AsControl() override { return *this; }
  double MouseUnitsPerPixel() const override { return ScaleUnitsPerPixel(); }

 protected:
  void Paint(QPainter& painter) override;

 private:
  Surface surface_;
  int borderStyle_ = 0;
  FontSpec font_;
  Color foreColor_ = 0x80000012;
  double currentX_ = 0, currentY_ = 0;
};

class Image : public Control, public PictureHolder {
 public:
  explicit Image(Container& parent);
  void CopyFrom(const Image& other);

  const Picture& GetPicture() const override { return picture_; }
  void SetPicture(const Picture& picture) override;
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);

 protected:
  void Paint(QPainter& painter) override;

 private:
  Picture picture_;
  bool stretch_ = false;
  // The picture scaled to the control's size, and which picture it was made from.
  Picture scaled_;
  qint64 scaledFrom_ = 0;
};

class Label : public Control {
 public:
  explicit Label(Container& parent);
  void CopyFrom(const Label& other);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font);
  void SetFontSize(double size);
  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color color);
  void SetBackColor(Color color);
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int style);
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  void SetWordWrap(bool wrap);

  // The caption's size in the container's units in the label's font.
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text) const;

 protected:
  void Paint(QPainter& painter) override;

 private:
  void FitText();
  std::string caption_;
  FontSpec font_;
  Color foreColor_ = 0x80000012;
  Color backColor_ = 0x8000000F;
  int backStyle_ = 1;
  int alignment_ = 0;
  bool autoSize_ = false;
  bool wordWrap_ = false;
};

class Shape : public Control {
 public:
  explicit Shape(Container& parent);
  void CopyFrom(const Shape& other);

  void SetBackStyle(int style);
  void SetBackColor(Color color);
  void SetFillStyle(int style);
  void SetFillColor(Color color);
  void SetBorderStyle(int style);
  void SetDrawMode(int mode);

 protected:
  void Paint(QPainter& painter) override;

 private:
  int backStyle_ = 0;
  Color backColor_ = 0x80000005;
  int fillStyle_ = 1;
  Color fillColor_ = 0;
  int borderStyle_ = 1;
  int drawMode_ = 13;
};

class TextBox : public Control {
 public:
  explicit TextBox(Container& parent, bool multiLine = false);
  void CopyFrom(const TextBox& other);

  std::string Text() const;
  void SetText(const std::string& text);
  void SetMaxLength(int length);
  void SetLocked(bool locked);
  void SetFont(const FontSpec& font);
  void SetForeColor(Color color);
  void SetBackColor(Color color);
  void SetBorderStyle(int style);
  int SelStart() const;
  void SetSelStart(int position);

  std::function<void()> Change;

 protected:
  void ReplaceTypedKey(int keyAscii) override;

 private:
  void ApplyLook();
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  int maxLength_ = 0;
  bool locked_ = false;
  FontSpec font_;
  Color foreColor_ = 0x80000008;
  Color backColor_ = 0x80000005;
  int borderStyle_ = 1;
};

}  // namespace platform
