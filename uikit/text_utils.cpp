#include "uikit/text_utils.h"

#include "uikit/gbk.h"

namespace uikit {
namespace {

// The characters of the text, each as its UTF-8 bytes.
std::vector<std::string_view> SplitChars(std::string_view text) {
  std::vector<std::string_view> chars;
  while (!text.empty()) {
    size_t n = uikit::Utf8CharLength(text);
    chars.push_back(text.substr(0, n));
    text.remove_prefix(n);
  }
  return chars;
}

std::string Join(const std::vector<std::string_view>& chars, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) s += chars[i];
  return s;
}

}  // namespace

bool IsSingleByteChar(std::string_view text) {
  if (text.empty()) return false;
  if (static_cast<unsigned char>(text[0]) < 0x80) return true;
  return uikit::ToGbk(text.substr(0, uikit::Utf8CharLength(text))).size() == 1;
}

std::vector<std::string> WrapText(std::string_view text, int columns) {
  text = text.substr(0, text.find('\0'));
  std::vector<std::string_view> chars = SplitChars(text);
  const size_t n = chars.size();
  std::vector<std::string> items;
  int width = 0;
  size_t start = 0;  // first character of the next item, counted from 0
  for (size_t i = 0; i < n; ++i) {
    if (i == n - 1 || width >= columns) {
      if (start == 0) {
        items.push_back(Join(chars, 0, i + 1));  // the first line also takes character i
        start = i + 1;
      } else if (i == n - 1) {
        items.push_back(" " + Join(chars, start, n));
      } else {
        items.push_back(" " + Join(chars, start, i));
        start = i;
      }
      width = 0;
    }
    width += IsSingleByteChar(chars[i]) ? 1 : 2;
  }
  return items;
}

std::string PadLeft(std::string_view text, int width) {
  int length = static_cast<int>(SplitChars(text).size());
  std::string out;
  if (length < width) out.assign(static_cast<size_t>(width - length), ' ');
  out += text;
  return out;
}

}  // namespace uikit
