#pragma once
// The word filter of chat lines: a fixed list of forbidden words removed from every chat line
// before the chat log and the ticker show it. Works on the decoded text, never on GBK bytes.
#include <array>
#include <string>
#include <string_view>

namespace social {

// In the order they are removed: each entry sees the text as the entries before it left it,
// so a longer word goes before a word it begins with.
extern const std::array<std::string_view, 15> kFilterWords;

// The text without any of the words: every occurrence of each entry in turn is removed, exactly
// and case-sensitively.
std::string FilterChat(std::string_view text);

}  // namespace social
