// Renders the card faces and the captioned buttons of both picture sets onto one sheet (written
// into the test's folder in the build tree for a look by eye) and checks their sizes and colours.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <set>

#include "uikit/pic_ids.h"
#include "uikit/pictures.h"

namespace uikit {
namespace {

QImage Pic(int number) { return GetGifResPicture(number, "GIF"); }

// Pixels in a rectangle that are clearly red, and clearly dark.
std::pair<int, int> RedAndDark(const QImage& img, QRect area) {
  int red = 0, dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      QColor c = img.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++red;
      if (c.red() < 60 && c.green() < 60 && c.blue() < 60 && c.alpha() > 200) ++dark;
    }
  }
  return {red, dark};
}

// The card faces and jokers of a set, and the back (the same at both scales) when asked.
std::vector<int> CardNumbers(const PicIds& ids, bool withBack = true) {
  std::vector<int> numbers;
  for (int i = 0; i < 64; ++i) {
    if (!ids.CardPicId[i].empty() && (withBack || i != 18)) {
      numbers.push_back(PicNumber(ids.CardPicId[i]));
    }
  }
  return numbers;
}

TEST(SampleSheet, CardsAndButtonsAtBothScales) {
  PicIds big, small;
  InitPicIds(big, 1.0f);
  InitPicIds(small, 0.78125f);
  struct Row {
    std::vector<int> numbers;
    QSize size;
  };
  std::vector<Row> rows;
  std::vector<int> cardsBig = CardNumbers(big), cardsSmall = CardNumbers(small, false);
  rows.push_back({cardsBig, QSize(86, 118)});
  rows.push_back({cardsSmall, QSize(67, 92)});
  auto numbers = [](auto& table, int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(PicNumber(table[i]));
    return out;
  };
  rows.push_back({numbers(big.MainButtonPicId, 2, 19), QSize(60, 30)});
  rows.push_back({numbers(big.MainButtonPicId, 0, 1), QSize(50, 30)});
  rows.push_back({numbers(big.FlatButtonPicId, 1, 9), QSize(60, 30)});
  rows.push_back({numbers(small.MainButtonPicId, 2, 19), QSize(47, 23)});
  rows.push_back({numbers(small.MainButtonPicId, 0, 1), QSize(39, 23)});
  rows.push_back({numbers(small.FlatButtonPicId, 1, 9), QSize(47, 23)});
  rows.push_back({{178, 179, 181, 182, 184, 185, 685, 686, 688, 689}, QSize(60, 35)});
  rows.push_back({numbers(big.SortButtonPicId, 0, 11), QSize(53, 23)});
  rows.push_back({numbers(small.SortButtonPicId, 0, 11), QSize(43, 19)});
  rows.push_back({numbers(big.DialogButtonPicId, 0, 11), QSize(65, 30)});
  rows.push_back({{127, 128}, QSize(178, 63)});
  rows.push_back({{801, 802, 803}, QSize(118, 26)});
  rows.push_back({numbers(big.AvatarPicId, 0, 9), QSize(85, 90)});
  rows.push_back({numbers(big.DigitPicId, 0, 25), QSize(54, 54)});

  const int width = 22 * 92;
  int height = 0;
  for (const Row& r : rows) {
    height += ((int(r.numbers.size()) * (r.size.width() + 6)) / width + 1) * (r.size.height() + 6);
  }
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(20, 90, 50));  // the table's felt
  QPainter p(&sheet);
  int x = 0, y = 0;
  for (const Row& r : rows) {
    for (int n : r.numbers) {
      QImage pic = Pic(n);
      EXPECT_EQ(pic.size(), r.size) << n;
      if (x + r.size.width() > width) x = 0, y += r.size.height() + 6;
      p.drawImage(x, y, pic);
      x += r.size.width() + 6;
    }
    x = 0;
    y += r.size.height() + 6;
  }
  p.end();
  QDir dir(qEnvironmentVariable("LUODUI_TEST_TMP", QDir::tempPath()));
  ASSERT_TRUE(dir.mkpath("."));
  EXPECT_TRUE(sheet.save(dir.filePath("sample_sheet.png")));
}

TEST(SampleSheet, CardCornersShowTheSuitColour) {
  for (float scale : {1.0f, 0.78125f}) {
    PicIds ids;
    InitPicIds(ids, scale);
    for (int index = 0; index < 64; ++index) {
      if (ids.CardPicId[index].empty() || index == 18) continue;  // the back has no corner
      QImage card = Pic(PicNumber(ids.CardPicId[index]));
      // The corner a fanned hand leaves visible: rank and suit mark.
      QRect corner(1, 1, card.width() * 22 / 86, card.height() * 42 / 118);
      auto [red, dark] = RedAndDark(card, corner);
      SCOPED_TRACE(testing::Message() << "index " << index << " scale " << scale);
      const int suit = index / 16;  // 0 diamonds, 1 clubs, 2 hearts, 3 spades; 16/17 jokers
      const bool redSuit = index == 17 || (index != 16 && (suit == 0 || suit == 2));
      if (redSuit) {
        EXPECT_GT(red, 20);
        EXPECT_EQ(dark, 0);
      } else {
        EXPECT_GT(dark, 20);
        EXPECT_EQ(red, 0);
      }
    }
  }
}

TEST(SampleSheet, EveryCardPictureIsDistinct) {
  for (float scale : {1.0f, 0.78125f}) {
    PicIds ids;
    InitPicIds(ids, scale);
    std::set<QByteArray> seen;
    for (int n : CardNumbers(ids)) {
      QImage img = Pic(n).convertToFormat(QImage::Format_ARGB32);
      QByteArray bits(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
      EXPECT_TRUE(seen.insert(bits).second) << "picture " << n << " repeats another card";
    }
    EXPECT_EQ(seen.size(), 55u);  // 52 faces, two jokers, the back
  }
}

TEST(SampleSheet, LitAndPressedButtonsDifferFromNormal) {
  PicIds ids;
  InitPicIds(ids, 1.0f);
  for (int k = 0; k < 10; ++k) {
    EXPECT_NE(Pic(PicNumber(ids.MainButtonPicId[2 * k])),
              Pic(PicNumber(ids.MainButtonPicId[2 * k + 1])))
        << k;
  }
  EXPECT_NE(Pic(150), Pic(400));  // send: normal and pressed
  EXPECT_NE(Pic(178), Pic(179));  // play: not possible and possible
  EXPECT_NE(Pic(685), Pic(686));
}

}  // namespace
}  // namespace uikit
