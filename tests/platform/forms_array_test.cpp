#include <gtest/gtest.h>

#include "tests/platform/forms_test_util.h"

namespace {

using platform::ControlArray;
using platform::Form;
using platform::Image;
using platform::Label;
using platform::PictureBox;

TEST(FormsControlArray, LoadCopiesElementZeroHidden) {
  Form form;
  PictureBox table{form};
  ControlArray<Label> names{table};
  Label& first = names[0];
  first.Move(181, 698, 161, 25);
  first.SetBackStyle(0);
  first.SetForeColor(0x00FFFF80);
  first.SetFontSize(9.75);
  first.SetTag("0");
  first.SetEnabled(false);

  ASSERT_TRUE(names.Load(1));
  Label& copy = names[1];
  EXPECT_FALSE(copy.Visible());
  EXPECT_TRUE(first.Visible());
  EXPECT_DOUBLE_EQ(copy.Left(), 181);
  EXPECT_DOUBLE_EQ(copy.Width(), 161);
  EXPECT_EQ(copy.BackStyle(), 0);
  EXPECT_EQ(copy.ForeColor(), 0x00FFFF80u);
  EXPECT_DOUBLE_EQ(copy.Font().size, 9.75);
  EXPECT_EQ(copy.Tag(), "0");
  EXPECT_FALSE(copy.Enabled());
  // The copy is independent afterwards.
  copy.SetCaption("北");
  EXPECT_EQ(first.Caption(), "");
}

TEST(FormsControlArray, ImagesTakeElementZerosPictureAndStretch) {
  Form form;
  PictureBox table{form};
  ControlArray<Image> cards{table};
  platform::Picture face(80, 108, QImage::Format_ARGB32);
  face.fill(Qt::white);
  cards[0].SetStretch(true);
  cards[0].Move(0, 0, 86, 118);
  cards[0].SetPicture(face);
  ASSERT_TRUE(cards.Load(33));
  EXPECT_TRUE(cards[33].Stretch());
  EXPECT_EQ(cards[33].GetPicture().size(), QSize(80, 108));
  EXPECT_DOUBLE_EQ(cards[33].Height(), 118);
}

TEST(FormsControlArray, LoadUnloadAndIndexes) {
  Form form;
  ControlArray<Image> vip{form, 4};  // elements 0..3 in the design
  EXPECT_EQ(vip.Count(), 4);
  EXPECT_TRUE(vip[3].Visible());
  EXPECT_FALSE(vip.Load(2));  // already there
  EXPECT_FALSE(vip.Load(-1));
  EXPECT_TRUE(vip.Load(7));
  EXPECT_EQ(vip.UBound(), 7);
  EXPECT_FALSE(vip.Contains(5));
  EXPECT_EQ(vip.Find(5), nullptr);
  EXPECT_THROW(vip[5], std::out_of_range);
  EXPECT_FALSE(vip.Unload(3));  // design elements stay
  EXPECT_TRUE(vip.Unload(7));
  EXPECT_FALSE(vip.Contains(7));
  EXPECT_TRUE(vip.Load(7));
}

TEST(FormsControlArray, WiredHandlersKnowTheirIndex) {
  Form form;
  PictureBox table{form};
  ControlArray<Image> cards{table};
  std::vector<int> clicked;
  cards.Wire([&](int index, Image& card) {
    card.Click = [&clicked, index] { clicked.push_back(index); };
  });
  cards.Load(1);
  cards.Load(2);
  for (int k = 0; k < 3; ++k) {
    cards[k].Move(k * 20, 0, 10, 10);
    cards[k].SetVisible(true);
  }
  table.Move(0, 0, 1500, 1500);
  forms_test::ShowForm(form);
  for (int k : {2, 0, 1}) {
    forms_test::Press(form, forms_test::At(cards[k]));
    forms_test::Release(form, forms_test::At(cards[k]));
  }
  EXPECT_EQ(clicked, (std::vector<int>{2, 0, 1}));
}

// Two owners bind their own events of one array; a later Wire keeps the earlier one's.
TEST(FormsControlArray, EachWireAddsToTheOnesBefore) {
  Form form;
  ControlArray<Image> seats{form};
  std::vector<std::string> seen;
  seats.Wire([&](int k, Image& s) {
    s.Click = [&seen, k] { seen.push_back("click" + std::to_string(k)); };
  });
  seats.Wire([&](int k, Image& s) {
    s.MouseMove = [&seen, k](int, int, double, double) {
      seen.push_back("move" + std::to_string(k));
    };
  });
  seats.Load(1);
  for (int k = 0; k < 2; ++k) {
    seats[k].Click();
    seats[k].MouseMove(0, 0, 0, 0);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"click0", "move0", "click1", "move1"}));
}

}  // namespace
