#pragma once
// A small GIF writer for tests: builds files block by block, so a test can say exactly which
// blocks, tables and codes a file holds, and break them on purpose.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gif_test {

using Bytes = std::vector<uint8_t>;

struct Frame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  Bytes indices;                     // width x height, rows top-down
  std::vector<uint32_t> localTable;  // 0x00RRGGBB; empty: none
  bool interlaced = false;
  bool control = false;  // write a graphic control extension
  int delay = 0;         // hundredths of a second
  int disposalBits = 0;  // the 3-bit field as written
  bool transparent = false;
  int transIndex = 0;
  Bytes data;  // when set: written as-is after the descriptor (code size and sub-blocks)
};

struct Gif {
  std::string signature = "GIF89a";
  int screenWidth = 0;
  int screenHeight = 0;
  std::vector<uint32_t> globalTable;  // empty: none
  int loops = -1;                     // -1: no NETSCAPE2.0 block
  std::vector<Frame> frames;
};

Bytes Encode(const Gif& gif);

// LZW codes of the indices with the given minimum code size, as data sub-blocks with their
// terminator (the code size byte not included).
Bytes LzwEncode(const Bytes& indices, int minCodeSize);

// Codes of given bit widths packed into data sub-blocks with their terminator.
Bytes PackCodes(const std::vector<std::pair<int, int>>& codes);

// Sub-blocks of at most 255 bytes and the terminator.
Bytes SubBlocks(const Bytes& payload);

// A frame of width x height with the given indices and a convenient default.
Frame MakeFrame(int width, int height, Bytes indices);

// Gray ramp table of n entries.
std::vector<uint32_t> Ramp(int n);

}  // namespace gif_test
