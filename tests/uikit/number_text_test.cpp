// Numbers in the general decimal form of the table's captions.
#include "uikit/number_text.h"

#include <gtest/gtest.h>

namespace uikit {
namespace {

TEST(NumberText, GeneralDecimalOf15SignificantDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1000, "1000"},
      {65000, "65000"},
      {-5, "-5"},
      {2.5, "2.5"},
      {0.1 + 0.2, "0.3"},  // 15 digits hide the binary remainder
      {1.0 / 3, "0.333333333333333"},
      {123456789012345, "123456789012345"},
      {1234567890123456, "1.23456789012346E+15"},
      {18446744073709551615.0, "1.84467440737096E+19"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace uikit
