#pragma once
// The Unicode data of the host names' processing, as the downloads' URL parser has it. The build
// writes the tables (tools/unicode_tables) from that parser's own answers.
#include <cstdint>
#include <span>

namespace platform::unicode {

// What a host name's processing makes of the code points first..last: each becomes the text
// kIdnaText[offset, offset + size) (an empty one: dropped), or, when shifted, its own code point
// plus shift (0: kept). A code point beyond ASCII in no range is refused.
struct IdnaRange {
  char32_t first;
  char32_t last;
  int32_t shift;
  uint16_t offset;
  uint8_t size;
  bool shifted;
};
extern const std::span<const IdnaRange> kIdnaRanges;  // by first
extern const std::span<const char32_t> kIdnaText;

// The code points first..last have the canonical combining class ccc; all others 0.
struct CombiningClassRange {
  char32_t first;
  char32_t last;
  uint8_t ccc;
};
extern const std::span<const CombiningClassRange> kCombiningClasses;  // by first

// The canonical decomposition of a code point, one step: one or two code points (second 0 for
// one). Hangul syllables go by their arithmetic and are not here.
struct Decomposition {
  char32_t composite;
  char32_t first;
  char32_t second;
};
extern const std::span<const Decomposition> kDecompositions;  // by composite

// The pairs that canonical composition joins (the decompositions of two code points that no
// exclusion keeps apart), Hangul again aside.
struct Composition {
  char32_t first;
  char32_t second;
  char32_t composite;
};
extern const std::span<const Composition> kCompositions;  // by first, then second

}  // namespace platform::unicode
