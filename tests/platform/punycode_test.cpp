#include "platform/punycode.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Punycode, EncodesAndDecodesTheSamples) {
  const struct {
    std::u32string label;
    std::string punycode;
  } cases[] = {
      {U"", ""},
      {U"bücher", "bcher-kva"},
      {U"münchen", "mnchen-3ya"},
      {U"ü-", "--dha"},
      {U"-ü", "--eha"},
      {U"他们为什么不说中文", "ihqwcrb4cv8a8dqg056pqjye"},
      {U"\u0644\u064A\u0647\u0645\u0627\u0628\u062A\u0643\u0644\u0645\u0648\u0634\u0639\u0631"
       U"\u0628\u064A\u061F",
       "egbpdaj6bu4bxfgehfvwxn"},
      {U"3年B組金八先生", "3B-ww4c5e180e575a65lsy2b"},  // ASCII kept in its case
      {U"安室奈美恵-with-SUPER-MONKEYS", "-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n"},
      {U"そのスピードで", "d9juau41awczczp"},
      {U"-> $1.00 <-", "-> $1.00 <--"},  // ASCII alone still gets its "-"
      {U"\U0001D49C\U0010FFFF", "521hg8423d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PunycodeEncoded(c.label), c.punycode) << c.punycode;
    EXPECT_EQ(PunycodeDecoded(c.punycode), c.label) << c.punycode;
  }
}

TEST(Punycode, RefusesOverflowsAndWhatIsNoPunycode) {
  std::u32string long_label(4000, U'a');
  long_label += U'\U0010FFFF';  // its delta, 0x10FF7F times 4001, passes 32 bits
  EXPECT_EQ(PunycodeEncoded(long_label), std::nullopt);
  for (const char* text : {
           "-abc",         // a "-" at the front is no digit
           "abc-!",        // nor is "!"
           "zz",           // a delta cut short
           "99999999999",  // a delta past 32 bits
           "a-rc4g",       // a surrogate
           "en32g",        // past U+10FFFF
           "ü-a",          // beyond ASCII before the "-"
       }) {
    EXPECT_EQ(PunycodeDecoded(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace platform
