/*
 * Draws card pictures by index into the picture controls of four seats and compares what the
 * controls then show with the expected resources. The controls start with a marker picture, so a
 * call that draws nothing leaves the marker in place. A fake host logs the window calls that a
 * broken index causes, which tells a broken index from a wrong seat or element. Separate tests
 * cover finding an element in a hand and loading a resource with an optional new position.
 */
#include "table/card_pictures.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/forms.h"
#include "uikit/pictures.h"

namespace table {
namespace {

// Same pixels, whatever storage format the control keeps its picture in.
bool Same(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// Both calls append to one string, so "min hall " proves their order as well as that each came
// once.
class FakeHost : public CardPictureHost {
 public:
  void MinimizeMainWindow() override { calls += "min "; }
  void RestoreHallWindow() override { calls += "hall "; }
  std::string calls;
};

// Four card arrays of 34 elements on a table picture, each element starting with a marker
// picture so that "nothing drawn" shows.
class CardPicturesTest : public ::testing::Test {
 protected:
  CardPicturesTest() : form_(platform::ScaleMode::Pixels), table_(form_) {
    marker_ = QImage(5, 5, QImage::Format_ARGB32);
    marker_.fill(Qt::magenta);
    for (int s = 0; s < 4; ++s) {
      arrays_[s] = std::make_unique<platform::ControlArray<platform::Image>>(table_);
      // Element 0 is there from the start; loading 1 to 33 makes up the 34.
      for (int k = 1; k < 34; ++k) arrays_[s]->Load(k);
      arrays_[s]->ForEach([&](int, platform::Image& image) {
        image.SetStretch(true);
        image.SetPicture(marker_);
      });
      // A plain pointer for SetCardPicture; arrays_ keeps the ownership.
      images_[s] = arrays_[s].get();
    }
    uikit::InitPicIds(big_, 1.0f);
    uikit::InitPicIds(small_, 0.78125f);
  }

  const QImage& Shown(int seat, int element) { return (*arrays_[seat])[element].GetPicture(); }

  // The order matters: table_ is built on form_ and the arrays on table_, and destruction runs the
  // other way round.
  platform::Form form_;
  platform::PictureBox table_;
  std::unique_ptr<platform::ControlArray<platform::Image>> arrays_[4];
  CardImageArrays images_{};
  uikit::PicIds big_, small_;
  FakeHost host_;
  QImage marker_;
};

TEST_F(CardPicturesTest, DrawsTheCardOfTheScale) {
  struct Case {
    bool small;
    int seat, element, index, resource;
  };
  // The scale chooses the resource: index 16 is picture 16 at full size but 353 when small, while
  // 18 is the same picture at both.
  const Case cases[] = {
      {false, 0, 0, 3, 3},   {false, 0, 5, 16, 16}, {false, 1, 33, 17, 17},
      {false, 2, 7, 18, 18}, {false, 3, 1, 63, 63}, {true, 0, 2, 14, 301},
      {true, 3, 4, 63, 341}, {true, 1, 0, 16, 353}, {true, 2, 9, 18, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    SetCardPicture(images_, c.small ? small_ : big_, host_, c.seat, c.element, c.index);
    EXPECT_TRUE(Same(Shown(c.seat, c.element), uikit::GetGifResPicture(c.resource, "GIF")));
  }
  EXPECT_EQ(host_.calls, "");
}

TEST_F(CardPicturesTest, BrokenIndicesGoBackToTheHallAndDrawNothing) {
  // The empty entries of the card table, their like outside it, and anything beyond 0..63.
  for (int index : {0,   1,  2,  32, 33, 34, 48,  49,  50,    -1,    -15,
                    -16, 64, 66, 80, 82, 96, 114, 200, 32767, -32768}) {
    SCOPED_TRACE(index);
    host_.calls.clear();
    SetCardPicture(images_, big_, host_, 0, 0, int16_t(index));
    EXPECT_EQ(host_.calls, "min hall ");
    EXPECT_TRUE(Same(Shown(0, 0), marker_));
  }
  // The test comes first: another seat still goes back to the hall.
  host_.calls.clear();
  // Seat 4 is out of range too, and alone it would make no host call, as the next test shows.
  SetCardPicture(images_, big_, host_, 4, 0, 0);
  EXPECT_EQ(host_.calls, "min hall ");
}

TEST_F(CardPicturesTest, OtherSeatsAndMissingElementsDrawNothing) {
  // Index 20 is a usable card, so only the seat or the element is at fault here.
  for (int seat : {4, -1, 100}) SetCardPicture(images_, big_, host_, int16_t(seat), 0, 20);
  // Elements run from 0 to 33, so 34 and -1 lie just past either end.
  SetCardPicture(images_, big_, host_, 0, 34, 20);
  SetCardPicture(images_, big_, host_, 0, -1, 20);
  EXPECT_EQ(host_.calls, "");
  for (int s = 0; s < 4; ++s) EXPECT_TRUE(Same(Shown(s, 0), marker_));
}

TEST(IsHandImage, MatchesOnlyCardsInUse) {
  cards::SeatRecord own;
  own.cards[0].ind = 4;
  own.cards[1].ind = 9;
  own.cards[2].ind = 11;  // beyond sum: not in the hand
  own.sum = 2;
  EXPECT_TRUE(IsHandImage(own, 4));
  EXPECT_TRUE(IsHandImage(own, 9));
  EXPECT_FALSE(IsHandImage(own, 11));
  EXPECT_FALSE(IsHandImage(own, -1));
  own.sum = 0;
  // With no cards in hand nothing matches, not even 4 and 9, which the slots still hold.
  for (int e = -1; e < 34; ++e) EXPECT_FALSE(IsHandImage(own, int16_t(e)));
  own.sum = 500;  // a count past the slots reads only the slots there are
  EXPECT_TRUE(IsHandImage(own, 11));
}

TEST(LoadResImage, LoadsMovesAndToleratesMissingPictures) {
  platform::Form form(platform::ScaleMode::Pixels);
  platform::Image image(form);
  image.SetLeft(7);
  // A missing picture still counts as success, and without a position the control stays where it
  // is.
  EXPECT_TRUE(LoadResImage(100, "GIF", image));
  EXPECT_TRUE(image.GetPicture().isNull());
  EXPECT_EQ(image.Left(), 7);
  EXPECT_TRUE(LoadResImage(17, "GIF", image, 12.5));
  EXPECT_TRUE(Same(image.GetPicture(), uikit::GetGifResPicture(17, "GIF")));
  EXPECT_EQ(image.Left(), 12);  // half to even
  // The move takes place although there is no such picture, and the earlier picture stays.
  // Together 12.5 to 12 and 13.5 to 14 rule out plain rounding up or down.
  EXPECT_TRUE(LoadResImage(100, "GIF", image, 13.5));
  EXPECT_EQ(image.Left(), 14);
  EXPECT_TRUE(Same(image.GetPicture(), uikit::GetGifResPicture(17, "GIF")));
  // Picture 16 exists, so the failure comes from the position, and the control keeps its old Left.
  EXPECT_FALSE(LoadResImage(16, "GIF", image, 40000.0));
  EXPECT_EQ(image.Left(), 14);
}

}  // namespace
}  // namespace table
