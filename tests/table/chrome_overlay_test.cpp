// The painted frame and title bar of the table window, and the auto-play panel.
#include <gtest/gtest.h>

#include <QApplication>

#include "table/controls.h"
#include "table/design_art.h"
#include "tests/platform/forms_test_util.h"
#include "tests/support/sample_hand.h"
#include "tests/support/test_client.h"

namespace table {
namespace {

// Gives one skin pixel in the platform's colour type, so it compares directly with what the form's
// Point returns. The skin is fetched on the first call and kept for the rest. x and y count skin
// pixels, while Point takes window units, 15 to a pixel.
platform::Color Skin(int x, int y) {
  static const QImage skin = art::Skin();
  return platform::FromQColor(skin.pixelColor(x, y));
}

// A new client for each test, with no table on screen until the test calls Show. The form, the
// controls and the button pictures are reached through that client, so the accessors need Show to
// have run. The aliases Chrome and Overlay give the same fixture two suite names.
struct TableFixture : testing::Test, app::testing::TestClient {
  void Show(int w, int h) {
    // The table is shown before the hand is dealt, because the deal fills the controls of a sized
    // table. Processing events last lets queued work finish before a test reads positions or
    // pixels.
    app::ShowTable(client, w, h);
    app::testing::DealSampleHand(client);
    QApplication::processEvents();
  }
  MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  const QImage& Picture(platform::ControlArray<platform::Image>& button, int k) {
    return button[k].GetPicture();
  }
};

using Chrome = TableFixture;

// The sizes add up from the table picture. Across, 120 + 15360 + 120 = 15600, which is 8 + 1024 +
// 8 pixels. Down, 300 + 11520 + 120 = 11940, which is 20 + 768 + 8 pixels.
TEST_F(Chrome, FramedWindowPaintsTheSkinAndPlacesTheTitleBar) {
  Show(1280, 1024);
  EXPECT_EQ(form().Width(), 15600);
  EXPECT_EQ(form().Height(), 11940);
  EXPECT_EQ(ui().Pic1.Left(), 120);
  EXPECT_EQ(ui().Pic1.Top(), 300);
  EXPECT_EQ(ui().Pic1.Width(), 15360);
  EXPECT_EQ(ui().Pic1.Height(), 11520);
  // Corners are copied as they are; the edges stretch one slice of the skin.
  EXPECT_EQ(form().Point(0, 0), Skin(0, 0));
  // The window's last pixel, (1039, 795), is one unit of 15 inside its size and matches skin pixel
  // (45, 219).
  EXPECT_EQ(form().Point(15600 - 15, 11940 - 15), Skin(45, 219));
  // Row 790 is five above the last row, so it matches skin row 219 - 5 = 214. At x 7000 the bottom
  // edge is in its stretched part, where column 10 of the skin is repeated.
  EXPECT_EQ(form().Point(7000, 11940 - 15 * 6), Skin(10, 214));
  EXPECT_EQ(ui().ImgClose[0].Left(), 15290);
  EXPECT_EQ(ui().ImgMin[0].Left(), 15020);
  EXPECT_EQ(ui().ImgClose[0].Top(), 25);
  EXPECT_EQ(ui().LbMove.Left(), 290);
  // The drag area ends where the minimise button starts, 290 + 14730 = 15020, so the two do not
  // compete for the mouse.
  EXPECT_EQ(ui().LbMove.Width(), 14730);
  EXPECT_EQ(ui().LbMove.Height(), 290);
  EXPECT_EQ(ui().lcaption.Left(), 300);
  EXPECT_EQ(ui().lcaption.ForeColor(), 0x00FFFFFFu);
  // Element 0 is the button on screen. Elements 1, 2 and 3 hold its normal, hover and pressed
  // pictures, so equality with one of them tells the button's state.
  EXPECT_EQ(Picture(ui().ImgClose, 0), Picture(ui().ImgClose, 1));
  EXPECT_TRUE(client.table.chromeNormal);
}

// At 1024x768 the window is as large as the table, 1024 * 15 = 15360 by 768 * 15 = 11520, and the
// table picture starts at the origin.
TEST_F(Chrome, ScreenOfTheTableSizeHasNoFrame) {
  Show(1024, 768);
  EXPECT_EQ(form().Width(), 15360);
  EXPECT_EQ(form().Height(), 11520);
  EXPECT_EQ(ui().Pic1.Left(), 0);
  EXPECT_EQ(ui().Pic1.Top(), 0);
  // The buttons were never given a picture.
  EXPECT_TRUE(Picture(ui().ImgClose, 0).isNull());
  EXPECT_TRUE(Picture(ui().ImgMin, 0).isNull());
}

// The steps depend on each other: chromeNormal carries over from one mouse event to the next, and
// each check starts from the state the previous event left.
TEST_F(Chrome, HoverPressAndReleasePictures) {
  Show(1280, 1024);
  auto& close = ui().ImgClose;
  auto& min = ui().ImgMin;
  close[0].MouseMove(0, 0, 10, 10);
  EXPECT_EQ(Picture(close, 0), Picture(close, 2));
  EXPECT_FALSE(client.table.chromeNormal);
  // Straight onto the other button: neither picture changes.
  min[0].MouseMove(0, 0, 10, 10);
  // chromeNormal is still false from the hover over the close button, and the second button does
  // not light up in that state. The drag area or the bare window has to reset the flag first, as
  // the steps below do.
  EXPECT_EQ(Picture(min, 0), Picture(min, 1));
  EXPECT_EQ(Picture(close, 0), Picture(close, 2));
  // Pressed, then released elsewhere: the hover picture stays until the drag area.
  close[0].MouseDown(platform::kRightButton, 0, 10, 10);
  EXPECT_EQ(Picture(close, 0), Picture(close, 3));
  close[0].MouseUp(platform::kRightButton, 0, 900, 10);
  EXPECT_EQ(Picture(close, 0), Picture(close, 2));
  EXPECT_FALSE(client.table.chromeNormal);
  ui().LbMove.MouseMove(0, 0, 10, 10);
  EXPECT_TRUE(client.table.chromeNormal);
  EXPECT_EQ(Picture(close, 0), Picture(close, 1));
  // The bare window puts them back as well.
  min[0].MouseMove(0, 0, 10, 10);
  EXPECT_EQ(Picture(min, 0), Picture(min, 2));
  form().MouseMove(0, 0, 5, 5);
  EXPECT_TRUE(client.table.chromeNormal);
  EXPECT_EQ(Picture(min, 0), Picture(min, 1));
}

// Through the window, as the window system delivers the mouse: the drag area's left press moves
// the window by the pointer's travel, a right press or auto-play moves nothing.
TEST_F(Chrome, DragAreaMovesTheWindowOnlyWithTheLeftButtonOutsideAutoPlay) {
  Show(1280, 1024);
  platform::Label& bar = ui().LbMove;
  struct Case {
    bool autoPlay;
    Qt::MouseButton button;
    bool moves;
  } cases[] = {{false, Qt::LeftButton, true},
               {false, Qt::RightButton, false},
               {true, Qt::LeftButton, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.autoPlay << " " << c.button);
    // Back to the origin for each case, so that a move in an earlier case cannot leak into the
    // expected position.
    form().Move(0, 0);
    table::Writable(*client.mainForm).autoPlayOn = c.autoPlay;
    const QPoint grip = forms_test::At(bar, 200, 6);
    forms_test::Press(form(), grip, c.button);
    // 20 and 10 pixels of travel are 300 and 150 window units.
    forms_test::MoveTo(form(), grip + QPoint(20, 10));
    // Positions are relative to the window. Once the window has followed the pointer, the pointer
    // is over the grip again, so the release is given there and adds no travel.
    forms_test::Release(form(), grip, c.button);
    EXPECT_EQ(form().Left(), c.moves ? 300 : 0);
    EXPECT_EQ(form().Top(), c.moves ? 150 : 0);
    EXPECT_EQ(bar.MousePointer(), platform::kPointerArrow);
  }
}

TEST_F(Chrome, MinimiseButtonMinimisesTheWindow) {
  Show(1280, 1024);
  ui().ImgMin[0].Click();
  EXPECT_TRUE(form().Minimized());
}

using Overlay = TableFixture;

// Puts the table into auto-play by writing its state directly, then shows the panel. A hand must
// already be dealt, since the loop disables the images of the cards in seat 0. The flags and the
// disabled cards are what the cancel button later has to undo.
void StartAutoPlay(app::Client& client) {
  table::State& state = table::Writable(*client.mainForm);
  state.autoTurn = state.autoPlayOn = true;
  state.hiddenPlay = state.restoreAtHandEnd = true;
  state.turnSeconds = 1;
  // A card's slot and its image are numbered separately; ind leads from one to the other.
  for (int i = 0; i < client.cards.custom[0].sum; ++i)
    table::Ui(*client.mainForm).cardImage0[client.cards.custom[0].cards[i].ind].SetEnabled(false);
  client.frmTuoGuan->ShowOverTable();
}

// The panel lies over the own row of the table, wherever the window stands.
TEST_F(Overlay, CoversTheOwnRowAtBothScales) {
  const int screens[2][2] = {{1280, 1024}, {800, 600}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen[0]);
    // Each screen size gets a client of its own, so the second size is not laid over a table
    // already sized for the first.
    app::testing::TestClient onFakes;
    app::Client& fresh = onFakes.client;
    app::ShowTable(fresh, screen[0], screen[1]);
    app::testing::DealSampleHand(fresh);
    // Away from the origin, a panel placed without adding the window's position would miss the
    // row.
    fresh.mainForm->Move(1500, 750);
    StartAutoPlay(fresh);
    AutoPlayOverlay& panel = *fresh.frmTuoGuan;
    MainForm& f = *fresh.mainForm;
    EXPECT_TRUE(panel.Visible());
    EXPECT_EQ(panel.Opacity(), 200);
    EXPECT_FALSE(panel.ShowInTaskbar());
    EXPECT_EQ(panel.Owner(), &f);
    // Panel in table pixels.
    const double left = (panel.Left() - f.Left() - table::Ui(f).Pic1.Left()) / 15;
    // Taking off the window's position and the table picture's offset inside it leaves table
    // units, and dividing by 15 gives pixels. On the large screen the top is (7920 - 300) / 15 =
    // 508 and the left (3615 - 120) / 15 = 233.
    const double top = (panel.Top() - f.Top() - table::Ui(f).Pic1.Top()) / 15;
    const double right = left + panel.Width() / 15, bottom = top + panel.Height() / 15;
    const cards::SeatRecord& own = fresh.cards.custom[0];
    // The first and last slots are the ends of the row, so covering these two images covers the
    // cards between them.
    const platform::Image& first = table::Ui(f).cardImage0[own.cards[0].ind];
    const platform::Image& last = table::Ui(f).cardImage0[own.cards[own.sum - 1].ind];
    EXPECT_LE(left, first.Left());
    EXPECT_GE(right, last.Left() + last.Width());
    EXPECT_LE(top, first.Top());
    EXPECT_GE(bottom, first.Top() + first.Height());
  }
}

// The panel takes its place from the window when it is shown, so the window is moved first. No
// auto-play flag is needed for placing it.
TEST_F(Overlay, FullTableOffsetsFromTheMainWindow) {
  Show(1280, 1024);
  form().Move(1500, 750);
  client.frmTuoGuan->ShowOverTable();
  EXPECT_EQ(client.frmTuoGuan->Left(), 1500 + 3615);
  EXPECT_EQ(client.frmTuoGuan->Top(), 750 + 7920);
  EXPECT_EQ(client.frmTuoGuan->Width(), 9120);
  EXPECT_EQ(client.frmTuoGuan->Height(), 2205);
  EXPECT_EQ(client.frmTuoGuan->imgCancelTuoGuan2.Left(), 3700);
  EXPECT_EQ(client.frmTuoGuan->imgCancelTuoGuan2.Width(), 1455);
}

// The two cancel pictures take turns: moving over the normal one shows the highlighted one, and
// moving over the cover behind swaps them back.
TEST_F(Overlay, HoverSwapsTheCancelPictures) {
  Show(1280, 1024);
  StartAutoPlay(client);
  AutoPlayOverlay& panel = *client.frmTuoGuan;
  EXPECT_TRUE(panel.imgCancelTuoGuan1.Visible());
  EXPECT_FALSE(panel.imgCancelTuoGuan2.Visible());
  panel.imgCancelTuoGuan1.MouseMove(0, 0, 10, 10);
  EXPECT_TRUE(panel.imgCancelTuoGuan2.Visible());
  EXPECT_FALSE(panel.imgCancelTuoGuan1.Visible());
  panel.imgTuoGuanCover.MouseMove(0, 0, 10, 10);
  EXPECT_TRUE(panel.imgCancelTuoGuan1.Visible());
  EXPECT_FALSE(panel.imgCancelTuoGuan2.Visible());
}

// Through the window path: under a pointer that has not moved, a click lands on the normal
// picture and does nothing; the first movement brings the highlighted one, which takes it.
TEST_F(Overlay, OnlyTheHighlightedButtonTakesTheClick) {
  Show(1280, 1024);
  StartAutoPlay(client);
  AutoPlayOverlay& panel = *client.frmTuoGuan;
  QApplication::processEvents();
  const QPoint at = forms_test::At(panel.imgCancelTuoGuan1, 20, 10);
  // The pointer already stands there and the panel shows its normal picture, as when the panel
  // comes up under a still pointer.
  forms_test::MoveTo(panel, at);
  // The move above may already have swapped the pictures, so the normal one is put back by hand.
  panel.imgCancelTuoGuan1.SetVisible(true);
  panel.imgCancelTuoGuan2.SetVisible(false);
  forms_test::Press(panel, at);
  forms_test::Release(panel, at);
  EXPECT_TRUE(client.table.autoPlayOn);
  EXPECT_TRUE(panel.Visible());
  forms_test::MoveTo(panel, at + QPoint(1, 0));
  // An assertion that stops the test, because the second click proves nothing unless the
  // highlighted picture is there to take it.
  ASSERT_TRUE(panel.imgCancelTuoGuan2.Visible());
  forms_test::Press(panel, at);
  forms_test::Release(panel, at);
  EXPECT_FALSE(client.table.autoPlayOn);
  EXPECT_FALSE(panel.Visible());
}

TEST_F(Overlay, CancelClearsTheFlagsHidesThePanelAndEnablesTheCards) {
  Show(1280, 1024);
  const cards::SeatRecord& own = client.cards.custom[0];
  // A raised card stays raised; nothing moves.
  platform::Image& raised = ui().cardImage0[own.cards[4].ind];
  raised.SetTop(client.table.cardTop - raised.Height() / 5);
  // Places are noted before auto-play starts, so the comparison at the end covers both starting
  // and cancelling.
  std::vector<std::pair<double, double>> places;
  for (int i = 0; i < own.sum; ++i) {
    const platform::Image& c = ui().cardImage0[own.cards[i].ind];
    places.emplace_back(c.Left(), c.Top());
  }
  StartAutoPlay(client);
  AutoPlayOverlay& panel = *client.frmTuoGuan;
  panel.imgCancelTuoGuan1.MouseMove(0, 0, 10, 10);
  panel.imgCancelTuoGuan2.Click();
  EXPECT_FALSE(client.table.autoTurn);
  EXPECT_FALSE(client.table.autoPlayOn);
  EXPECT_FALSE(client.table.hiddenPlay);
  EXPECT_FALSE(client.table.restoreAtHandEnd);
  // turnSeconds keeps the value StartAutoPlay gave it; cancelling clears the four flags but not
  // the clock.
  EXPECT_EQ(client.table.turnSeconds, 1);
  EXPECT_FALSE(panel.Visible());
  // The hidden panel is already back on its normal picture, so its next show does not begin
  // highlighted.
  EXPECT_TRUE(panel.imgCancelTuoGuan1.Visible());
  EXPECT_FALSE(panel.imgCancelTuoGuan2.Visible());
  for (int i = 0; i < own.sum; ++i) {
    const platform::Image& c = ui().cardImage0[own.cards[i].ind];
    EXPECT_TRUE(c.Enabled()) << i;
    EXPECT_EQ(c.Left(), places[i].first) << i;
    EXPECT_EQ(c.Top(), places[i].second) << i;
  }
}

TEST_F(Overlay, RendersTranslucentPanelWithItsButton) {
  Show(1280, 1024);
  StartAutoPlay(client);
  AutoPlayOverlay& panel = *client.frmTuoGuan;
  QApplication::processEvents();
  const QImage shot = panel.Widget()->grab().toImage();
  // The picture is written to disk only when this variable names a folder; the checks below run
  // either way.
  QByteArray dir = qgetenv("LUODUI_TEST_TMP");
  if (!dir.isEmpty()) shot.save(QString::fromLocal8Bit(dir) + "/auto_play_panel.png");
  // 9120 / 15 = 608 and 2205 / 15 = 147.
  EXPECT_EQ(shot.width(), 608);
  EXPECT_EQ(shot.height(), 147);
  // The grabbed image does not carry the window's opacity, so that is read from the widget. Qt
  // keeps it in steps of 1/255, which makes exact equality hold.
  EXPECT_EQ(panel.Widget()->windowOpacity(), 200 / 255.0);
}

}  // namespace
}  // namespace table
