// Reading GIF files: block structure, colour tables, LZW and interlacing, and bad input.
#include "uikit/gif_reader.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/gif/gif_writer.h"
#include "uikit/gif_animation.h"

namespace uikit {
namespace {

using gif_test::Bytes;
using gif_test::Encode;
using gif_test::Frame;
using gif_test::Gif;
using gif_test::MakeFrame;
using gif_test::Ramp;

// The fixed seed gives the same indices on every run, and the modulo keeps each one below colours,
// inside the table.
Bytes RandomIndices(size_t n, int colours, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  // Runs of equal indices, so that the LZW table fills with long strings too.
  for (size_t i = 0; i < n;) {
    const uint8_t v = rng() % colours;
    // Runs are 1 to 9 long, and the last is cut short at n.
    for (size_t run = rng() % 9 + 1; run > 0 && i < n; --run) out[i++] = v;
  }
  return out;
}

// Copies frame k out of the shared strip, where frames stand side by side. Each row starts stripX
// bytes in, and only the frame's own width and height are read, so the result has the same layout
// as Frame::indices and compares directly.
Bytes StripFrame(const GifAnimation& gif, int k) {
  const GifFrameInfo& f = gif.Frame(k);
  Bytes out;
  for (int y = 0; y < f.height; ++y) {
    const uint8_t* row = gif.strip.Row(y) + f.stripX;
    out.insert(out.end(), row, row + f.width);
  }
  return out;
}

// The remaining frames are decoded even when loading returned 0, so the bad-input tests run that
// step on an empty animation too.
int Load(const Bytes& bytes, GifAnimation& gif) {
  const int n = LoadGifFromBuffer(bytes, gif);
  DecodeRemainingFrames(gif);
  return n;
}

// The valid base file that many tests alter: no control blocks or local tables, so both frames use
// the global table. Different seeds keep the two frames' pixels apart, so mixing them up would
// show.
Gif TwoFrames() {
  Gif g;
  g.screenWidth = 4;
  g.screenHeight = 3;
  g.globalTable = Ramp(4);
  g.frames.push_back(MakeFrame(4, 3, RandomIndices(12, 4, 1)));
  g.frames.push_back(MakeFrame(4, 3, RandomIndices(12, 4, 2)));
  return g;
}

TEST(GifReader, SignatureIgnoresCaseAndRefusesOthers) {
  // With "GIF8" the two missing characters are not padded: the screen width's bytes follow at once
  // and stand where the version should end.
  struct Case {
    const char* signature;
    int frames;
  } cases[] = {{"GIF89a", 2}, {"gif89a", 2}, {"GiF87A", 2}, {"GIF90a", 0}, {"GIF8", 0}};
  for (const Case& c : cases) {
    Gif g = TwoFrames();
    g.signature = c.signature;
    GifFile file;
    EXPECT_EQ(ParseGifStructure(Encode(g), file), c.frames) << c.signature;
  }
}

// Frame shapes and tables through the LZW decoder, interlaced and not.
TEST(GifReader, DecodesEveryPixelOfEveryFrame) {
  // The small heights leave interlace passes empty: with 2 rows, the passes starting at rows 4 and
  // 2 have none. Colour counts of 3 and 7 are not powers of two, so the written table is padded.
  struct Case {
    int width, height, colours;
    bool interlaced, local;
  } cases[] = {
      {1, 1, 2, false, false},    {7, 5, 4, false, true},       {7, 5, 4, true, false},
      {3, 1, 2, true, true},      {5, 2, 16, true, false},      {17, 13, 16, true, true},
      {9, 9, 3, false, false},    {100, 80, 256, false, false}, {100, 80, 256, true, true},
      {333, 200, 7, false, true},
  };
  uint32_t seed = 10;
  for (const Case& c : cases) {
    Gif g;
    g.screenWidth = c.width;
    g.screenHeight = c.height;
    // Beside a local table the global one has just 2 entries, so the code size follows the local
    // table: 16 colours give 4 bits, where the global table would give 2.
    g.globalTable = Ramp(c.local ? 2 : c.colours);
    Frame f = MakeFrame(c.width, c.height, RandomIndices(c.width * c.height, c.colours, ++seed));
    f.interlaced = c.interlaced;
    if (c.local) f.localTable = Ramp(c.colours);
    g.frames = {f, f};
    g.frames[1].indices = RandomIndices(c.width * c.height, c.colours, ++seed);
    GifAnimation gif;
    ASSERT_EQ(Load(Encode(g), gif), 2) << c.width << "x" << c.height;
    EXPECT_EQ(StripFrame(gif, 1), g.frames[0].indices) << c.width << "x" << c.height;
    EXPECT_EQ(StripFrame(gif, 2), g.frames[1].indices) << c.width << "x" << c.height;
    // Frame 2 begins where frame 1's columns end.
    EXPECT_EQ(gif.Frame(2).stripX, c.width);
  }
}

// Number 0 is the global table and local ones count from 1, so the frames get 1, 0 and 2, and
// palettes holds three tables. The global ramp's last colour is white, 3 * 255 / 3 = 255 in each
// channel.
TEST(GifReader, LocalTablesAreNumberedInFileOrder) {
  Gif g = TwoFrames();
  g.frames.push_back(g.frames[0]);
  g.frames[0].localTable = Ramp(4);
  g.frames[2].localTable = Ramp(4);  // equal to the first, still its own table
  GifFile file;
  ASSERT_EQ(ParseGifStructure(Encode(g), file), 3);
  EXPECT_EQ(file.frames[0].tableIndex, 1);
  EXPECT_EQ(file.frames[1].tableIndex, 0);
  EXPECT_EQ(file.frames[2].tableIndex, 2);
  ASSERT_EQ(file.palettes.size(), 3u);
  EXPECT_EQ(file.palettes[2].count, 4);
  EXPECT_EQ(file.palettes[0].colors[3], 0xFFFFFFu);
}

// The cases keep the low two bits of the field: 4 is 100 in binary and gives 0, 6 is 110 and gives
// 2, 7 is 111 and gives 3. A result of 3, restore to previous, becomes 0 on the first frame, which
// has no earlier picture to go back to.
TEST(GifReader, GraphicControlGivesDelayTransparencyAndDisposal) {
  struct Case {
    int disposalBits;
    int firstDisposal, laterDisposal;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 0, 3}, {4, 0, 0}, {6, 2, 2}, {7, 0, 3}};
  for (const Case& c : cases) {
    Gif g = TwoFrames();
    for (Frame& f : g.frames) {
      f.control = true;
      f.disposalBits = c.disposalBits;
      f.delay = 7;
    }
    g.frames[1].transparent = true;
    g.frames[1].transIndex = 3;
    g.frames[0].transIndex = 2;  // written but not flagged
    GifFile file;
    ASSERT_EQ(ParseGifStructure(Encode(g), file), 2);
    EXPECT_EQ(file.frames[0].disposal, c.firstDisposal) << c.disposalBits;
    EXPECT_EQ(file.frames[1].disposal, c.laterDisposal) << c.disposalBits;
    // The file counts in hundredths of a second, so 7 becomes 70 ms.
    EXPECT_EQ(file.frames[0].delayMs, 70);
    EXPECT_EQ(file.frames[0].transparent, 0);
    EXPECT_EQ(file.frames[1].transparent, 1);
    EXPECT_EQ(file.frames[1].transIndex, 3);
  }
}

TEST(GifReader, FrameWithoutControlHasNoDelay) {
  GifFile file;
  ASSERT_EQ(ParseGifStructure(Encode(TwoFrames()), file), 2);
  EXPECT_EQ(file.frames[0].delayMs, 0);
  EXPECT_EQ(file.frames[0].dataStart, file.spans[0].start);
}

// The length byte comes from the id, 11 for the ids used here. SubBlocks adds the data's own
// length and the closing 0, so {1, 5, 0} is written as 3, 1, 5, 0, 0.
Bytes AppExtension(const std::string& id, Bytes data) {
  Bytes out = {0x21, 0xFF, static_cast<uint8_t>(id.size())};
  for (char c : id) out.push_back(static_cast<uint8_t>(c));
  const Bytes blocks = gif_test::SubBlocks(data);
  out.insert(out.end(), blocks.begin(), blocks.end());
  return out;
}

// Inserts blocks right after the header and the global table.
Bytes WithBlocksBeforeFrames(const Gif& g, const Bytes& blocks) {
  Bytes bytes = Encode(g);
  // The signature takes 6 bytes, the screen descriptor 7 and each colour 3, so 4 colours give
  // offset 25. This holds only for table sizes that are powers of two from 2 up, as Encode pads
  // others.
  const size_t at = 13 + 3 * g.globalTable.size();
  bytes.insert(bytes.begin() + at, blocks.begin(), blocks.end());
  return bytes;
}

// The count is read low byte first, so 0x34, 0x12 is 0x1234. The id matches in either case, but
// the sub-block must be 3 bytes long: with a fourth byte the count stays 0. A later block with
// another id does not replace the count already found.
TEST(GifReader, LoopCountFromTheApplicationExtension) {
  struct Case {
    const char* name;
    Bytes blocks;
    int loops;
  } cases[] = {
      {"none", {}, 0},
      {"netscape", AppExtension("NETSCAPE2.0", {1, 5, 0}), 5},
      {"lower case", AppExtension("netscape2.0", {1, 0x34, 0x12}), 0x1234},
      {"sub-block of 4", AppExtension("NETSCAPE2.0", {1, 5, 0, 0}), 0},
      {"other id after",
       [] {
         Bytes b = AppExtension("NETSCAPE2.0", {1, 3, 0});
         Bytes x = AppExtension("XMP DataXMP", {1, 9, 0});
         b.insert(b.end(), x.begin(), x.end());
         return b;
       }(),
       3},
  };
  for (const Case& c : cases) {
    GifFile file;
    ASSERT_EQ(ParseGifStructure(WithBlocksBeforeFrames(TwoFrames(), c.blocks), file), 2) << c.name;
    EXPECT_EQ(file.loops, c.loops) << c.name;
  }
}

TEST(GifReader, SkipsZeroBytesAndUnknownExtensions) {
  // Two stray zeros, then a comment extension with sub-blocks of 3 and 2 bytes. The first of the
  // last two zeros closes it and the other is stray again.
  Bytes blocks = {0, 0, 0x21, 0xFE, 3, 'a', 'b', 'c', 2, 'd', 'e', 0, 0};
  GifFile file;
  EXPECT_EQ(ParseGifStructure(WithBlocksBeforeFrames(TwoFrames(), blocks), file), 2);
}

TEST(GifReader, UnexpectedByteEndsTheFrameList) {
  Bytes bytes = Encode(TwoFrames());
  Gif one = TwoFrames();
  one.frames.pop_back();
  Bytes first = Encode(one);
  first.back() = 0x99;  // in place of the trailer
  // Both files are equal up to the one-frame file's trailer, so that offset in bytes is where
  // frame 2 starts. A whole, valid frame therefore follows the 0x99 and still must not be counted.
  first.insert(first.end(), bytes.begin() + first.size() - 1, bytes.end());
  GifFile file;
  EXPECT_EQ(ParseGifStructure(first, file), 1);
}

// The size is the furthest right and bottom edge of the frames: 10 + 4 = 14 and 20 + 3 = 23.
TEST(GifReader, ScreenSizeComesFromTheFrames) {
  Gif g = TwoFrames();
  g.screenWidth = 100;  // the header's size is not used
  g.screenHeight = 100;
  g.frames[1].left = 10;
  g.frames[1].top = 20;
  GifFile file;
  ASSERT_EQ(ParseGifStructure(Encode(g), file), 2);
  EXPECT_EQ(file.screenWidth, 14);
  EXPECT_EQ(file.screenHeight, 23);
}

// Frame 1 has its own table and could be drawn, but frame 2 has none to use, and the result is 0
// frames, not 1.
TEST(GifReader, ImageWithoutAnyColourTableRefusesTheFile) {
  Gif g = TwoFrames();
  g.frames[0].localTable = Ramp(4);
  g.globalTable.clear();
  GifFile file;
  EXPECT_EQ(ParseGifStructure(Encode(g), file), 0);
}

// Each bad input either loads as no GIF or keeps what decoded cleanly; the test binary runs
// under AddressSanitizer too, which catches any read or write out of bounds.
TEST(GifReaderBadInput, ForeignAndEmptyBytesAreNoGif) {
  const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1};
  for (const Bytes& bytes : {Bytes{}, png, jpeg, Bytes{'G', 'I', 'F'}}) {
    GifAnimation gif;
    EXPECT_EQ(Load(bytes, gif), 0);
    EXPECT_EQ(gif.FrameCount(), 0);
  }
}

TEST(GifReaderBadInput, EveryTruncationKeepsWholeFramesOnly) {
  const Bytes bytes = Encode(TwoFrames());
  GifFile full;
  ASSERT_EQ(ParseGifStructure(bytes, full), 2);
  // The intact file is parsed first to learn where frame 1 ends. From that cut on, at least one
  // frame must load.
  const size_t endOfFirst = full.spans[0].start + full.spans[0].length;
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    GifAnimation gif;
    const int n = Load(Bytes(bytes.begin(), bytes.begin() + cut), gif);
    // A frame whose data is cut still counts once its descriptor and code size are read.
    EXPECT_LE(n, 2) << cut;
    if (cut >= endOfFirst) {
      EXPECT_GE(n, 1) << cut;
    }
  }
}

TEST(GifReaderBadInput, TruncatedFrameDataKeepsThePixelsPresent) {
  Gif g;
  g.screenWidth = 50;
  g.screenHeight = 50;
  g.globalTable = Ramp(16);
  g.frames.push_back(MakeFrame(50, 50, RandomIndices(2500, 16, 3)));
  Bytes bytes = Encode(g);
  // Half the file takes the trailer and the tail of the pixel data with it, yet the frame still
  // counts.
  bytes.resize(bytes.size() / 2);
  GifAnimation gif;
  ASSERT_EQ(Load(bytes, gif), 1);
  const Bytes got = StripFrame(gif, 1);
  // The first rows arrived whole.
  EXPECT_TRUE(std::equal(got.begin(), got.begin() + 200, g.frames[0].indices.begin()));
  // Pixels that never arrived keep the strip's initial 0.
  EXPECT_EQ(got.back(), 0);
}

TEST(GifReaderBadInput, ZeroSizedScreenIsNoGif) {
  Gif g = TwoFrames();
  for (Frame& f : g.frames) f = MakeFrame(0, 0, {});
  // A minimum code size of 2 followed at once by the terminator: a well-formed frame without pixel
  // data.
  for (Frame& f : g.frames) f.data = {2, 0};
  GifAnimation gif;
  EXPECT_EQ(Load(Encode(g), gif), 0);
  // A header of 0 x 0 alone does not matter: the frames give the size.
  g = TwoFrames();
  g.screenWidth = g.screenHeight = 0;
  EXPECT_EQ(Load(Encode(g), gif), 2);
  EXPECT_EQ(gif.file.screenWidth, 4);
}

// Loads a 4 x 2 frame with the given raw data, followed by a good frame, and returns the first
// one's 8 pixels. The data must include the code size and end with a terminator, because the
// reader needs the block lengths to find the second frame, which must decode whatever the first
// one's codes say.
Bytes FirstFrameWithData(Bytes data) {
  Gif g;
  g.screenWidth = 4;
  g.screenHeight = 2;
  g.globalTable = Ramp(4);
  Frame f = MakeFrame(4, 2, {});
  f.data = std::move(data);
  g.frames.push_back(f);
  g.frames.push_back(MakeFrame(4, 2, {1, 2, 3, 1, 2, 3, 1, 2}));
  GifAnimation gif;
  EXPECT_EQ(Load(Encode(g), gif), 2);
  EXPECT_EQ(StripFrame(gif, 2), g.frames[1].indices) << "the next frame decodes";
  return StripFrame(gif, 1);
}

TEST(GifReaderBadInput, BadLzwStreamsKeepWhatDecodedCleanly) {
  using gif_test::PackCodes;
  // PackCodes leaves out the code size byte that must come first in a frame's data.
  auto withSize = [](int size, Bytes blocks) {
    blocks.insert(blocks.begin(), static_cast<uint8_t>(size));
    return blocks;
  };
  struct Case {
    const char* name;
    // With code size 2, code 4 clears, 5 ends and 6 is the first free entry. In the clean case 1
    // and 2 are drawn and entry 6 becomes {1, 2}; code 6 then draws 1, 2 and adds entry 7. The
    // table now holds 8 entries, so codes widen and the end code takes 4 bits.
    Bytes data;
    // Decoding stops at the first bad code and the rest stays 0. After 4 and 3 the next entry
    // would be 6, so 7 is past the table: the 3 is kept and the 1 behind it is not drawn. In the
    // case with too many pixels the strings grow by one each, 1 + 2 + 3 + 4 = 10, and output stops
    // at 8.
    Bytes pixels;
  } cases[] = {
      {"clean",
       withSize(2, PackCodes({{4, 3}, {1, 3}, {2, 3}, {6, 3}, {5, 4}})),
       {1, 2, 1, 2, 0, 0, 0, 0}},
      {"code size 12", withSize(12, PackCodes({{4096, 13}, {1, 13}})), Bytes(8, 0)},
      {"code size 0", withSize(0, PackCodes({{1, 1}})), Bytes(8, 0)},
      {"code past the table",
       withSize(2, PackCodes({{4, 3}, {3, 3}, {7, 3}, {1, 3}})),
       {3, 0, 0, 0, 0, 0, 0, 0}},
      {"string code first", withSize(2, PackCodes({{4, 3}, {6, 3}, {1, 3}})), Bytes(8, 0)},
      {"no end code", withSize(2, PackCodes({{4, 3}, {3, 3}})), {3, 0, 0, 0, 0, 0, 0, 0}},
      {"too many pixels",
       withSize(2, PackCodes({{4, 3}, {1, 3}, {6, 3}, {7, 3}, {8, 4}, {9, 4}})),
       {1, 1, 1, 1, 1, 1, 1, 1}},
      {"no data", Bytes{2, 0}, Bytes(8, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstFrameWithData(c.data), c.pixels) << c.name;
}

// Only the unchanged second frame is left. The dropped ones count neither towards the screen size
// nor the strip, which is 4 x 3 = 12 bytes.
TEST(GifReaderBadInput, FramesFarOutsideTheScreenAreDropped) {
  Gif g = TwoFrames();
  g.frames[0].left = 65000;  // right edge past any screen we draw
  g.frames.push_back(MakeFrame(65535, 65535, {}));
  g.frames.back().data = {2, 0};
  GifAnimation gif;
  ASSERT_EQ(Load(Encode(g), gif), 1);
  EXPECT_EQ(gif.file.screenWidth, 4);
  EXPECT_EQ(gif.strip.pixels.size(), 12u);
}

TEST(GifReaderBadInput, ColourIndexPastTheTableDrawsBlack) {
  Gif g;
  g.screenWidth = 2;
  g.screenHeight = 1;
  g.globalTable = {0xFF0000, 0x00FF00};
  g.frames.push_back(MakeFrame(2, 1, {}));
  g.frames[0].data = {2};
  // Two colours still use code size 2, so the stream can carry index 3 though the table ends at 1.
  // Index 1 gives green, and index 3 gives opaque black rather than a read past the table.
  const Bytes codes = gif_test::PackCodes({{4, 3}, {1, 3}, {3, 3}, {5, 3}});
  g.frames[0].data.insert(g.frames[0].data.end(), codes.begin(), codes.end());
  GifAnimation gif;
  ASSERT_EQ(Load(Encode(g), gif), 1);
  std::vector<uint32_t> argb;
  FrameArgb(gif, 1, argb);
  EXPECT_EQ(argb, (std::vector<uint32_t>{0xFF00FF00u, 0xFF000000u}));
}

TEST(GifReaderBadInput, TruncatedColourTableEndsTheParse) {
  Gif g = TwoFrames();
  g.frames[1].localTable = Ramp(256);
  Bytes bytes = Encode(g);
  GifFile file;
  ASSERT_EQ(ParseGifStructure(bytes, file), 2);
  // The frame's span starts at its descriptor, which is 10 bytes with the separator. That leaves
  // 100 of the local table's 768 bytes, so frame 2 is lost and frame 1 stays.
  bytes.resize(file.spans[1].start + 10 + 100);
  EXPECT_EQ(ParseGifStructure(bytes, file), 1);
}

// Random damage to a valid file: whatever the reader makes of it, it stays in bounds.
TEST(GifReaderBadInput, RandomDamageStaysInBounds) {
  // The undamaged file mixes a local table, interlacing, transparency, two kinds of disposal, a
  // taller frame and a loop block, so that damage can reach the code for each. No pixels are
  // compared.
  Gif g = TwoFrames();
  g.frames[0].localTable = Ramp(8);
  g.frames[0].interlaced = true;
  g.frames[1].control = true;
  g.frames[1].transparent = true;
  g.frames[1].disposalBits = 3;
  g.frames.push_back(MakeFrame(3, 9, RandomIndices(27, 4, 5)));
  g.frames.back().control = true;
  g.frames.back().disposalBits = 2;
  g.loops = 2;
  const Bytes good = Encode(g);
  std::mt19937 rng(7);
  for (int i = 0; i < 3000; ++i) {
    Bytes bytes = good;
    // Changes one to four bytes; about one round in three also cuts the file, possibly down to
    // nothing.
    for (int hits = rng() % 4 + 1; hits > 0; --hits) bytes[rng() % bytes.size()] = rng() % 256;
    if (rng() % 3 == 0) bytes.resize(rng() % bytes.size());
    GifAnimation gif;
    const int n = Load(bytes, gif);
    // Frames go in playing order from 1, each composed before it is disposed of, because each
    // composite builds on what the one before left.
    for (int k = 1; k <= n; ++k) {
      std::vector<uint32_t> argb;
      FrameArgb(gif, k, argb);
      if (gif.hasComposite) {
        ComposeFrame(gif, k);
        DisposeFrame(gif, k);
      }
    }
  }
}

}  // namespace
}  // namespace uikit
