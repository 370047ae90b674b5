/*
 * Checks the pictures built into the program from three sides: the catalogue against a separately
 * written list of numbers, the stored bytes against what the catalogue says of them, and those
 * bytes against a new run of the generator. The loading calls are tried on real controls, where a
 * failed load must return 0 and leave the picture that was there. The getter has no control to
 * protect and answers with a null image instead.
 */
#include "uikit/pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <set>

#include "platform/forms.h"
#include "uikit/picture_catalogue.h"

namespace uikit {
namespace {

// The numbers the program carries, as its documentation lists them.
std::set<int> DocumentedNumbers() {
  // Each pair is a first and last number, both included, so {198, 198} stands for one picture.
  // Together they give 553 numbers.
  const int ranges[][2] = {{3, 31},     {35, 47},    {51, 63},   {126, 128}, {150, 174}, {176, 179},
                           {181, 182},  {184, 185},  {198, 198}, {201, 204}, {240, 260}, {280, 354},
                           {400, 413},  {420, 429},  {516, 525}, {550, 564}, {570, 575}, {600, 601},
                           {685, 686},  {688, 689},  {700, 723}, {730, 755}, {801, 806}, {810, 813},
                           {842, 842},  {845, 847},  {870, 873}, {876, 878}, {890, 895}, {897, 904},
                           {910, 1118}, {1120, 1125}};
  std::set<int> numbers;
  for (auto [first, last] : ranges) {
    for (int n = first; n <= last; ++n) numbers.insert(n);
  }
  return numbers;
}

// QImage equality also compares the pixel format, so both sides are brought to one format first.
bool Same(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

QByteArray Bytes(int number, std::string_view type = "GIF") {
  std::vector<uint8_t> raw = GetGifResBytes(number, type);
  // This constructor copies the bytes, so the result outlives raw.
  return QByteArray(reinterpret_cast<const char*>(raw.data()), qsizetype(raw.size()));
}

// The form is declared first because both controls are built on it: members are constructed in
// this order and destroyed in reverse. Each test gets its own set.
class PicturesTest : public ::testing::Test {
 protected:
  PicturesTest() : form_(platform::ScaleMode::Pixels), image_(form_), box_(form_) {}
  platform::Form form_;
  platform::Image image_;
  platform::PictureBox box_;
};

TEST(PictureCatalogue, HoldsTheDocumentedNumbersAndFormats) {
  std::set<int> numbers;
  int gif = 0, jpeg = 0, png = 0;
  for (const PictureEntry& e : PictureCatalogue()) {
    numbers.insert(e.number);
    if (e.format == PictureFormat::kGif) ++gif;
    if (e.format == PictureFormat::kJpeg) ++jpeg;
    if (e.format == PictureFormat::kPng) ++png;
  }
  EXPECT_EQ(numbers, DocumentedNumbers());
  // The set above swallows duplicates; the size does not, so a number entered twice shows up here.
  // The three format counts add up to the same total: 546 + 2 + 5 = 553.
  EXPECT_EQ(PictureCatalogue().size(), 553u);
  EXPECT_EQ(gif, 546);
  EXPECT_EQ(jpeg, 2);
  EXPECT_EQ(png, 5);
  EXPECT_EQ(FindPicture(960)->format, PictureFormat::kJpeg);
  EXPECT_EQ(FindPicture(1027)->format, PictureFormat::kPng);
  EXPECT_EQ(FindPicture(100), nullptr);
}

TEST_F(PicturesTest, EveryNumberLoadsAtItsSizeAndFormat) {
  for (const PictureEntry& e : PictureCatalogue()) {
    SCOPED_TRACE(e.number);
    // The type is "GIF" for every entry, JPEG and PNG included: it is part of the lookup and does
    // not tell the format of the bytes.
    QByteArray bytes = Bytes(e.number);
    ASSERT_FALSE(bytes.isEmpty());
    if (e.format == PictureFormat::kPng) {
      // Sprite sheets are read as bytes; the control loader does not take PNG.
      EXPECT_TRUE(bytes.startsWith("\x89PNG"));
      QImage sheet = QImage::fromData(bytes, "PNG");
      EXPECT_EQ(sheet.size(), QSize(e.width, e.height));
      // The control still shows whatever an earlier entry loaded, and the refused PNG must not
      // disturb it.
      const QImage before = image_.GetPicture();
      EXPECT_EQ(LoadGifRes(e.number, "GIF", image_), 0);
      EXPECT_TRUE(Same(image_.GetPicture(), before));
      continue;
    }
    EXPECT_TRUE(e.format == PictureFormat::kJpeg ? bytes.startsWith("\xFF\xD8\xFF")
                                                 : bytes.startsWith("GIF89a"));
    EXPECT_EQ(LoadGifRes(e.number, "GIF", image_), 1);
    EXPECT_EQ(image_.GetPicture().size(), QSize(e.width, e.height));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    EXPECT_EQ(reader.imageCount(), e.frames);
    int frames = 0;
    // Decodes every frame instead of relying on imageCount, so a frame that is counted but cannot
    // be read is caught.
    for (QImage frame; reader.read(&frame); ++frames) {
      EXPECT_EQ(frame.size(), QSize(e.width, e.height));
    }
    EXPECT_EQ(frames, e.frames);
  }
}

TEST_F(PicturesTest, UnknownNumbersAndTypesFailAndLeaveThePicture) {
  // Both controls get a picture first; on empty ones, a failed load that cleared the picture would
  // go unnoticed.
  ASSERT_EQ(LoadGifRes(150, "GIF", image_), 1);
  const QImage before = image_.GetPicture();
  ASSERT_EQ(LoadGifRes2(3, "GIF", box_), 1);
  const QImage boxBefore = box_.GetPicture();
  std::set<int> known = DocumentedNumbers();
  // Includes both ends of the signed 16-bit range; the loop below adds each unlisted number up to
  // 1200.
  std::vector<int> probes = {-32768, -1, 0, 1, 2, 32, 100, 180, 1119, 1126, 2000, 32767};
  for (int n = 0; n <= 1200; ++n) {
    if (!known.count(n)) probes.push_back(n);
  }
  for (int n : probes) {
    SCOPED_TRACE(n);
    EXPECT_EQ(LoadGifRes(n, "GIF", image_), 0);
    EXPECT_EQ(LoadGifRes2(n, "GIF", box_), 0);
    EXPECT_TRUE(GetGifResPicture(n, "GIF").isNull());
    EXPECT_TRUE(GetGifResBytes(n, "GIF").empty());
  }
  // Number 150 exists, so only the type can make these fail. "GIF " and "GIFS" show that the whole
  // name must match, not just its start.
  for (std::string_view type : {"", "PNG", "GIF ", "GIFS", "JPEG", "../GIF"}) {
    SCOPED_TRACE(std::string(type));
    EXPECT_EQ(LoadGifRes(150, type, image_), 0);
    EXPECT_TRUE(GetGifResBytes(150, type).empty());
  }
  EXPECT_TRUE(Same(image_.GetPicture(), before));
  EXPECT_TRUE(Same(box_.GetPicture(), boxBefore));
}

TEST_F(PicturesTest, TypeNameIgnoresCase) {
  for (std::string_view type : {"GIF", "gif", "Gif", "gIF"}) {
    EXPECT_EQ(LoadGifRes(918, type, image_), 1) << type;
  }
  EXPECT_EQ(Bytes(918, "gif"), Bytes(918, "GIF"));
}

TEST_F(PicturesTest, NoPictureFromTheGetterClearsACallersPicture) {
  ASSERT_EQ(LoadGifRes(918, "GIF", image_), 1);
  // Unlike LoadGifRes, which keeps the old picture on failure, this path hands the null image to
  // the control and so empties it.
  image_.SetPicture(GetGifResPicture(100, "GIF"));
  EXPECT_TRUE(image_.GetPicture().isNull());
  EXPECT_EQ(GetGifResPicture(919, "gif").size(), QSize(21, 21));
}

TEST_F(PicturesTest, JpegLoadsIntoAControl) {
  EXPECT_EQ(LoadGifRes(960, "GIF", image_), 1);
  EXPECT_EQ(image_.GetPicture().size(), QSize(400, 300));
}

TEST(GeneratedPictures, AreTheSameOnEveryRun) {
  // The generator is deterministic: a fresh run writes exactly what the build compiled in.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess generator;
  generator.start(ASSETS_EXE, {dir.path()});
  // False if the generator could not start or runs longer than 60 seconds. The files may be read
  // only once it has finished.
  ASSERT_TRUE(generator.waitForFinished(60000));
  ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
  for (const PictureEntry& e : PictureCatalogue()) {
    const char* ext = e.format == PictureFormat::kGif    ? "gif"
                      : e.format == PictureFormat::kJpeg ? "jpg"
                                                         : "png";
    // Files are named by number and format, such as 960.jpg.
    QFile file(QDir(dir.path()).filePath(QString("%1.%2").arg(e.number).arg(ext)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << e.number;
    // Compares the encoded bytes, not the pixels, so a change in encoding alone fails too.
    EXPECT_EQ(file.readAll(), Bytes(e.number)) << e.number;
  }
}

}  // namespace
}  // namespace uikit
