#include <gtest/gtest.h>

#include "tests/platform/forms_test_util.h"

namespace {

using forms_test::Solid;
using platform::Form;
using platform::Image;
using platform::Label;
using platform::PictureBox;

QRect PixelsOf(platform::Control& control) { return control.Widget()->geometry(); }

TEST(FormsGeometry, ValuesKeepTheirFractionsAndDrawRounded) {
  Form form;  // twips
  form.Move(1500, 3000, 15600, 11940);
  PictureBox table{form};  // pixels
  table.Move(120, 300, 15360, 11520);
  Image card{table};
  card.Move(455 * 0.78125, 420 * 0.78125, 86 * 0.78125, 118 * 0.78125);

  EXPECT_DOUBLE_EQ(card.Left(), 355.46875);
  EXPECT_DOUBLE_EQ(card.Width(), 67.1875);
  EXPECT_EQ(PixelsOf(card), QRect(355, 328, 67, 92));
  // Twips on the form: 15 to the pixel.
  EXPECT_EQ(PixelsOf(table), QRect(8, 20, 1024, 768));
  EXPECT_EQ(form.Widget()->size(), QSize(1040, 796));
  EXPECT_DOUBLE_EQ(table.ScaleWidth(), 1024);
  EXPECT_DOUBLE_EQ(form.ScaleWidth(), 15600);
}

TEST(FormsGeometry, ChangingScaleModeKeepsChildrenInPlace) {
  Form form;
  PictureBox panel{form, platform::ScaleMode::Twips};
  panel.Move(0, 0, 3000, 3000);
  Label label{panel};
  label.Move(150, 300, 1500, 255);
  panel.SetScaleMode(platform::ScaleMode::Pixels);
  EXPECT_DOUBLE_EQ(label.Left(), 10);
  EXPECT_DOUBLE_EQ(label.Height(), 17);
  EXPECT_EQ(PixelsOf(label), QRect(10, 20, 100, 17));
}

TEST(FormsGeometry, ImageTakesThePictureSizeUnlessStretched) {
  Form form;
  PictureBox table{form};
  Image plain{table};
  plain.Move(5, 5, 10, 10);
  plain.SetPicture(Solid(53, 23));
  EXPECT_DOUBLE_EQ(plain.Width(), 53);
  EXPECT_DOUBLE_EQ(plain.Height(), 23);

  Image stretched{table};
  stretched.SetStretch(true);
  stretched.Move(5, 5, 60, 35);
  stretched.SetPicture(Solid(53, 23));
  EXPECT_DOUBLE_EQ(stretched.Width(), 60);
  // Turning stretching off sizes it to the picture.
  stretched.SetStretch(false);
  EXPECT_DOUBLE_EQ(stretched.Width(), 53);

  // On a form the picture's size is in twips; an empty picture changes no size.
  Image onForm{form};
  onForm.SetPicture(Solid(16, 16));
  EXPECT_DOUBLE_EQ(onForm.Width(), 240);
  onForm.SetPicture(platform::Picture());
  EXPECT_DOUBLE_EQ(onForm.Width(), 240);
}

TEST(FormsGeometry, AutoSizedLabelFitsItsText) {
  Form form;
  PictureBox table{form};
  Label label{table};
  label.Move(40, 50, 5, 5);
  label.SetAutoSize(true);
  label.SetCaption("剩余 12");
  EXPECT_GT(label.Width(), 5);
  EXPECT_DOUBLE_EQ(label.Width(), label.TextWidth("剩余 12"));
  EXPECT_DOUBLE_EQ(label.Left(), 40);
  const double oneLine = label.Height();
  label.SetCaption("a\nb");
  EXPECT_DOUBLE_EQ(label.Height(), 2 * oneLine);
}

TEST(FormsGeometry, ZOrderKeepsWindowedControlsAboveGraphicalOnes) {
  Form form;
  PictureBox table{form};
  Image a{table};
  PictureBox panel{table};
  Image b{table};
  auto order = [&] {
    std::vector<QWidget*> stack;
    for (QObject* child : table.Widget()->children()) {
      if (auto* w = qobject_cast<QWidget*>(child)) stack.push_back(w);
    }
    return stack;  // bottom to top
  };
  // A new image starts in front of the images, behind the panel.
  EXPECT_EQ(order(), (std::vector<QWidget*>{a.Widget(), b.Widget(), panel.Widget()}));
  a.ZOrder(0);
  EXPECT_EQ(order(), (std::vector<QWidget*>{b.Widget(), a.Widget(), panel.Widget()}));
  a.ZOrder(1);
  EXPECT_EQ(order(), (std::vector<QWidget*>{a.Widget(), b.Widget(), panel.Widget()}));
  panel.ZOrder(1);
  EXPECT_EQ(order(), (std::vector<QWidget*>{a.Widget(), b.Widget(), panel.Widget()}));

  PictureBox second{table};
  panel.ZOrder(0);
  EXPECT_EQ(order(),
            (std::vector<QWidget*>{a.Widget(), b.Widget(), second.Widget(), panel.Widget()}));
  panel.ZOrder(1);
  EXPECT_EQ(order(),
            (std::vector<QWidget*>{a.Widget(), b.Widget(), panel.Widget(), second.Widget()}));
}

TEST(FormsGeometry, SurfaceDrawsStretchedPartsAndKeepsThem) {
  Form form;  // twips
  form.Move(0, 0, 600, 600);
  platform::Picture skin = Solid(4, 4, Qt::blue);
  skin.setPixelColor(0, 0, Qt::green);
  form.SetBackColor(0xFFFFFF);
  // The green corner pixel (source 0,0 15x15 twips) stretched over 0,0 .. 300,300 twips.
  form.PaintPicture(skin, 0, 0, 300, 300, 0, 0, 15, 15);
  EXPECT_EQ(form.Point(290, 290), 0x00FF00u);
  EXPECT_EQ(form.Point(310, 310), 0xFFFFFFu);
  form.Cls();
  EXPECT_EQ(form.Point(15, 15), 0xFFFFFFu);
}

TEST(FormsGeometry, SurfaceShowsACopyOnlyWithinTheSizeItWasDrawnAt) {
  Form form;  // twips
  form.Move(0, 0, 300, 300);
  form.SetBackColor(0xFFFFFF);
  form.PaintPicture(Solid(4, 4, Qt::blue), 0, 0, 600, 600, 0, 0, 60, 60);
  form.Move(0, 0, 600, 600);
  EXPECT_EQ(form.Point(285, 285), 0xFF0000u);
  EXPECT_EQ(form.Point(450, 450), 0xFFFFFFu);
}

TEST(FormsGeometry, SurfaceKeepsTheOrderOfManyCopiesUntilCls) {
  Form form;  // twips
  form.Move(0, 0, 600, 600);
  form.SetBackColor(0xFFFFFF);
  // More copies than are kept apart: the older ones go onto the drawing under the newer.
  for (int k = 0; k < 99; ++k) {
    form.PaintPicture(Solid(4, 4, k % 2 ? Qt::green : Qt::blue), 0, 0, 300, 300, 0, 0, 60, 60);
  }
  form.PaintPicture(Solid(4, 4, Qt::red), 150, 150, 150, 150, 0, 0, 60, 60);
  EXPECT_EQ(form.Point(15, 15), 0xFF0000u);  // the 99th copy, blue
  EXPECT_EQ(form.Point(200, 200), 0x0000FFu);
  form.Cls();
  EXPECT_EQ(form.Point(15, 15), 0xFFFFFFu);
  EXPECT_EQ(form.Point(200, 200), 0xFFFFFFu);
}

TEST(FormsGeometry, ColoursAreBlueGreenRed) {
  EXPECT_EQ(platform::ToQColor(0x0080FF80), QColor(0x80, 0xFF, 0x80));
  EXPECT_EQ(platform::ToQColor(0x00FFFF80), QColor(0x80, 0xFF, 0xFF));
  EXPECT_EQ(platform::FromQColor(QColor(255, 255, 192)), 0x00C0FFFFu);
}

}  // namespace
