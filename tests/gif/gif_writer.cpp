/*
 * Turns a Gif description into the bytes of a file, written front to back into one growing vector.
 * Encode lays down the header, tables, loop block and frames, and closes with the trailer. A
 * frame's pixels are put in interlaced order if asked, turned into codes by LzwEncode, packed into
 * bits by PackCodes and cut into length-prefixed pieces by SubBlocks. A frame with its own data
 * skips that chain, and nothing is validated, so a test can write a broken file.
 */
#include "tests/gif/gif_writer.h"

#include <map>

namespace gif_test {
namespace {

// GIF stores 16-bit numbers low byte first. Higher bits of v are dropped.
void Word(Bytes& out, int v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

// Bits of a table of n entries as written in a packed byte (n rounded up to a power of 2).
int TableBits(size_t n) {
  // Starting at 1 makes 2 entries the smallest table; 3 entries give 2 bits and 256 give 8. The
  // packed byte stores this minus one in three bits, so tables must not exceed 256 entries.
  int bits = 1;
  while ((size_t{1} << bits) < n) ++bits;
  return bits;
}

// The file can only state power-of-two sizes, so the rest is filled with black: 3 colours are
// written as 4 entries, 12 bytes.
void Table(Bytes& out, const std::vector<uint32_t>& table) {
  const size_t n = size_t{1} << TableBits(table.size());
  for (size_t i = 0; i < n; ++i) {
    const uint32_t c = i < table.size() ? table[i] : 0;
    out.push_back((c >> 16) & 0xFF);
    out.push_back((c >> 8) & 0xFF);
    out.push_back(c & 0xFF);
  }
}

// Reorders top-down rows into the four interlace passes; 5 rows come out as 0, 4, 2, 1, 3. The
// indices must hold width x height entries, or the copy runs past their end.
Bytes InterlacedRows(const Frame& f) {
  Bytes out;
  static const int kStart[4] = {0, 4, 2, 1};
  static const int kStep[4] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kStart[pass]; y < f.height; y += kStep[pass]) {
      out.insert(out.end(), f.indices.begin() + y * f.width, f.indices.begin() + (y + 1) * f.width);
    }
  }
  return out;
}

}  // namespace

// 300 bytes become a block of 255, one of 45 and the closing 0. An empty payload gives just the
// closing 0.
Bytes SubBlocks(const Bytes& payload) {
  Bytes out;
  for (size_t i = 0; i < payload.size(); i += 255) {
    const size_t n = std::min<size_t>(255, payload.size() - i);
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), payload.begin() + i, payload.begin() + i + n);
  }
  out.push_back(0);
  return out;
}

Bytes PackCodes(const std::vector<std::pair<int, int>>& codes) {
  Bytes payload;
  uint32_t buffer = 0;
  int count = 0;
  for (auto [code, width] : codes) {
    // Codes fill bytes from the lowest bit up: 4, 1 and 2 at 3 bits each make 4 + 8 + 128 = 0x8C,
    // with one bit left over. At most 7 bits wait here, so a 13-bit code still fits the buffer.
    buffer |= static_cast<uint32_t>(code) << count;
    count += width;
    while (count >= 8) {
      payload.push_back(buffer & 0xFF);
      buffer >>= 8;
      count -= 8;
    }
  }
  if (count > 0) payload.push_back(buffer & 0xFF);
  return SubBlocks(payload);
}

// Indices must be below 1 << minCodeSize, or they would be taken for the clear and end codes. With
// size 2, the row 1, 1, 1 sends clear 4, then 1 while storing {1, 1} as 6, then 6 and the end code
// 5.
Bytes LzwEncode(const Bytes& indices, int minCodeSize) {
  const int clear = 1 << minCodeSize;
  std::vector<std::pair<int, int>> codes;
  std::map<std::pair<int, int>, int> table;
  int codeSize = minCodeSize + 1;
  int next = clear + 2;
  codes.push_back({clear, codeSize});
  int prefix = -1;
  for (uint8_t c : indices) {
    if (prefix < 0) {
      prefix = c;
      continue;
    }
    auto it = table.find({prefix, c});
    if (it != table.end()) {
      prefix = it->second;
      continue;
    }
    codes.push_back({prefix, codeSize});
    if (next < 4096) {
      // With 3-bit codes, storing entry 8 leaves next at 9, and from then on codes take 4 bits.
      table[{prefix, c}] = next++;
      // The decoder widens its codes once its table reaches the next power of two, one code
      // later than the encoder adds the entry.
      if (next - 1 == (1 << codeSize) && codeSize < 12) ++codeSize;
    } else {
      // The table is full at 4096 entries. The clear code still goes out at the old width, because
      // the decoder resets its own width only after reading it.
      codes.push_back({clear, codeSize});
      table.clear();
      codeSize = minCodeSize + 1;
      next = clear + 2;
    }
    prefix = c;
  }
  if (prefix >= 0) {
    codes.push_back({prefix, codeSize});
    // The decoder adds an entry for this last code too (unless it is the first since a
    // clear), and may widen before the end code.
    if (next > clear + 2 && next == (1 << codeSize) && codeSize < 12) ++codeSize;
  }
  codes.push_back({clear + 1, codeSize});
  return PackCodes(codes);
}

Bytes Encode(const Gif& gif) {
  Bytes out(gif.signature.begin(), gif.signature.end());
  Word(out, gif.screenWidth);
  Word(out, gif.screenHeight);
  // The top bit says that a table follows, so 4 colours give 0x81.
  out.push_back(gif.globalTable.empty() ? 0 : 0x80 | (TableBits(gif.globalTable.size()) - 1));
  out.push_back(0);  // background colour index
  out.push_back(0);  // pixel aspect ratio
  if (!gif.globalTable.empty()) Table(out, gif.globalTable);
  if (gif.loops >= 0) {
    const Bytes app = {0x21, 0xFF, 11,  'N', 'E', 'T', 'S', 'C', 'A', 'P',
                       'E',  '2',  '.', '0', 3,   1,   0,   0,   0};
    out.insert(out.end(), app.begin(), app.end());
    // The block ends with the count's low byte, its high byte and the terminator, hence the
    // offsets 3 and 2 from the end.
    out[out.size() - 3] = gif.loops & 0xFF;
    out[out.size() - 2] = (gif.loops >> 8) & 0xFF;
  }
  for (const Frame& f : gif.frames) {
    if (f.control) {
      out.insert(out.end(), {0x21, 0xF9, 4});
      // Disposal sits above the transparency flag and one unused bit: disposal 3 with transparency
      // gives 0x0D.
      out.push_back(static_cast<uint8_t>((f.disposalBits << 2) | (f.transparent ? 1 : 0)));
      Word(out, f.delay);
      out.push_back(static_cast<uint8_t>(f.transIndex));
      out.push_back(0);
    }
    out.push_back(0x2C);
    Word(out, f.left);
    Word(out, f.top);
    Word(out, f.width);
    Word(out, f.height);
    uint8_t packed = f.interlaced ? 0x40 : 0;
    if (!f.localTable.empty()) packed |= 0x80 | (TableBits(f.localTable.size()) - 1);
    out.push_back(packed);
    if (!f.localTable.empty()) Table(out, f.localTable);
    if (!f.data.empty()) {
      out.insert(out.end(), f.data.begin(), f.data.end());
      continue;
    }
    const size_t tableSize = f.localTable.empty() ? gif.globalTable.size() : f.localTable.size();
    // A two-colour table needs 1 bit, but GIF image data starts at code size 2.
    const int minCodeSize = std::max(2, TableBits(tableSize));
    out.push_back(static_cast<uint8_t>(minCodeSize));
    const Bytes lzw = LzwEncode(f.interlaced ? InterlacedRows(f) : f.indices, minCodeSize);
    out.insert(out.end(), lzw.begin(), lzw.end());
  }
  out.push_back(0x3B);
  return out;
}

Frame MakeFrame(int width, int height, Bytes indices) {
  Frame f;
  f.width = width;
  f.height = height;
  f.indices = std::move(indices);
  return f;
}

std::vector<uint32_t> Ramp(int n) {
  std::vector<uint32_t> t(n);
  for (int i = 0; i < n; ++i) {
    // Four entries give 0, 85, 170 and 255. A single entry is black, which also avoids dividing by
    // zero.
    const uint32_t v = n > 1 ? static_cast<uint32_t>(i * 255 / (n - 1)) : 0;
    t[i] = (v << 16) | (v << 8) | v;
  }
  return t;
}

}  // namespace gif_test
