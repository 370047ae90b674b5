#include "platform/forms_list_box.h"

#include <QListWidget>
#include <QScrollBar>

namespace platform {

ListBox::ListBox(Container& parent)
    : Control(&parent, new QListWidget(parent.ClientWidget()), true),
      list_(static_cast<QListWidget*>(Widget())) {
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);  // the scroll value is a row
  WatchWidget(list_->viewport());
  ApplyLook();
}

void ListBox::CopyFrom(const ListBox& other) {
  CopyControl(other);
  font_ = other.font_;
  foreColor_ = other.foreColor_;
  backColor_ = other.backColor_;
  ApplyLook();
  Clear();
  for (int i = 0; i < other.ListCount(); ++i) AddItem(other.List(i));
}

void ListBox::AddItem(const std::string& text, int index) {
  const QString row = QString::fromStdString(text);
  if (index < 0 || index >= list_->count()) {
    list_->addItem(row);
  } else {
    list_->insertItem(index, row);
  }
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= list_->count()) return;
  delete list_->takeItem(index);
}

void ListBox::Clear() { list_->clear(); }

int ListBox::ListCount() const { return list_->count(); }

std::string ListBox::List(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item ? item->text().toStdString() : std::string();
}

void ListBox::SetList(int index, const std::string& text) {
  if (QListWidgetItem* item = list_->item(index)) item->setText(QString::fromStdString(text));
}

int ListBox::ListIndex() const {
  const QListWidgetItem* item = list_->currentItem();
  return item && item->isSelected() ? list_->row(item) : -1;
}

void ListBox::SetListIndex(int index) {
  if (index < -1 || index >= list_->count()) return;
  const int before = ListIndex();
  if (index == -1) {
    list_->setCurrentRow(-1);
    list_->clearSelection();
  } else {
    list_->setCurrentRow(index);
  }
  if (ListIndex() != before && Click) Click();
}

std::string ListBox::Text() const { return List(ListIndex()); }

// The list scrolls a row at a time, so the scroll bar's value is the top row.
int ListBox::TopIndex() const { return list_->verticalScrollBar()->value(); }

void ListBox::SetTopIndex(int index) {
  if (index < 0 || index >= list_->count()) return;
  list_->doItemsLayout();  // the scroll range, also while the list is hidden
  list_->verticalScrollBar()->setValue(index);
}

void ListBox::SetFont(const FontSpec& font) {
  font_ = font;
  ApplyLook();
}

void ListBox::SetFontSize(double size) {
  font_.size = size;
  ApplyLook();
}

void ListBox::SetForeColor(Color color) {
  foreColor_ = color;
  ApplyLook();
}

void ListBox::SetBackColor(Color color) {
  backColor_ = color;
  ApplyLook();
}

void ListBox::ApplyLook() {
  QPalette palette = list_->palette();
  palette.setColor(QPalette::Base, ToQColor(backColor_));
  palette.setColor(QPalette::Text, ToQColor(foreColor_));
  list_->setPalette(palette);
  list_->setFont(ToQFont(font_));
}

}  // namespace platform
