#include <QLineEdit>
#include <QTextCursor>
#include <algorithm>
#include <QPlainTextEdit>

#include "platform/forms_controls.h"

namespace platform {

namespace {

QWidget* MakeEditor(Container& parent, bool multiLine) {
  if (multiLine) return new QPlainTextEdit(parent.ClientWidget());
  return new QLineEdit(parent.ClientWidget());
}

}  // namespace

TextBox::TextBox(Container& parent, bool multiLine)
    : Control(&parent, MakeEditor(parent, multiLine), true) {
  if (multiLine) {
    multi_ = static_cast<QPlainTextEdit*>(Widget());
    WatchWidget(multi_->viewport());
    QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
      if (Change) Change();
    });
  } else {
    line_ = static_cast<QLineEdit*>(Widget());
    line_->setMaxLength(32767);
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this] {
      if (Change) Change();
    });
  }
  ApplyLook();
}

void TextBox::CopyFrom(const TextBox& other) {
  CopyControl(other);
  SetMaxLength(other.maxLength_);
  SetLocked(other.locked_);
  font_ = other.font_;
  foreColor_ = other.foreColor_;
  backColor_ = other.backColor_;
  borderStyle_ = other.borderStyle_;
  ApplyLook();
  SetText(other.Text());
}

std::string TextBox::Text() const {
  if (line_) return line_->text().toStdString();
  return multi_->toPlainText().toStdString();
}

void TextBox::SetText(const std::string& text) {
  QString value = QString::fromStdString(text);
  if (line_) {
    line_->setText(value);
  } else {
    multi_->setPlainText(value.remove('\r'));
  }
}

int TextBox::SelStart() const {
  if (line_) return line_->cursorPosition();
  return multi_->textCursor().position();
}

void TextBox::SetSelStart(int position) {
  position = std::clamp(position, 0, static_cast<int>(QString::fromStdString(Text()).size()));
  if (line_) {
    line_->setCursorPosition(position);
  } else {
    QTextCursor cursor = multi_->textCursor();
    cursor.setPosition(position);
    multi_->setTextCursor(cursor);
  }
}

void TextBox::SetMaxLength(int length) {
  maxLength_ = length;
  if (line_) line_->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::SetLocked(bool locked) {
  locked_ = locked;
  if (line_) line_->setReadOnly(locked);
  if (multi_) multi_->setReadOnly(locked);
}

void TextBox::SetFont(const FontSpec& font) {
  font_ = font;
  ApplyLook();
}

void TextBox::SetForeColor(Color color) {
  foreColor_ = color;
  ApplyLook();
}

void TextBox::SetBackColor(Color color) {
  backColor_ = color;
  ApplyLook();
}

void TextBox::SetBorderStyle(int style) {
  borderStyle_ = style;
  ApplyLook();
}

void TextBox::ReplaceTypedKey(int keyAscii) {
  if (locked_ || keyAscii < 32) return;
  const QString typed(QChar(static_cast<char16_t>(keyAscii)));
  if (line_) {
    line_->insert(typed);
  } else {
    multi_->insertPlainText(typed);
  }
}

void TextBox::ApplyLook() {
  QWidget* editor = Widget();
  QPalette palette = editor->palette();
  palette.setColor(QPalette::Base, ToQColor(backColor_));
  palette.setColor(QPalette::Text, ToQColor(foreColor_));
  editor->setPalette(palette);
  editor->setFont(ToQFont(font_));
  if (line_) line_->setFrame(borderStyle_ != 0);
  if (multi_) multi_->setFrameShape(borderStyle_ ? QFrame::StyledPanel : QFrame::NoFrame);
}

}  // namespace platform
