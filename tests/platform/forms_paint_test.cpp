#include <gtest/gtest.h>

#include "tests/platform/forms_test_util.h"

namespace {

using forms_test::Solid;

TEST(FormsPaint, ControlsDrawOverTheirSurface) {
  platform::Form form;
  platform::PictureBox table{form};
  table.Move(0, 0, 100 * 15, 40 * 15);
  table.SetBackColor(0xFFFFFF);

  platform::Image plain{table};
  plain.Move(5, 5, 1, 1);
  plain.SetPicture(Solid(10, 10, Qt::red));
  platform::Image stretched{table};
  stretched.SetStretch(true);
  stretched.Move(30, 5, 20, 20);
  stretched.SetPicture(Solid(2, 2, Qt::blue));

  platform::Label clear{table};  // transparent, over the red image
  clear.SetBackStyle(0);
  clear.Move(0, 0, 20, 20);
  platform::Label opaque{table};
  opaque.SetBackColor(0x00FF00);
  opaque.Move(60, 5, 10, 10);
  platform::Label hidden{table};
  hidden.SetBackColor(0x000000);
  hidden.Move(80, 5, 10, 10);
  hidden.SetVisible(false);

  // Light grey ANDed with the red beneath leaves a darker red.
  platform::Shape marker{table};
  marker.SetBackStyle(1);
  marker.SetBackColor(0xE0E0E0);
  marker.SetBorderStyle(0);
  marker.SetDrawMode(9);
  marker.Move(10, 10, 4, 4);

  const QImage shot = table.Widget()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(7, 7), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(45, 20), QColor(Qt::blue));
  EXPECT_EQ(shot.pixelColor(65, 10), QColor(Qt::green));
  EXPECT_EQ(shot.pixelColor(85, 10), QColor(Qt::white));
  EXPECT_EQ(shot.pixelColor(12, 12), QColor(224, 0, 0));
  EXPECT_EQ(shot.pixelColor(20, 30), QColor(Qt::white));
}

// Printed text stays on the drawing in ForeColor at CurrentX, CurrentY; each line moves the
// position one line down and back to the left; Cls clears both the text and the position.
TEST(FormsPaint, PrintWritesLinesOfTextOntoTheDrawing) {
  platform::Form form;
  platform::PictureBox box{form};
  box.Move(0, 0, 200 * 15, 100 * 15);
  box.SetBackColor(0x000000);
  box.SetFont(platform::FontSpec{"宋体", 12});
  box.SetForeColor(0x0000FF);  // red
  const double line = box.TextHeight("名次");
  EXPECT_GT(line, 10);
  EXPECT_EQ(box.TextHeight("a\nb"), 2 * line);
  EXPECT_GT(box.TextWidth("名次名次"), box.TextWidth("名次"));

  box.SetCurrentX(100);
  box.SetCurrentY(20);
  box.Print("名次");
  EXPECT_EQ(box.CurrentX(), 0);
  EXPECT_EQ(box.CurrentY(), 20 + line);
  box.SetForeColor(0x00FF00);  // green, on the next line
  box.Print("12");

  const auto count = [](const QImage& shot, QRect area, QColor colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += shot.pixelColor(x, y) == colour;
    return n;
  };
  const int lineHeight = static_cast<int>(line);
  const QRect first(100, 20, 60, lineHeight), second(0, 20 + lineHeight, 40, lineHeight);
  const QImage shot = box.Widget()->grab().toImage();
  EXPECT_GT(count(shot, first, Qt::red), 0);
  EXPECT_EQ(count(shot, QRect(0, 0, 99, 100), Qt::red), 0);
  EXPECT_GT(count(shot, second, Qt::green), 0);

  box.Cls();
  EXPECT_EQ(box.CurrentY(), 0);
  const QImage cleared = box.Widget()->grab().toImage();
  EXPECT_EQ(count(cleared, first, Qt::red), 0);
  EXPECT_EQ(count(cleared, second, Qt::green), 0);

  // A box in twips measures in twips.
  platform::PictureBox twips{form, platform::ScaleMode::Twips};
  twips.SetFont(box.Font());
  EXPECT_EQ(twips.TextWidth("名次"), 15 * box.TextWidth("名次"));
}

}  // namespace
