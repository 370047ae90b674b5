#pragma once
// The other seats' card counts on the table: a card back ImgNumpai with the number lblNumpai,
// for relative seats 1 to 3.
namespace table {

class MainForm;

class CardCounts {
 public:
  explicit CardCounts(MainForm& form) : f_(form) {}

  // The number in front, with or without the card back.
  void Show(int seat, int count, bool cardBack);
  void Hide(int seat);
  void HideAll();

 private:
  MainForm& f_;
};

}  // namespace table
