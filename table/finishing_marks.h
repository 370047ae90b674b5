#pragma once
// The finishing marks of the table: by relative seat, the consecutive first-out or last-place
// badge Imglxcs with its count lbllxcs; and the fifth badge, Imglxcs(4).
namespace table {

class MainForm;

class FinishingMarks {
 public:
  explicit FinishingMarks(MainForm& form) : f_(form) {}

  // The badge's picture and the count in front of it.
  void Set(int seat, int picture, int count);
  void Clear(int seat);  // badge hidden, count emptied and hidden
  void Hide(int seat);   // count and badge hidden
  void HideFifthBadge();
  void HideAll();  // every seat's and the fifth badge

 private:
  MainForm& f_;
};

}  // namespace table
