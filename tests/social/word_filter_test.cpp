// The word filter: each entry in turn, removed exactly and case-sensitively.
#include "social/word_filter.h"

#include <gtest/gtest.h>

namespace social {
namespace {

TEST(FilterChat, Cases) {
  struct Case {
    const char* what;
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {"a name goes, the rest stays", "我支持甲先生的说法", "我支持的说法"},
      {"one of the three pronoun forms loses exactly its three characters", "你 去她妈 的 ",
       "你  的 "},
      {"the four-character insult goes whole before its first two are tried", "你这个王八羔子！",
       "你这个！"},
      {"its first two alone go too", "王八", ""},
      {"a removal joins the pieces of a later entry", "色淫情片", "片"},
      {"pieces that form an earlier entry stay", "王色情八", "王八"},
      {"capitals are not the word", "FUCK Shit", "FUCK Shit"},
      {"lower case inside a longer word", "fucking shitty", "ing ty"},
      {"every occurrence", "黄片黄片黄片", ""},
      {"nothing to remove", "大家好！", "大家好！"},
      {"the empty text", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterChat(c.text), c.want) << c.what;
}

}  // namespace
}  // namespace social
