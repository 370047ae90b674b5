#include "platform/nfc.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace platform {
namespace {

// The code points in hex, for the messages.
std::string Codes(std::u32string_view text) {
  std::string out;
  char code[12];
  for (char32_t c : text) {
    std::snprintf(code, sizeof code, "%04X ", static_cast<unsigned>(c));
    out += code;
  }
  return out;
}

TEST(Nfc, DecomposesOrdersAndComposes) {
  const struct {
    std::u32string text;
    std::u32string nfc;
  } cases[] = {
      {U"", U""},
      {U"abc", U"abc"},
      {U"e\u0301", U"\u00E9"},
      {U"\u00E9", U"\u00E9"},
      {U"A\u030A\u0301", U"\u01FA"},  // two steps
      {U"u\u0308\u0304", U"\u01D6"},
      {U"s\u0307\u0323", U"\u1E69"},        // below before above, then both join
      {U"e\u0301\u0323", U"\u1EB9\u0301"},  // the dot joins first; no e with both
      {U"a\u0301\u0301", U"\u00E1\u0301"},  // the second acute is blocked by the first
      {U"a\u0328\u0301", U"\u0105\u0301"},
      {U"\u0301a", U"\u0301a"},  // nothing before the mark to join
      {U"\u212B", U"\u00C5"},    // singletons decompose for good
      {U"\u2126", U"\u03A9"},
      {U"\u0958", U"\u0915\u093C"},  // excluded from composition
      {U"\u0344", U"\u0308\u0301"},  // decomposes to marks only
      {U"\u0DD9\u0DCF", U"\u0DDC"},  // two starters that join
      {U"\u1100\u1161", U"\uAC00"},  // Hangul by arithmetic
      {U"\u1100\u1161\u11A8", U"\uAC01"},
      {U"\uAC00\u11A8", U"\uAC01"},
      {U"\uAC01", U"\uAC01"},
      {U"\uAC01\u11A8", U"\uAC01\u11A8"},  // a syllable with its final takes no other
      {U"\u1113\u1161", U"\u1113\u1161"},  // one past the last leading consonant
      {U"\u1100\u1176", U"\u1100\u1176"},  // one past the last vowel
      {U"\uAC00\u11A7", U"\uAC00\u11A7"},  // one below the first final
      {U"\u1112\u1175\u11C2", U"\uD7A3"},  // the last of each part
      {U"\u1100\u0301\u1161", U"\u1100\u0301\u1161"},
  };
  for (const auto& c : cases) EXPECT_EQ(Codes(Nfc(c.text)), Codes(c.nfc)) << Codes(c.text);
}

}  // namespace
}  // namespace platform
