#include "social/word_filter.h"

namespace social {

// Names and the organisation are invented stand-ins; the list is the client's own.
const std::array<std::string_view, 15> kFilterWords = {
    "甲先生",    // 1-4: names of leaders
    "乙先生",    //
    "丙先生",    //
    "丁先生",    //
    "无名社",    // 5: a banned organisation
    "去你妈",    // 6-8: one insult, three pronouns
    "去他妈",    //
    "去她妈",    //
    "王八羔子",  // 9: an insult beginning with entry 10, so it goes first and goes whole
    "王八",      // 10
    "淫",        // 11: obscene
    "色情",      // 12-13: pornography
    "黄片",      //
    "fuck",      // 14-15: English, lower case
    "shit",      //
};

std::string FilterChat(std::string_view text) {
  std::string out(text);
  for (std::string_view word : kFilterWords) {
    if (word.empty()) continue;
    for (size_t at = out.find(word); at != std::string::npos; at = out.find(word, at)) {
      out.erase(at, word.size());
    }
  }
  return out;
}

}  // namespace social
