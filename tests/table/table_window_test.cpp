// The table window laid out at both scales with a dealt hand: the live controls against the
// layout, a rendered picture of the table, and what start-up leaves shown and hidden.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "table/card_area_layout.h"
#include "table/controls.h"
#include "table/finishing_marks.h"
#include "table/level_board.h"
#include "table/seat_layout.h"
#include "tests/support/sample_hand.h"
#include "tests/support/test_client.h"

namespace table {
namespace {

// Starts the real table window with a dealt sample hand, once for a 1280x1024 screen and once for
// 800x600, and compares the live controls with the expected state. SetUp shows the table, deals
// and lets Qt handle its events before a test body looks at the window or at the client's shared
// state. Expected places come partly from the layout functions and partly from literal numbers.
// Pic1 reports its own size in twips, 15 to a pixel, while the controls on it are compared in
// pixels. The last two tests also drive the level board and the finishing badges on that window.
struct Screen {
  int width, height;
  double scale;
};
const Screen kScreens[] = {{1280, 1024, 1.0}, {800, 600, kSmallScale}};

// Falls back to the system's temporary folder when the variable is unset or empty. mkpath also
// creates missing parent folders.
QString OutputDir() {
  QByteArray dir = qgetenv("LUODUI_TEST_TMP");
  QString path = dir.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(dir);
  QDir().mkpath(path);
  return path;
}

Rect Bounds(const platform::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// 100 is clear of another starting at 100.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

class TableWindow : public testing::TestWithParam<Screen>, public app::testing::TestClient {
 protected:
  void SetUp() override {
    app::ShowTable(client, GetParam().width, GetParam().height);
    app::testing::DealSampleHand(client);
    QApplication::processEvents();
  }
  MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  Scale scale() const { return {GetParam().scale, GetParam().scale}; }
};

TEST_P(TableWindow, ScaleComesFromTheScreen) {
  EXPECT_EQ(form().TableScale().x, GetParam().scale);
  EXPECT_EQ(form().TableScale().y, GetParam().scale);
}

// Renders the table and checks the own hand: every card shown, on the table, clear of the
// button row, and its face actually drawn where it is not covered by its right neighbour.
TEST_P(TableWindow, OwnHandIsDrawnOnTheTableClearOfTheButtonRow) {
  const QImage shot = ui().Pic1.Widget()->grab().toImage();
  const QString file =
      QString("%1/table_%2x%3.png").arg(OutputDir()).arg(GetParam().width).arg(GetParam().height);
  // Saved before any card is checked, so a run that fails further down still leaves the picture to
  // look at.
  ASSERT_TRUE(shot.save(file)) << file.toStdString();

  const cards::SeatRecord& own = client.cards.custom[0];
  ASSERT_EQ(own.sum, 27);
  const double pic1W = ui().Pic1.Width() / 15, pic1H = ui().Pic1.Height() / 15;
  for (int i = 0; i < own.sum; ++i) {
    SCOPED_TRACE(i);
    const platform::Image& card = ui().cardImage0[own.cards[i].ind];
    const Rect r = Bounds(card);
    EXPECT_TRUE(card.Visible());
    EXPECT_FALSE(card.GetPicture().isNull());
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.Right(), pic1W);
    EXPECT_LE(r.Bottom(), pic1H);
    for (int k = 0; k <= 8; ++k) EXPECT_FALSE(Overlaps(r, Bounds(ui().AnNiu[k]))) << k;
    // Card faces are light; the table under them is dark green.
    const QColor c = shot.pixelColor(int(r.left + 3), int(r.top + r.height / 2));
    // The sample lies 3 pixels inside the card's left edge at half height. The right neighbour
    // starts at least 11 pixels along at either scale, so the point belongs to this card and not
    // to the one covering it.
    EXPECT_GT(c.lightness(), 150) << c.name().toStdString();
  }
}

TEST_P(TableWindow, OwnRowStartsAtItsWorkedPlaces) {
  const cards::SeatRecord& own = client.cards.custom[0];
  const double first = ui().cardImage0[own.cards[0].ind].Left();
  const double step = ui().cardImage0[own.cards[1].ind].Left() - first;
  const bool full = GetParam().scale == 1.0;
  EXPECT_NEAR(first, full ? 247.6 : 232.8125, 1e-4);
  // Neighbours stand 0.22 of a card's width apart: 0.22 x 86 = 18.92 at full scale. At the small
  // scale the width 67.1875 is multiplied by the scale once more, so the small row is packed
  // tighter than a plain shrink of the full one.
  EXPECT_NEAR(step, full ? 18.92 : 0.22 * 67.1875 * kSmallScale, 1e-4);
  EXPECT_EQ(client.table.cardTop, full ? 535 : 418);
  EXPECT_EQ(ui().cardImage0[own.cards[0].ind].Top(), client.table.cardTop);
}

// The layout functions are called again with the same scale and give the expected values. This
// finds controls that were placed from the wrong entry or not at all; a change in the layout's own
// numbers shows only at the few literals.
TEST_P(TableWindow, ControlsStandWhereTheLayoutSays) {
  const Scale s = scale();
  const SeatPanelLayout p = ComputeSeatPanels(s);
  const CardAreaLayout c = ComputeCardArea(s);
  const auto row = ComputeButtonRow(s);
  for (int k = 0; k <= 8; ++k) {
    EXPECT_DOUBLE_EQ(ui().AnNiu[k].Left(), row[k].left) << k;
    EXPECT_DOUBLE_EQ(ui().AnNiu[k].Top(), row[k].top) << k;
    EXPECT_FALSE(ui().AnNiu[k].GetPicture().isNull()) << k;
    // Stretching off: each button takes its picture's size, not the scaled design size.
    EXPECT_EQ(ui().AnNiu[k].Width(), ui().AnNiu[k].GetPicture().width()) << k;
    EXPECT_EQ(ui().AnNiu[k].Height(), ui().AnNiu[k].GetPicture().height()) << k;
  }
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(ui().Tou[k].Left(), p.tou[k].left) << k;
    EXPECT_DOUBLE_EQ(ui().Tou[k].Width(), p.tou[k].width) << k;
    EXPECT_DOUBLE_EQ(ui().Nid[k].Top(), p.nid[k].top) << k;
    EXPECT_DOUBLE_EQ(ui().OK[k].Left(), p.ok[k].left) << k;
  }
  // Speak[0] is left out here because its place comes from the card area's layout, not from the
  // seat panels.
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(ui().Speak[k].Left(), p.speak[k].left) << k;
  EXPECT_DOUBLE_EQ(ui().Speak[0].Left(), c.speak0.left);
  EXPECT_DOUBLE_EQ(ui().Shape2.Left(), 480);
  EXPECT_DOUBLE_EQ(ui().imgdedai.Width(), c.imgDedai.width);
  EXPECT_DOUBLE_EQ(ui().Sysmsg[0].Top(), c.sysmsg[0].top);
  EXPECT_DOUBLE_EQ(ui().Sysmsg[1].Top(), c.sysmsg[1].top);
  EXPECT_DOUBLE_EQ(ui().Chat.Height(), c.chat.height);
  EXPECT_DOUBLE_EQ(ui().imggpai[2].Top(), c.imggpai[2].top);
  EXPECT_DOUBLE_EQ(ui().ImgNumpai[0].Left(), -30 * s.x);
  EXPECT_EQ(ui().lblNumpai[1].Font().size, s.Small() ? 12 : 14);
  EXPECT_EQ(ui().Cash[2].Font().size, s.Small() ? 8 : ui().Cash[0].Font().size);
  EXPECT_EQ(ui().Nid[2].Font().size, ui().Nid[0].Font().size);
  // 136 card elements, all sized alike.
  for (auto* seat :
       {&ui().cardImage0, &ui().cardImage1, &ui().cardImage2, &ui().cardImage3}) {
    // Four seats of 34 elements make up the 136; the last element of each seat stands for the
    // rest.
    ASSERT_EQ(seat->Count(), 34);
    EXPECT_DOUBLE_EQ((*seat)[33].Width(), c.card.width);
    EXPECT_DOUBLE_EQ((*seat)[33].Height(), c.card.height);
  }
}

// The sort buttons take their height from the picture set of the scale.
TEST_P(TableWindow, ActionButtonsStackAndStartHidden) {
  const bool full = GetParam().scale == 1.0;
  // Button 3 is the lowest, and each next one stands 27 pixels higher: its height of 23 plus a gap
  // of 4. On the small table the height is 19 and the gap 3.125, which is not rounded.
  const double fullTop[5] = {627, 600, 573, 546, 519};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const platform::Image& b = ui().Operation[i];
    EXPECT_FALSE(b.Visible());
    EXPECT_FALSE(b.Enabled());
    EXPECT_FALSE(client.table.opButtonLit[i]);
    if (i >= 3) {
      EXPECT_EQ(b.Height(), full ? 23 : 19);
      if (full) {
        EXPECT_DOUBLE_EQ(b.Top(), fullTop[i - 3]);
      }
    }
  }
  if (full) {
    EXPECT_DOUBLE_EQ(ui().Operation[1].Left(), 478);
    EXPECT_DOUBLE_EQ(ui().Operation[2].Left(), 556);
    EXPECT_DOUBLE_EQ(ui().Operation[2].Top(), 470);
  } else {
    EXPECT_DOUBLE_EQ(ui().Operation[3].Top() - ui().Operation[4].Top(), 19 + 3.125);
  }
}

TEST_P(TableWindow, WhatTheLayoutShowsAndHides) {
  MainForm& f = form();
  // Button 2 alone is flagged as used after start-up, yet all nine are visible, so the flag says
  // nothing about visibility.
  EXPECT_TRUE(client.table.AnNiuUsed[2]);
  for (int k = 0; k <= 8; ++k) {
    EXPECT_TRUE(table::Ui(f).AnNiu[k].Visible()) << k;
    if (k != 2) {
      EXPECT_FALSE(client.table.AnNiuUsed[k]) << k;
    }
    EXPECT_FALSE(client.table.AnNiuHover[k]) << k;
  }
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(table::Ui(f).Tou[k].Visible()) << k;
    EXPECT_TRUE(table::Ui(f).Tou[k].GetPicture().isNull()) << k;
    for (auto* labels : {&table::Ui(f).Nid, &table::Ui(f).Cash, &table::Ui(f).Level, &table::Ui(f).lbl_score, &table::Ui(f).lbl_sort}) {
      EXPECT_TRUE((*labels)[k].Visible()) << k;
      EXPECT_EQ((*labels)[k].Caption(), "") << k;
    }
  }
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(table::Ui(f).OK[k].Visible()) << k;
    EXPECT_FALSE(table::Ui(f).img_vip[k].Visible()) << k;
    EXPECT_FALSE(table::Ui(f).Speak[k].Visible()) << k;
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(table::Ui(f).Waring[k].Visible()) << k;
    EXPECT_FALSE(table::Ui(f).Picture_ani[k].Visible()) << k;
    EXPECT_EQ(table::Ui(f).lbl_matchinfo[k].Caption(), "");
    EXPECT_FALSE(table::Ui(f).ImgNumpai[k].Visible()) << k;
  }
  EXPECT_FALSE(table::Ui(f).lbl_matchtime.Visible());
  EXPECT_FALSE(table::Ui(f).imgBeishu.Visible());
  EXPECT_FALSE(table::Ui(f).imgdedai.Visible());
  EXPECT_FALSE(table::Ui(f).imgTongHuaShun.Visible());
  EXPECT_FALSE(table::Ui(f).Imgwealth.Visible());
  EXPECT_TRUE(table::Ui(f).Sysmsg[0].Visible());
  EXPECT_TRUE(table::Ui(f).Sysmsg[1].Visible());
  EXPECT_TRUE(table::Ui(f).Chat.Visible());
  EXPECT_TRUE(table::Ui(f).Bird.Visible());
  EXPECT_FALSE(table::Ui(f).WebBrowser1.Visible());
  EXPECT_TRUE(client.table.freeLeave);
  EXPECT_EQ(table::Ui(f).imgword1.Tag(), "0");
  EXPECT_EQ(table::Ui(f).ImgJadeExch.Tag(), "0");
}

// Each bringing to the front decides the stacking; the last one wins.
TEST_P(TableWindow, FrontToBackOrderAfterTheLayout) {
  MainForm& f = form();
  const QObjectList& children = table::Ui(f).Pic1.Widget()->children();
  // Qt keeps sibling widgets in the parent's child list from back to front, and raising one moves
  // it to the end, so a larger index means nearer the viewer.
  auto depth = [&](const platform::Control& c) { return children.indexOf(c.Widget()); };
  std::vector<const platform::Control*> frontToBack = {&table::Ui(f).imgword2, &table::Ui(f).imgword1};
  // Listed from 8 down to 0, because the button raised last ends up in front; the Tou and
  // Picture_ani groups run the same way.
  for (int k = 8; k >= 0; --k) frontToBack.push_back(&table::Ui(f).AnNiu[k]);
  frontToBack.push_back(&table::Ui(f).Location);
  frontToBack.push_back(&table::Ui(f).ImgJadeTask);
  for (int k = 3; k >= 0; --k) frontToBack.push_back(&table::Ui(f).Tou[k]);
  for (int k = 2; k >= 0; --k) frontToBack.push_back(&table::Ui(f).Picture_ani[k]);
  // Behind all of them: controls the layout never brings forward.
  frontToBack.push_back(&table::Ui(f).imgBeishu);
  // Comparing neighbours is enough: if each control lies in front of the next, the first lies in
  // front of them all. The printed i is the rear one of the pair.
  for (size_t i = 1; i < frontToBack.size(); ++i)
    EXPECT_GT(depth(*frontToBack[i - 1]), depth(*frontToBack[i])) << i;
}

// The new hand's reset puts the levels on the board's rows, top to bottom ours, theirs and this
// hand's; shown, each keeps its row, in its side's colour.
TEST_P(TableWindow, LevelsStandInTheirRowsOnTheBoard) {
  MainForm& f = form();
  LevelBoard board(f);
  board.Reset();
  // The arguments come as this hand, ours, theirs, while the labels are indexed ours 0, theirs 1,
  // this hand 2. So "2" is expected in label 2 and "5" in label 0.
  board.Show({"2", "5", std::nullopt}, true);  // this hand, ours, theirs
  EXPECT_TRUE(table::Ui(f).imgBeishu.Visible());
  const Rect b = Bounds(table::Ui(f).imgBeishu);
  // Begins at the board's top and then takes over each label's top, so equal or swapped rows fail
  // as well as a label above the board.
  double above = b.top;
  for (int k : {0, 1, 2}) {
    const Rect level = Bounds(table::Ui(f).lbljipai[k]);
    EXPECT_TRUE(table::Ui(f).lbljipai[k].Visible()) << k;
    EXPECT_GT(level.top, above) << k;
    EXPECT_LT(level.top, b.Bottom()) << k;
    EXPECT_TRUE(level.left > b.left && level.left < b.Right()) << k;
    above = level.top;
  }
  EXPECT_EQ(table::Ui(f).lbljipai[2].Caption(), "2");
  EXPECT_EQ(table::Ui(f).lbljipai[0].Caption(), "5");
  EXPECT_EQ(table::Ui(f).lbljipai[1].Caption(), "");  // no caption: the label keeps its text
  EXPECT_EQ(table::Ui(f).lbljipai[2].ForeColor(), table::Ui(f).lbljipai[0].ForeColor());
  EXPECT_NE(table::Ui(f).lbljipai[1].ForeColor(), table::Ui(f).lbljipai[0].ForeColor());
}

// A finishing badge takes its picture and, in front of it, the count; cleared, both go. Hiding
// them all takes the fifth badge too.
TEST_P(TableWindow, FinishingBadgeTakesItsPictureAndCount) {
  MainForm& f = form();
  FinishingMarks marks(f);
  // The badge is raised first, so the order check below holds only if Set itself brings the count
  // in front of it.
  table::Ui(f).Imglxcs[2].ZOrder(0);
  marks.Set(2, 802, 3);
  platform::Image expected(table::Ui(f).Pic1);
  f.LoadGifRes(802, expected);
  EXPECT_EQ(table::Ui(f).Imglxcs[2].GetPicture(), expected.GetPicture());
  EXPECT_EQ(table::Ui(f).lbllxcs[2].Caption(), "3");
  const QObjectList& children = table::Ui(f).Pic1.Widget()->children();
  EXPECT_GT(children.indexOf(table::Ui(f).lbllxcs[2].Widget()), children.indexOf(table::Ui(f).Imglxcs[2].Widget()));

  // Both are shown by hand, so the check after Clear does not depend on whether Set shows them.
  table::Ui(f).Imglxcs[2].SetVisible(true);
  table::Ui(f).lbllxcs[2].SetVisible(true);
  marks.Clear(2);
  EXPECT_FALSE(table::Ui(f).Imglxcs[2].Visible() || table::Ui(f).lbllxcs[2].Visible());
  EXPECT_EQ(table::Ui(f).lbllxcs[2].Caption(), "");

  // Showing the badge at index 4 and the count at index 0 checks that HideAll reaches the fifth
  // badge and the labels too.
  table::Ui(f).Imglxcs[4].SetVisible(true);
  table::Ui(f).lbllxcs[0].SetVisible(true);
  marks.HideAll();
  EXPECT_FALSE(table::Ui(f).Imglxcs[4].Visible() || table::Ui(f).lbllxcs[0].Visible());
}

INSTANTIATE_TEST_SUITE_P(BothScales, TableWindow, testing::ValuesIn(kScreens),
                         [](const auto& info) {
                           // The screen size gives distinct names such as 800x600. googletest
                           // accepts only letters, digits and underscores here, so a scale with
                           // its decimal point could not be part of the name.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace table
