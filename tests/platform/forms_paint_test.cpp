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

}  // namespace
