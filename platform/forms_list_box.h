#pragma once
// ListBox: a list of text rows (UTF-8). AddItem appends (or inserts before index), RemoveItem and
// Clear remove, ListCount counts, List(i) reads and SetList(i, text) replaces a row, ListIndex
// is the selected row (-1 none), TopIndex the first row shown. Setting ListIndex by code raises
// Click when the selected row changes, as a selection by the user does; setting the row already
// selected raises nothing, so lists that follow each other's Click settle after one round.
// Out-of-range indexes are ignored (List reads ""). Setting TopIndex scrolls, as far as the rows
// below allow.
#include "platform/forms_control.h"

class QListWidget;

namespace platform {

class ListBox : public Control {
 public:
  explicit ListBox(Container& parent);
  void CopyFrom(const ListBox& other);

  void AddItem(const std::string& text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  std::string List(int index) const;
  void SetList(int index, const std::string& text);
  int ListIndex() const;
  void SetListIndex(int index);
  // The selected row's text, "" when none.
  std::string Text() const;
  int TopIndex() const;
  void SetTopIndex(int index);

  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font);
  void SetFontSize(double size);
  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color color);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color color);

 private:
  void ApplyLook();
  QListWidget* list_;
  FontSpec font_;
  Color foreColor_ = 0x80000008;
  Color backColor_ = 0x80000005;
};

}  // namespace platform
