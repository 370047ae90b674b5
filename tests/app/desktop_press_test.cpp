// A press whose release never comes to the table, played through the X server beside a window
// manager: a right-click menu, a desktop switch, the boss key or a box in the middle of a press,
// a disabled card played away under the pointer, two buttons held. Afterwards the table answers
// the mouse where it is: the pointer lights what it is over, a click lands where it is made,
// nothing held moves the table or swallows a right click. And the exit dialog's second Esc.
#include <QApplication>
#include <QMessageBox>

#include "hand/hand_records.h"
#include "hand/move_records.h"
#include "tests/app/desktop_window.h"

namespace app::testing {
namespace {

using dispatch_test::kCheck;
using dispatch_test::kHand;
using dispatch_test::kSeat1;
using dispatch_test::kSeat3;
using dispatch_test::PlayedOf;

constexpr uint8_t kOrdinary = 0, kTrickOver = 1;

// What takes the table away in the middle of a press.
enum class Cut { kNone, kBossKey, kBox };
const char* Name(Cut cut) {
  return cut == Cut::kNone      ? "released on the table"
         : cut == Cut::kBossKey ? "the boss key"
                                : "a box";
}

class DesktopPress : public DesktopWindow {
 protected:
  void Deal() {
    Receive(DealOf(kHand), 3000);
    ASSERT_TRUE(client.hand.InGame);
  }
  // The own turn, with a play to beat; the play records let the cards be dragged too.
  void OwnTurn() {
    Deal();
    Seat3LeadsToTheOwnTurn();
    SentRecords();
  }
  // The passes the client has sent since the last look, once the main loop has sent what waits.
  int PassesSent() {
    clock.Advance(200);
    int passes = 0;
    for (const session::Record& r : SentRecords()) {
      passes += r[session::kCmdOffset] == session::kCmdPlay && r[15] == hand::kPlayStatusPass;
    }
    return passes;
  }
  platform::Image& OwnCard(int slot) {
    return ui().cardImage0[client.cards.custom[0].cards[slot].ind];
  }
  // A point of a card's strip that the next card leaves uncovered.
  QPoint CardPoint(int slot) { return OnScreen(OwnCard(slot), {4, 30}); }
  bool Minimised() {
    return form().Minimized() && !x_test::Viewable(Id(*form().Widget())) &&
           !form().Widget()->windowHandle()->isExposed();
  }
  bool Restored() { return x_test::Viewable(Id(*form().Widget())) && !form().Minimized(); }
  // A window of the table's closed, once the X server has it off the screen, and the table the
  // active window again.
  void CloseAndBackToTheTable(platform::Form& window) {
    const xcb_window_t id = Id(*window.Widget());
    window.Hide();
    ASSERT_TRUE(Eventually([&] { return !x_test::Viewable(id); }));
    ASSERT_TRUE(x_test::Activate(*form().Widget(), kWaitMs));
  }
  // A button pressed, once Qt has taken the press; let go, once Qt has taken the release (which
  // it does even for a window a box blocks), and so every move before it.
  static Qt::MouseButton Button(const char* button) {
    return std::string(button) == "1" ? Qt::LeftButton : Qt::RightButton;
  }
  static void HoldDown(const char* button = "1") {
    ASSERT_TRUE(x_test::Xdotool({"mousedown", button}));
    ASSERT_TRUE(Eventually([&] { return QGuiApplication::mouseButtons() & Button(button); }));
  }
  static void LetGo(const char* button = "1") {
    ASSERT_TRUE(x_test::Xdotool({"mouseup", button}));
    ASSERT_TRUE(Eventually([&] { return !(QGuiApplication::mouseButtons() & Button(button)); }));
  }

  // The table taken away while the buttons are held, and given back after `release`: minimised
  // by the boss key and restored by the window manager, or blocked by a box that is then
  // answered.
  void CutAndBack(Cut cut, const std::function<void()>& release) {
    switch (cut) {
      case Cut::kNone:
        release();
        return;
      case Cut::kBossKey:
        ASSERT_TRUE(x_test::Xdotool({"key", "F1"}));
        ASSERT_TRUE(Eventually([&] { return Minimised(); })) << Where();
        release();
        ASSERT_TRUE(x_test::Xdotool({"windowactivate", QString::number(Id(*form().Widget()))}));
        ASSERT_TRUE(Eventually([&] { return Restored(); })) << Where();
        return;
      case Cut::kBox: {
        QMessageBox box(QMessageBox::Warning, "警告", "网络不稳定", QMessageBox::Ok,
                        form().Widget());
        box.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, kWaitMs));
        release();
        box.accept();
        ASSERT_TRUE(x_test::Activate(*form().Widget(), kWaitMs));
        return;
      }
    }
  }
};

// A right click in the chat box opens its edit menu, which takes the right release. Closed by
// Escape or by a click on the table, the table answers the mouse again: 战绩 opens the board, a
// card rises, and the own turn's 过 passes.
TEST_F(DesktopPress, AfterTheChatBoxsMenuTheTableAnswersTheMouse) {
  for (const char* close : {"no menu", "Escape", "a click on the table"}) {
    SCOPED_TRACE(close);
    OwnTurn();
    if (std::string(close) != "no menu") {
      Click(OnScreen(ui().Chat), "3");
      ASSERT_TRUE(Eventually([] { return QApplication::activePopupWidget() != nullptr; }));
      if (std::string(close) == "Escape") {
        ASSERT_TRUE(x_test::Xdotool({"key", "Escape"}));
      } else {
        Click(BareTable());
      }
      ASSERT_TRUE(Eventually([] { return QApplication::activePopupWidget() == nullptr; }));
    }
    Click(OnScreen(ui().AnNiu[5]));  // 战绩
    EXPECT_TRUE(Eventually([&] { return board().Visible(); })) << "the board did not open";
    Click(BareTable());
    EXPECT_TRUE(Eventually([&] { return !board().Visible(); }));
    Click(CardPoint(4));
    EXPECT_TRUE(Eventually([&] { return form().RaisedOwnCards().count() == 1; })) << "no card rose";
    Click(OnScreen(ui().Operation[2]));  // 过
    EXPECT_TRUE(Eventually([&] { return !client.hand.ownTurn; })) << "过 did nothing";
    EXPECT_EQ(PassesSent(), 1);
  }
}

// A button and a card held while the player switches to another desktop and back, letting go
// there: the next click on 聊天 opens the chat log, and raises no card.
TEST_F(DesktopPress, AButtonOrACardHeldAcrossADesktopSwitchIsLetGo) {
  Deal();
  const xcb_window_t id = Id(*form().Widget());
  for (bool card : {false, true}) {
    SCOPED_TRACE(card ? "a card held" : "战绩 held");
    PointTo(card ? CardPoint(6) : OnScreen(ui().AnNiu[5]));
    HoldDown();
    ASSERT_TRUE(x_test::Xdotool({"set_desktop", "1"}));
    ASSERT_TRUE(Eventually([&] { return !x_test::Viewable(id); })) << "the desktop did not switch";
    ASSERT_TRUE(x_test::Xdotool({"mouseup", "1"}));
    ASSERT_TRUE(x_test::Xdotool({"set_desktop", "0"}));
    ASSERT_TRUE(Eventually([&] { return x_test::Viewable(id); }));
    ASSERT_TRUE(x_test::Activate(*form().Widget(), kWaitMs));
    Click(OnScreen(ui().AnNiu[1]));  // 聊天
    EXPECT_TRUE(Eventually([&] { return client.chat->Talk.Visible(); })) << "no chat log";
    EXPECT_EQ(form().RaisedOwnCards().count(), 0u);
    EXPECT_FALSE(board().Visible());
    CloseAndBackToTheTable(client.chat->Talk.Form());
  }
}

// A press on 战绩, on a card and on the title bar, cut by the boss key; the button comes up while
// the table is away. Restored, the pointer lights 聊天 and the table's move puts it out again.
TEST_F(DesktopPress, AfterAPressTheBossKeyCutThePointerLightsWhatItIsOver) {
  Deal();
  const bool& chatLit = table().AnNiuHover[1];
  struct Case {
    const char* name;
    std::function<QPoint()> at;
  } cases[] = {
      {"战绩", [&] { return OnScreen(ui().AnNiu[5]); }},
      {"a card", [&] { return CardPoint(8); }},
      {"the title bar",
       [&] {
         return OnScreen(ui().LbMove, {300, 8});
       }},
  };
  for (Cut cut : {Cut::kNone, Cut::kBossKey}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + Name(cut));
      PointTo(c.at());
      HoldDown();
      CutAndBack(cut, [] { LetGo(); });
      PointTo(OnScreen(ui().AnNiu[1]));  // 聊天
      EXPECT_TRUE(Eventually([&] { return chatLit; })) << "聊天 does not light";
      PointTo(BareTable());
      EXPECT_TRUE(Eventually([&] { return !chatLit; })) << "the table's move did not run";
      board().Hide();
    }
  }
}

// A card pressed when the boss key or a box takes the table; the button comes up meanwhile. In
// the own turn a right click on the cards passes.
TEST_F(DesktopPress, AfterACardPressWasCutARightClickPasses) {
  for (Cut cut : {Cut::kNone, Cut::kBossKey, Cut::kBox}) {
    SCOPED_TRACE(Name(cut));
    OwnTurn();
    PointTo(CardPoint(5));
    HoldDown();
    CutAndBack(cut, [] { LetGo(); });
    // Released on the table it was a click; cut, the press raised nothing.
    if (cut == Cut::kNone) {
      ASSERT_TRUE(Eventually([&] { return form().RaisedOwnCards().count() == 1; }));
      Click(CardPoint(5));
      ASSERT_TRUE(Eventually([&] { return form().RaisedOwnCards().count() == 0; }));
    }
    EXPECT_EQ(form().RaisedOwnCards().count(), 0u);
    PassesSent();
    Click(CardPoint(10), "3");
    EXPECT_TRUE(Eventually([&] { return !client.hand.ownTurn; })) << "the right click did nothing";
    EXPECT_EQ(PassesSent(), 1);
  }
}

// The table dragged by its title bar when the boss key or a box takes it; the button comes up
// meanwhile. The next left drag moves the table no more, whatever it is: a raised card dragged
// along the row, a press slid over the bare table, the score board dragged.
TEST_F(DesktopPress, ATitleBarDragThatWasCutMovesTheTableNoMore) {
  Receive(DealOf(kHand), 3000);
  Receive(PlayedOf(kSeat1, kSeat3, kTrickOver, 0));  // the cards may be dragged
  const xcb_window_t id = Id(*form().Widget());
  QPoint boardAt;
  // Each drags from its grip with the left button; `dragged` tells that it did.
  struct Drag {
    const char* name;
    std::function<QPoint()> grip;
    std::function<bool()> dragged;
    bool onBoard = false;
  } drags[] = {
      {"a card dragged along the row",
       [&] {
         return OnScreen(OwnCard(3), {4, 40});
       },
       [&] { return form().RaisedOwnCards().none(); }},
      {"a press slid over the table", [&] { return BareTable(); }, [] { return true; }},
      {"the score board dragged", [&] { return OnScreen(board(), Background(board())); },
       [&] { return x_test::PlaceOnScreen(Id(*board().Widget())) != boardAt; }, true},
  };
  for (Cut cut : {Cut::kNone, Cut::kBossKey, Cut::kBox}) {
    for (const Drag& drag : drags) {
      SCOPED_TRACE(std::string(drag.name) + " after " + Name(cut));
      // Before the title bar's drag: a card raised, the board open.
      if (form().RaisedOwnCards().none()) Click(OnScreen(OwnCard(3), {4, 8}));
      ASSERT_TRUE(Eventually([&] { return form().RaisedOwnCards().count() == 1; }));
      if (!board().Visible()) Click(OnScreen(ui().AnNiu[5]));  // 战绩
      ASSERT_TRUE(Eventually([&] { return board().Visible(); }));
      ASSERT_TRUE(QTest::qWaitForWindowExposed(board().Widget(), kWaitMs));
      boardAt = x_test::PlaceOnScreen(Id(*board().Widget()));

      const QPoint bar = OnScreen(ui().LbMove, {300, 8});
      PointTo(bar);
      HoldDown();
      const QPoint before = x_test::PlaceOnScreen(id);
      for (int step = 1; step <= 3; ++step) PointTo(bar + QPoint(-10 * step, 6 * step));
      ASSERT_TRUE(Eventually([&] { return x_test::PlaceOnScreen(id) != before; })) << "no drag";
      CutAndBack(cut, [] { LetGo(); });
      const QPointF stood(form().Left(), form().Top());

      if (drag.onBoard) {
        // Hidden by the boss key: shown again without a click, in front as a click puts it.
        if (!board().Visible()) client.scoreWindows->ShowScore();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(board().Widget(), kWaitMs));
        ASSERT_TRUE(x_test::Activate(*board().Widget(), kWaitMs));
        boardAt = x_test::PlaceOnScreen(Id(*board().Widget()));
      }
      const QPoint grip = drag.grip();
      PointTo(grip);
      HoldDown();
      for (int step = 1; step <= 4; ++step) PointTo(grip + QPoint(18 * step, 6 * step));
      LetGo();
      EXPECT_TRUE(Eventually(drag.dragged)) << "it did not drag";
      EXPECT_EQ(QPointF(form().Left(), form().Top()), stood) << "the table moved";
      ASSERT_TRUE(x_test::Activate(*form().Widget(), kWaitMs));
    }
  }
}

// With auto-play on the own cards are disabled: a press on one goes to the table beneath. The
// card is played away while the button is held: hidden, and shown again among the played cards.
// The release and the next click on 战绩 land where they are made.
TEST_F(DesktopPress, ADisabledCardPlayedAwayUnderThePressLetsTheNextClickLand) {
  OwnTurn();
  Click(OnScreen(ui().AnNiu[4]));  // 托管
  ASSERT_TRUE(Eventually([&] { return table().autoPlayOn; }));
  // Its cover over the hand would take the press: out of the way, the cards stay disabled.
  client.frmTuoGuan->Hide();
  ASSERT_TRUE(Eventually([&] { return !x_test::Viewable(Id(*client.frmTuoGuan->Widget())); }));
  const cards::SeatRecord& own = client.cards.custom[0];
  int slot = -1;
  QWidget* window = form().Widget();
  for (int k = 0; k < own.sum && slot < 0; ++k) {
    const QPoint at = CardPoint(k);
    if (QGuiApplication::topLevelAt(at) == window->windowHandle() &&
        window->childAt(window->mapFromGlobal(at)) == OwnCard(k).Widget()) {
      slot = k;
    }
  }
  ASSERT_GE(slot, 0) << "no card to press";
  platform::Image& card = OwnCard(slot);
  ASSERT_FALSE(card.Enabled());
  hand::PlayedRecord played;  // the server shows the own play of that card
  played.seatBit = kOwnSeat;
  played.playNextSeat = kSeat1;
  played.playStatus = kOrdinary;
  played.optcheck = kCheck;
  played.playCards = {own.cards[slot].Value};
  played.playCount = 1;
  played.playType = cards::kSingle;
  PointTo(CardPoint(slot));
  HoldDown();
  const double rowLeft = card.Left();
  Receive(Tagged(hand::WritePlayed(played)), 1000);  // hidden, then shown on the table
  ASSERT_EQ(own.sum, 26) << "the card was not played away";
  ASSERT_NE(card.Left(), rowLeft);
  LetGo();
  Click(OnScreen(ui().AnNiu[5]));  // 战绩
  EXPECT_TRUE(Eventually([&] { return board().Visible(); })) << "the click did not land";
}

// Two buttons held when the boss key or a box takes the table, the second pressed once the
// table is back and the first still down. After the release a click on a card lands there: the
// card rises.
TEST_F(DesktopPress, TwoButtonsHeldAcrossACutLetTheNextClickLand) {
  Deal();
  for (Cut cut : {Cut::kNone, Cut::kBossKey, Cut::kBox}) {
    SCOPED_TRACE(Name(cut));
    PointTo(OnScreen(ui().AnNiu[6]));  // 历史
    HoldDown();
    CutAndBack(cut, [] {});
    PointTo(CardPoint(7));
    HoldDown("3");
    LetGo("3");
    LetGo();
    Click(CardPoint(3));
    EXPECT_TRUE(Eventually([&] { return form().RaisedOwnCards().count() == 1; }))
        << "the click did not land";
    EXPECT_TRUE(table::IsRaised(OwnCard(3), table().cardTop));
    Click(CardPoint(3));
    ASSERT_TRUE(Eventually([&] { return form().RaisedOwnCards().none(); }));
  }
}

// Esc on the table opens the exit dialog, which the window manager gives the focus; Esc again
// closes it.
TEST_F(DesktopPress, ASecondEscClosesTheExitDialog) {
  Click(BareTable());
  ui().Pic1.SetFocus();
  ASSERT_TRUE(x_test::Xdotool({"key", "Escape"}));
  ASSERT_TRUE(Eventually([&] {
    platform::Form* exit = client.dialogs->exitForm();
    return exit && exit->Visible() && exit->Widget()->isActiveWindow();
  })) << "the exit dialog did not open, or has not the focus";
  ASSERT_TRUE(x_test::Xdotool({"key", "Escape"}));
  EXPECT_TRUE(Eventually([&] { return !client.dialogs->exitForm()->Visible(); }));
}

}  // namespace
}  // namespace app::testing
