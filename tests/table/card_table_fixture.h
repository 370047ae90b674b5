#pragma once
// The laid-out table of the whole client on fakes with a dealt hand, driven by the mouse through
// the window system: presses, moves and releases enter at the table window as the window system
// delivers them.
#include <algorithm>
#include <string>
#include <vector>

#include "table/controls.h"
#include "tests/hand/hand_fixture.h"
#include "tests/platform/forms_test_util.h"

namespace table_test {

// 27 cards at level 2, no wild card among them: singles, pairs and triples.
constexpr std::string_view kHand =
    "BJ SJ Ah Ad Kc Ks Qd Jh Jc Ts 9h 9d 8s 7c 7d 6h 5s 5c 4d 4h 3s 3c 3d 2s 2d 2c Kd";

// The mouse on the table window: presses, moves and releases at the own cards and the controls.
class TableMouse {
 public:
  TableMouse(table::MainForm& form, const table::State& table, cards::SeatRecord& own)
      : form_(form), table_(table), own_(own) {}

  platform::Image& Card(int slot) { return table::Ui(form_).cardImage0[own_.cards[slot].ind]; }
  // A point of a card's strip that the next card leaves uncovered, in window pixels.
  QPoint CardPoint(int slot, int down = 20) {
    const int x = std::max(1, static_cast<int>(table_.cardOverlap / 2));
    return forms_test::At(Card(slot), x, down);
  }
  static QPoint Shifted(QPoint at, int dx, int dy = 0) { return at + QPoint(dx, dy); }

  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    forms_test::Press(form_, at, button);
  }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    forms_test::Release(form_, at, button);
  }
  void MoveTo(QPoint at) { forms_test::MoveTo(form_, at); }
  void ClickCard(int slot) {
    Press(CardPoint(slot));
    Release(CardPoint(slot));
  }
  void RightPressCard(int slot) {
    Press(CardPoint(slot), Qt::RightButton);
    Release(CardPoint(slot), Qt::RightButton);
  }
  void DoubleClickCard(int slot) { forms_test::DoubleClick(form_, CardPoint(slot)); }
  // The pointer comes over the control first: an animation over it steps behind.
  void ClickControl(platform::Control& control) {
    const QPoint at = forms_test::At(control, 3, 3);
    MoveTo(at);
    Press(at);
    Release(at);
  }

  std::vector<int> RaisedSlots() {
    std::vector<int> raised;
    for (int i = 0; i < own_.sum; ++i) {
      if (table::IsRaised(Card(i), table_.cardTop)) raised.push_back(i);
    }
    return raised;
  }
  // The cards of the own hand in hand order, by name.
  std::string HandNames() {
    std::string names;
    for (int i = 0; i < own_.sum; ++i) {
      if (i) names += ' ';
      names += cards::CardName(own_.cards[i].Value);
    }
    return names;
  }

 private:
  table::MainForm& form_;
  const table::State& table_;
  cards::SeatRecord& own_;
};

class CardTable : public hand_test::HandTable, public TableMouse {
 public:
  explicit CardTable(int screenWidth = 1280, int screenHeight = 1024)
      : HandTable(screenWidth, screenHeight),
        TableMouse(*client.mainForm, client.table, client.cards.custom[0]) {}

  // The deal as the dispatcher makes it: the cards in, the hand running.
  void DealHand(std::string_view notation = kHand, int level = 2) {
    Deal(notation, level);
    client.hand.InGame = true;
    Sounds();
  }

  std::string Click(const char* file) {
    return std::string("PlaySoundFile ") + hand_test::kClickFolder + file + " once";
  }
};

}  // namespace table_test
