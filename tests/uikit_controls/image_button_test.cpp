// The image button: states and pictures, the caption, the shape, and its mouse events.
#include "uikit/image_button.h"

#include <gtest/gtest.h>

#include "platform/forms.h"
#include "tests/platform/forms_test_util.h"

namespace uikit {
namespace {

// A picture of 40 x 20 in one colour, with its right quarter white (see-through).
QImage Picture(QRgb colour) {
  QImage picture(40, 20, QImage::Format_ARGB32);
  picture.fill(colour);
  // qRgb gives alpha 255, so these pixels are opaque white and the button can tell them from the
  // rest by colour alone. Columns 30 to 39 are white, which is why the shape test probes x = 5 for
  // the picture and x = 35 for the hole.
  for (int y = 0; y < 20; ++y) {
    for (int x = 30; x < 40; ++x) picture.setPixel(x, y, qRgb(255, 255, 255));
  }
  return picture;
}

// The checks compare colours exactly, so these two must differ from each other, from white and
// from the pure caption colours. The 200 in kOver keeps it apart from the blue of 255 that the
// colour test looks for.
const QRgb kNormal = qRgb(200, 0, 0);
const QRgb kOver = qRgb(0, 0, 200);

// The button is built on the form, so the form must be declared first, and it then outlives the
// button. The handlers capture this, so a fixture must stay where it was built and not be copied.
struct ButtonOnForm {
  platform::Form form{platform::ScaleMode::Pixels};
  InodePic button{form};
  std::vector<std::string> events;

  ButtonOnForm() {
    // 9 x 9 is unlike the 40 x 20 of Picture, so a button that later measures 40 x 20 got its size
    // from the picture.
    button.Move(10, 10, 9, 9);
    button.MouseMove = [this](int, int, double x, double y) {
      events.push_back("MouseMove " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    button.MouseDown = [this](int, int, double, double) { events.push_back("MouseDown"); };
    button.MouseUp = [this](int, int, double, double) { events.push_back("MouseUp"); };
    button.ItemSelected = [this] { events.push_back("ItemSelected"); };
  }
  // The order matters. The normal picture paints over the caption, so it is set before it, and
  // refresh comes last because the font size and colour only take effect at a redraw.
  void SetUp(bool withOverPicture, const std::string& caption = "") {
    button.init();
    button.SetIState(0);
    button.SetMouseOriPic(Picture(kNormal));
    if (withOverPicture) button.SetMouseInPic(Picture(kOver));
    button.SetICaption(caption);
    button.SetIFontSize(12);
    button.SetIColor(0x00FF00);  // green
    button.refresh();
  }
  QRgb At(int x, int y) const { return button.Surface().pixel(x, y); }
  bool AllWhite() const {
    const QImage& s = button.Surface();
    for (int y = 0; y < s.height(); ++y) {
      for (int x = 0; x < s.width(); ++x) {
        if (s.pixel(x, y) != qRgb(255, 255, 255)) return false;
      }
    }
    return true;
  }
  // One exact match is enough. Blended pixels at the edge of a letter do not count, so a caption
  // is found by the solid part of its strokes.
  bool HasColour(QRgb colour) const {
    const QImage& s = button.Surface();
    for (int y = 0; y < s.height(); ++y) {
      for (int x = 0; x < s.width(); ++x) {
        if (s.pixel(x, y) == colour) return true;
      }
    }
    return false;
  }
};

TEST(InodePic, NormalPictureSizesTheButtonAndGivesItsShape) {
  ButtonOnForm t;
  t.SetUp(false);
  EXPECT_EQ(t.button.Width(), 40);
  EXPECT_EQ(t.button.Height(), 20);
  EXPECT_EQ(t.At(5, 5), kNormal);
  const QRegion shape = t.button.Widget()->mask();
  EXPECT_TRUE(shape.contains(QPoint(5, 5)));
  EXPECT_FALSE(shape.contains(QPoint(35, 5))) << "white pixels are see-through";
}

TEST(InodePic, CaptionOnlyWithFontTextAndSize) {
  ButtonOnForm t;
  t.button.Move(10, 10, 60, 30);
  t.button.SetIColor(0x00FF00);
  t.button.SetICaption("摞对");
  EXPECT_TRUE(t.AllWhite()) << "no font yet, so no caption";
  t.SetUp(false, "摞对");
  EXPECT_TRUE(t.HasColour(qRgb(0, 255, 0)));
  // There is no refresh here because a new caption is drawn at once. The next one is therefore
  // drawn at size 12 before the size becomes 0.
  t.button.SetICaption("");
  EXPECT_FALSE(t.HasColour(qRgb(0, 255, 0)));
  t.button.SetICaption("摞对");
  t.button.SetIFontSize(0);
  EXPECT_TRUE(t.HasColour(qRgb(0, 255, 0))) << "the size waits for the next redraw";
  t.button.refresh();
  EXPECT_FALSE(t.HasColour(qRgb(0, 255, 0)));
}

TEST(InodePic, ColourChangesOnlyAtTheNextRedraw) {
  ButtonOnForm t;
  t.SetUp(false, "摞对");
  // The value is read as &HBBGGRR, so its high byte is blue and the caption should end up as
  // qRgb(0, 0, 255).
  t.button.SetIColor(0xFF0000);  // blue
  EXPECT_FALSE(t.HasColour(qRgb(0, 0, 255)));
  t.button.refresh();
  EXPECT_TRUE(t.HasColour(qRgb(0, 0, 255)));
}

TEST(InodePic, NormalPicturePaintsOverWithoutTheCaption) {
  ButtonOnForm t;
  t.SetUp(false, "摞对");
  ASSERT_TRUE(t.HasColour(qRgb(0, 255, 0)));
  // The picture is the same as before, so the green can only vanish because setting it repaints
  // the surface.
  t.button.SetMouseOriPic(Picture(kNormal));
  EXPECT_FALSE(t.HasColour(qRgb(0, 255, 0)));
}

TEST(InodePic, MouseOverAndMouseOut) {
  ButtonOnForm t;
  t.SetUp(true);
  forms_test::ShowForm(t.form);
  forms_test::MoveTo(t.form, forms_test::At(t.button, 5, 6));
  EXPECT_EQ(t.events, (std::vector<std::string>{"MouseMove 5,6"})) << "pixels";
  EXPECT_EQ(t.button.iState(), 1);
  EXPECT_EQ(t.At(5, 5), kOver);
  // The test calls MouseOut itself instead of moving the mouse away. State 1 with both pictures
  // set goes back to state 0 and the normal picture.
  t.button.MouseOut();
  EXPECT_EQ(t.button.iState(), 0);
  EXPECT_EQ(t.At(5, 5), kNormal);
  t.button.MouseOut();
  EXPECT_EQ(t.button.iState(), 0) << "nothing happens in state 0";
}

TEST(InodePic, WithoutAMouseOverPictureTheStateStays) {
  ButtonOnForm t;
  t.SetUp(false);
  forms_test::ShowForm(t.form);
  forms_test::MoveTo(t.form, forms_test::At(t.button, 5, 5));
  EXPECT_EQ(t.events.size(), 1u);
  EXPECT_EQ(t.button.iState(), 0);
}

TEST(InodePic, MouseOutNeedsTheNormalPicture) {
  ButtonOnForm t;
  t.button.init();
  // The state is forced to 1 because no picture is set that could bring the button there.
  t.button.SetIState(1);
  t.button.MouseOut();
  EXPECT_EQ(t.button.iState(), 1);
}

TEST(InodePic, PressRaisesMouseDownThenItemSelected) {
  ButtonOnForm t;
  t.SetUp(true);
  forms_test::ShowForm(t.form);
  forms_test::Press(t.form, forms_test::At(t.button, 5, 5));
  forms_test::Release(t.form, forms_test::At(t.button, 5, 5));
  // ItemSelected comes before MouseUp, so its handler must not count on the release having been
  // reported.
  EXPECT_EQ(t.events, (std::vector<std::string>{"MouseDown", "ItemSelected", "MouseUp"}));
  EXPECT_EQ(t.button.iState(), 0) << "no selected picture, no state change";
}

TEST(InodePic, DisabledButtonShowsOnlyItsCaptionAndRaisesNothing) {
  ButtonOnForm t;
  t.SetUp(true, "摞对");
  // Disabling redraws without a refresh: the picture goes and the caption stays.
  t.button.SetEnabled(false);
  EXPECT_FALSE(t.HasColour(kNormal));
  EXPECT_TRUE(t.HasColour(qRgb(0, 255, 0)));
  forms_test::ShowForm(t.form);
  forms_test::MoveTo(t.form, forms_test::At(t.button, 5, 5));
  forms_test::Press(t.form, forms_test::At(t.button, 5, 5));
  forms_test::Release(t.form, forms_test::At(t.button, 5, 5));
  EXPECT_TRUE(t.events.empty());
  EXPECT_EQ(t.button.iState(), 0);
}

}  // namespace
}  // namespace uikit
