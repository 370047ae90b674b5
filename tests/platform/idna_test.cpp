#include "platform/idna.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(AceHost, MapsNormalizesAndEncodesEachLabel) {
  const struct {
    std::u32string host;
    std::optional<std::string> ace;
  } cases[] = {
      {U"Example.TEST", "example.test"},
      {U"Bücher.de.", "xn--bcher-kva.de."},
      {U"ＡＢ．c", "ab.c"},          // full-width forms mapped
      {U"a\u00ADb\u200Bc", "abc"},   // dropped
      {U"straße", "xn--strae-oqa"},  // ß kept
      {U"e\u0301", "xn--9ca"},       // composed first
      {U"\u1100\u1161", "xn--o39a"},
      {U"a\u3002b", "a.b"},
      {U"\u212B", "xn--5ca"},  // mapped to å
      // Refused.
      {U"", std::nullopt},
      {U".", std::nullopt},
      {U"a\u3200b", std::nullopt},   // refused by the table
      {U"a\u00A0b", std::nullopt},   // mapped to a space
      {U"a\u2488b", std::nullopt},   // mapped to "1."
      {U"a=\u0338b", std::nullopt},  // composed into U+2260, which the table refuses
      {U"a<\u0338b", std::nullopt},  // U+226E likewise
      {U"\u3002a", std::nullopt},
      {U"a..b", std::nullopt},
      {U"a\u3002\u3002", std::nullopt},
      {U"\u00AD", std::nullopt},
      {U"-ab", std::nullopt},
      {U"я" + std::u32string(55, U'a'), std::nullopt},  // 64 bytes in ASCII
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AceHost(c.host), c.ace) << (c.ace ? *c.ace : "(refused)");
  }
  EXPECT_EQ(AceHost(U"я" + std::u32string(54, U'a'))->size(), 63u);
}

}  // namespace
}  // namespace platform
