// What the table window's verbs do to its controls, the exit button and Esc, and dragging the
// window through window snapping.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "table/action_row.h"
#include "table/chat_bar.h"
#include "table/controls.h"
#include "table/design_art.h"
#include "table/level_board.h"
#include "table/main_buttons.h"
#include "table/own_hand.h"
#include "table/seat_panel.h"
#include "table/table_animation.h"
#include "table/turn_clock.h"
#include "table/watch_cards_notice.h"
#include "table/web_panels.h"
#include "tests/platform/forms_test_util.h"
#include "tests/support/sample_hand.h"
#include "tests/support/test_client.h"
#include "uikit/pictures.h"

namespace table {
namespace {

// Tests call the table's verbs and read the controls afterwards. Expected pictures come from the
// helpers below, which need the form and so work only once the table is shown.
class TableVerbs : public testing::Test, public app::testing::TestClient {
 protected:
  void Show(int w, int h) {
    app::ShowTable(client, w, h);
    app::testing::DealSampleHand(client);
    QApplication::processEvents();
  }
  // The picture a numbered resource gives a control.
  QImage Numbered(int number) {
    // The resource is loaded into a scratch image by the form's own loader, so both sides of a
    // comparison have gone through the same loading.
    platform::Image scratch(ui().Pic1);
    form().LoadGifRes(number, scratch);
    return scratch.GetPicture();
  }
  QImage MainButton(int entry) {
    return Numbered(uikit::PicNumber(client.picIds.MainButtonPicId[entry]));
  }
  MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
};

// Each verb object is built for a single call, so what one call leaves for the next lives in the
// form and its controls.
TEST_F(TableVerbs, TurnClockDigitAndButtons) {
  Show(1280, 1024);
  TurnClock(form()).Step(12);
  EXPECT_EQ(ui().imgNum.GetPicture(), Numbered(uikit::PicNumber(client.picIds.DigitPicId[12])));
  TurnClock(form()).Step(26);  // no such digit: the picture stays
  EXPECT_EQ(ui().imgNum.GetPicture(), Numbered(uikit::PicNumber(client.picIds.DigitPicId[12])));

  TurnClock(form()).Reveal();
  EXPECT_TRUE(ui().Shape2.Visible() && ui().imgNum.Visible());
  // Turned on by hand, so that Hide has all three parts of the clock to clear.
  ui().imgDirection.SetVisible(true);
  TurnClock(form()).Hide();
  EXPECT_FALSE(ui().Shape2.Visible() || ui().imgNum.Visible() || ui().imgDirection.Visible());

  // The false picture comes first, so the later call with true has to change it. The start button
  // uses entries 4 and 6, the chat button 2 and 3.
  MainButtons(form()).ShowStartPicture(false);
  EXPECT_EQ(ui().AnNiu[2].GetPicture(), MainButton(6));
  MainButtons(form()).ShowStartPicture(true);
  EXPECT_EQ(ui().AnNiu[2].GetPicture(), MainButton(4));
  MainButtons(form()).LightChatButton(true);
  EXPECT_EQ(ui().AnNiu[1].GetPicture(), MainButton(3));
  MainButtons(form()).LightChatButton(false);
  EXPECT_EQ(ui().AnNiu[1].GetPicture(), MainButton(2));

  // Shown first, since hiding buttons that are already hidden would prove nothing.
  for (int k = 0; k < 3; ++k) ui().Operation[k].SetVisible(true);
  ActionRow(form()).HidePlayButtons();
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(ui().Operation[k].Visible()) << k;
}

TEST_F(TableVerbs, OwnCardsRaiseLowerEnableAndCancelADrag) {
  Show(1280, 1024);
  // The verbs take the image's element number, not the card's slot in the hand.
  const int e = client.cards.custom[0].cards[4].ind;
  platform::Image& card = ui().cardImage0[e];
  OwnHand(form()).Raise(e, client.table.cardTop);
  // A raised card stands a fifth of its height above the row; a smaller top is higher on the
  // table.
  EXPECT_DOUBLE_EQ(card.Top(), client.table.cardTop - card.Height() / 5);
  // Hidden to separate the two effects of Lower: it puts the card back on the row in both calls,
  // but shows it only when the last argument is true.
  card.SetVisible(false);
  OwnHand(form()).Lower(e, client.table.cardTop, false);
  EXPECT_DOUBLE_EQ(card.Top(), client.table.cardTop);
  EXPECT_FALSE(card.Visible());
  OwnHand(form()).Lower(e, client.table.cardTop, true);
  EXPECT_TRUE(card.Visible());
  card.SetEnabled(false);
  OwnHand(form()).Enable(e, true);
  EXPECT_TRUE(card.Enabled());
  // Elements that do not exist are left alone.
  OwnHand(form()).Raise(34, client.table.cardTop);
  OwnHand(form()).Enable(-1, true);

  const double left = card.Left();
  // The drag is set up by hand: which card moved, where it stood, and that a drag is running.
  // Putting back must return the card and also clear moveNum and dragging. savedCardLeft is a
  // float, so the check relies on left surviving that conversion unchanged.
  table::Writable(*client.mainForm).cardToRestore = static_cast<int16_t>(e);
  table::Writable(*client.mainForm).savedCardLeft = static_cast<float>(left);
  table::Writable(*client.mainForm).moveNum = 3;
  table::Writable(*client.mainForm).dragging = true;
  card.SetLeft(left + 40);
  client.handFlow->PutBackDraggedCards();
  EXPECT_DOUBLE_EQ(card.Left(), left);
  EXPECT_EQ(client.table.moveNum, 0);
  EXPECT_FALSE(client.table.dragging);
}

TEST_F(TableVerbs, ResetClearsSeatsBadgesMarksAndWealth) {
  Show(1280, 1024);
  // All four seats are filled, so that emptying seat 2 can be told apart from clearing every seat;
  // seat 1 is checked for that below.
  for (int seat = 0; seat < 4; ++seat) {
    SeatPanel panel(form(), seat);
    ui().Nid[seat].SetCaption("name");
    ui().Cash[seat].SetCaption("100");
    ui().OK[seat].SetVisible(true);
    ui().img_vip[seat].SetVisible(true);
    panel.ShowSpeakingMark();
    panel.ShowEmoticon(1000);
  }
  SeatPanel(form(), 2).Empty();
  EXPECT_EQ(ui().Nid[2].Caption(), "");
  EXPECT_EQ(ui().Cash[2].Caption(), "");
  EXPECT_TRUE(ui().Tou[2].GetPicture().isNull());
  EXPECT_FALSE(ui().OK[2].Visible());
  EXPECT_FALSE(SeatPanel(form(), 2).VipBadgeShown());
  EXPECT_FALSE(ui().Speak[2].Visible());
  // No frames left means the emoticon is unloaded; seat 1 still has its own.
  EXPECT_EQ(ui().ucAni_BBQS[2].FrameCount(), 0);
  EXPECT_EQ(ui().Nid[1].Caption(), "name");
  EXPECT_GT(ui().ucAni_BBQS[1].FrameCount(), 0);
  EXPECT_TRUE(SeatPanel(form(), 1).VipBadgeShown());
  SeatPanel(form(), 1).HideVipBadge();
  EXPECT_FALSE(SeatPanel(form(), 1).VipBadgeShown());

  ui().imgBeishu.SetVisible(true);
  ui().lblNumpai[1].SetVisible(true);
  form().HideHandMarks();
  EXPECT_FALSE(ui().imgBeishu.Visible());
  EXPECT_FALSE(ui().lblNumpai[1].Visible());
}

// The marks start-up does not show are drawn at their first show, as the design draws them.
TEST_F(TableVerbs, HiddenMarksAreDrawnAtTheirFirstShow) {
  // Only the table is shown, with no hand dealt, because the marks must still be without a picture
  // when the checks begin.
  app::ShowTable(client, 1280, 1024);
  // Shared by two cases: one start draws both digits, and it runs again for the second case.
  // Picture_ani[0] holds the 3 and Picture_ani[2] the 1.
  const auto countdown = [&] { TableAnimation(form()).Start(); };
  struct Case {
    const char* name;
    // A reference to the live control, so the same entry sees it before and after its show.
    platform::Image& mark;
    std::function<void()> show;
    QImage design;
  };
  const Case cases[] = {
      {"countdown 3", ui().Picture_ani[0], countdown, art::CountdownDigit(3)},
      {"countdown 1", ui().Picture_ani[2], countdown, art::CountdownDigit(1)},
      {"speaking mark", ui().Speak[2], [&] { SeatPanel(form(), 2).ShowSpeakingMark(); },
       art::SeatMarker()},
      {"level board", ui().imgBeishu,
       [&] {
         LevelBoard(form()).Show({"2", "3", "2"}, true);
       },
       art::LevelBoard()},
  };
  // Checked for every mark before the first show. In a single loop, the first countdown would
  // already have drawn the digit of the second case.
  for (const Case& c : cases) EXPECT_TRUE(c.mark.GetPicture().isNull()) << c.name;
  for (const Case& c : cases) {
    // The size is noted before the show, because drawing the picture must not resize the mark.
    const double width = c.mark.Width(), height = c.mark.Height();
    c.show();
    // The design picture goes through an image control as well, so any conversion on setting a
    // picture affects both sides alike.
    platform::Image drawn(ui().Pic1);
    drawn.SetStretch(true);
    drawn.SetPicture(c.design);
    EXPECT_EQ(c.mark.GetPicture(), drawn.GetPicture()) << c.name;
    EXPECT_EQ(c.mark.Width(), width) << c.name;
    EXPECT_EQ(c.mark.Height(), height) << c.name;
  }
}

TEST_F(TableVerbs, WatchCardsNoticeAndBrowserPanels) {
  // The small screen gives a scale other than 1, so a place left unscaled would fail.
  Show(800, 600);
  const Scale sc = form().TableScale();
  WatchCardsNotice(form()).Show(7);
  EXPECT_TRUE(ui().imgWatchCards.Visible());
  EXPECT_DOUBLE_EQ(ui().imgWatchCards.Left(), 389 * sc.x);
  EXPECT_DOUBLE_EQ(ui().lbWatchCards.Top(), 467 * sc.y);
  EXPECT_DOUBLE_EQ(ui().shapeWatchCards.Width(), 590 * sc.x);
  EXPECT_EQ(ui().lbWatchCards.Caption(), "7");
  // Changing the seconds rewrites the caption of a notice that is already up.
  WatchCardsNotice(form()).SetSeconds(3);
  EXPECT_EQ(ui().lbWatchCards.Caption(), "3");
  WatchCardsNotice(form()).Hide();
  EXPECT_FALSE(ui().imgWatchCards.Visible() || ui().lbWatchCards.Visible() ||
               ui().shapeWatchCards.Visible());

  ui().WebBrowser1.SetVisible(true);
  ui().WebBrowser2.SetVisible(true);
  client.webPanels->HidePages();
  EXPECT_FALSE(ui().WebBrowser1.Visible() || ui().WebBrowser2.Visible());
}

// Lines are counted from 0, so List(1) is the second message added. Message list 2 does not exist;
// adding to it must leave the two lines of list 1 as they are.
TEST_F(TableVerbs, SystemMessageLines) {
  Show(1280, 1024);
  ChatBar(form()).AddSysmsg(1, "一");
  ChatBar(form()).AddSysmsg(1, "二");
  ChatBar(form()).AddSysmsg(2, "no such line");
  EXPECT_EQ(ui().Sysmsg[1].ListCount(), 2);
  EXPECT_EQ(ui().Sysmsg[1].List(1), "二");
  ChatBar(form()).ClearSysmsg(1);
  EXPECT_EQ(ui().Sysmsg[1].ListCount(), 0);
}

// The size starts at 12 on the full table and 10 on the small one, and a caption of more than ten
// characters takes off 2. Ten characters still get 12 and eleven get 10. Characters count, not
// bytes: ten of these take 30 bytes in UTF-8.
TEST(LocationCaption, FontSizeFromScaleAndLength) {
  struct Case {
    int width, height;
    const char* caption;
    double size;
  } cases[] = {{1280, 1024, "北京", 12},
               {800, 600, "北京", 10},
               {1024, 768, "一二三四五六七八九十甲", 10},
               {800, 600, "一二三四五六七八九十甲", 8},
               {1280, 1024, "一二三四五六七八九十", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    app::testing::TestClient test;
    app::Client& client = test.client;
    app::ShowTable(client, c.width, c.height);
    client.mainForm->SetLocationCaption(c.caption);
    EXPECT_EQ(table::Ui(*client.mainForm).Location.Caption(), c.caption);
    EXPECT_EQ(table::Ui(*client.mainForm).Location.Font().size, c.size);
  }
}

// A 16-bit screen gets the table drawn in 5-6-5 colour, at either scale; other depths keep the
// full-colour table.
TEST(SizeForScreen, SixteenBitScreensGetTheSixteenBitTable) {
  // True when every pixel survives a round trip through 5-6-5 colour unchanged.
  auto in565 = [](const QImage& img) {
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    // Threshold dithering spreads no error to neighbouring pixels, so a colour that fits 5-6-5
    // comes back unchanged. A red of 9 comes back as 8, which is how a full-colour table is told
    // apart. Both images are compared as RGB32, since images of different formats would not match.
    const QImage back = rgb.convertToFormat(QImage::Format_RGB16, Qt::ThresholdDither)
                            .convertToFormat(QImage::Format_RGB32);
    return rgb == back;
  };
  struct Case {
    int width, height, depth;
    bool sixteen;
  } cases[] = {
      {1280, 1024, 16, true}, {800, 600, 16, true}, {1280, 1024, 24, false}, {800, 600, 32, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.depth);
    app::testing::TestClient test;
    app::Client& client = test.client;
    // Size and depth are supplied by the test, so the result does not depend on the machine's
    // screen. Both must be set before SizeForScreen, which reads them.
    client.mainForm->screenSize = [&] { return QSize(c.width, c.height); };
    client.mainForm->screenDepth = [&] { return c.depth; };
    client.mainForm->SizeForScreen();
    const QImage table = table::Ui(*client.mainForm).Pic1.GetPicture();
    EXPECT_EQ(table.width(), c.width > 1024 ? 1024 : 800);
    EXPECT_EQ(in565(table), c.sixteen);
    EXPECT_EQ(client.table.colorDepth, c.depth);
  }
}

// The exit button and Esc open the confirmation dialog over the table; other keys do not.
TEST_F(TableVerbs, ExitButtonAndEscapeOpenTheExitDialog) {
  Show(1280, 1024);
  table::ExitDialogs& dialogs = *client.dialogs;
  ui().Pic1.KeyDown(13, 0);
  // The dialog does not exist until it is first opened, so a null form shows that Enter did
  // nothing.
  EXPECT_EQ(dialogs.exitForm(), nullptr);
  ui().Pic1.KeyDown(27, 0);
  ASSERT_NE(dialogs.exitForm(), nullptr);
  platform::Form& exit = *dialogs.exitForm();
  EXPECT_TRUE(exit.Visible());
  EXPECT_EQ(exit.Owner(), &form());
  // Centred over the table window, with one pixel, 15 units, allowed for rounding.
  EXPECT_NEAR(exit.Left() + exit.Width() / 2, form().Left() + form().Width() / 2, 15);
  EXPECT_NEAR(exit.Top() + exit.Height() / 2, form().Top() + form().Height() / 2, 15);
  // Hiding keeps the form, so the visible dialog checked next must come from the click on the exit
  // button.
  exit.Hide();
  ui().ImgClose[0].Click();
  EXPECT_TRUE(dialogs.exitForm()->Visible());
}

// With snapping, the title bar's drag area moves the window through the snapping object:
// real mouse events, the window snapping to the work area's edge; never during auto-play.
TEST_F(TableVerbs, TitleBarDragsThroughSnapping) {
  Show(1280, 1024);
  // A fixed work area puts the snapping edge at 0 whatever screen the test runs on.
  client.oMagneticWnd.workArea = [] { return QRect(0, 0, 1280, 1024); };
  client.oMagneticWnd.AddWindow(form());
  for (bool autoPlay : {false, true}) {
    SCOPED_TRACE(autoPlay);
    // Each pass starts again from 100, 50 pixels, because the first one leaves the window at the
    // edge. The grip is computed after this move.
    form().Move(100 * 15, 50 * 15);
    table::Writable(*client.mainForm).autoPlayOn = autoPlay;
    const QPoint grip = forms_test::At(ui().LbMove, 200, 5);
    forms_test::Press(form(), grip);
    // 93 pixels left would put the left edge 7 from the area's: it snaps to 0.
    forms_test::MoveTo(form(), grip + QPoint(-93, 40));
    // Window positions: where the moved window has the cursor now.
    forms_test::Release(form(), autoPlay ? grip + QPoint(-93, 40) : grip + QPoint(7, 0));
    // Without auto-play the window ends at left 0 and top 50 + 40 = 90 pixels. It has moved 100
    // pixels left while the pointer moved 93, which is why the release above is 7 pixels right of
    // the grip. During auto-play the window stays and the pointer's full travel shows in the
    // release point.
    EXPECT_DOUBLE_EQ(form().Left(), autoPlay ? 100 * 15 : 0);
    EXPECT_DOUBLE_EQ(form().Top(), autoPlay ? 50 * 15 : 90 * 15);
  }
}

}  // namespace
}  // namespace table
