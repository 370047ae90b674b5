#pragma once
// Text helpers for the list boxes (chat log, notices, score columns). Text is UTF-8; widths are
// those of the text in GBK, where the list boxes' font gives a two-byte character two columns.
#include <string>
#include <string_view>
#include <vector>

namespace uikit {

// True when the first character of the UTF-8 text is one byte in GBK (a character GBK lacks is
// stored as "?", so it counts as one byte too). False for an empty text.
bool IsSingleByteChar(std::string_view text);

// The items that AddWrappedText adds: the first line takes the characters whose widths reach
// `columns` plus one more; each later line starts with a space. Text stops at a NUL.
std::vector<std::string> WrapText(std::string_view text, int columns);

// Adds the text wrapped at `columns` to any list with an AddItem(std::string) call.
template <typename List>
void AddWrappedText(List& list, std::string_view text, int columns) {
  for (const std::string& item : WrapText(text, columns)) list.AddItem(item);
}

// Puts spaces in front of the text until it is `width` characters long.
std::string PadLeft(std::string_view text, int width);

}  // namespace uikit
