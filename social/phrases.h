#pragma once
// The quick phrases of chat.ini in the program's folder: section Phrase1, key num the count,
// keys 1 to num the phrases in list order.
#include <string>
#include <string_view>
#include <vector>

namespace social {

// A list never holds more phrases than this; a phrase number travels in one byte.
constexpr int kMaxPhrases = 255;

// The phrases, in order; a missing key gives an empty phrase. A missing file gives none; so
// does a num that is not a number or is below 1. num is taken to the nearest whole number and
// to at most kMaxPhrases.
std::vector<std::string> LoadPhrases(const std::string& iniPath);

// The phrase of a 1-based number, or "" when the list has no such line.
std::string PhraseAt(const std::vector<std::string>& phrases, int number);

}  // namespace social
