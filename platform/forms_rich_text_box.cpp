#include "platform/forms_rich_text_box.h"

#include <QTextEdit>

namespace platform {

RichTextBox::RichTextBox(Container& parent)
    : Control(&parent, new QTextEdit(parent.ClientWidget()), true),
      edit_(static_cast<QTextEdit*>(Widget())) {
  edit_->setReadOnly(true);
  edit_->setFrameShape(QFrame::NoFrame);
  edit_->setAcceptRichText(false);
  edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  WatchWidget(edit_->viewport());
  ApplyLook();
}

std::string RichTextBox::Text() const { return edit_->toPlainText().toStdString(); }

void RichTextBox::SetText(const std::string& text) {
  edit_->setPlainText(QString::fromStdString(text).remove('\r'));
}

void RichTextBox::SetTextColor(Color color) {
  textColor_ = color;
  ApplyLook();
}

void RichTextBox::SetFont(const FontSpec& font) {
  font_ = font;
  ApplyLook();
}

void RichTextBox::SetBackStyle(int style) {
  backStyle_ = style;
  ApplyLook();
}

void RichTextBox::ApplyLook() {
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Text, ToQColor(textColor_));
  palette.setColor(QPalette::Base, backStyle_ == 0 ? QColor(Qt::transparent) : QColor(Qt::white));
  edit_->setPalette(palette);
  edit_->viewport()->setAutoFillBackground(backStyle_ != 0);
  edit_->setAutoFillBackground(backStyle_ != 0);
  edit_->setFont(ToQFont(font_));
}

}  // namespace platform
