#include "uikit/text_utils.h"

#include <algorithm>
#include <charconv>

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

// The spaces that bring the text to `width` characters.
std::string PadSpaces(std::string_view text, int width) {
  const int length = static_cast<int>(SplitChars(text).size());
  return std::string(length < width ? static_cast<size_t>(width - length) : 0, ' ');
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
  return PadSpaces(text, width) + std::string(text);
}

std::string PadRight(std::string_view text, int width) {
  return std::string(text) + PadSpaces(text, width);
}

namespace {

// The length of the number at the start of text (sign, digits, a fraction, an exponent); 0 when
// it holds no digit.
size_t NumberLength(std::string_view text) {
  size_t end = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const size_t digitsFrom = end;
  size_t digitCount = 0;
  auto digits = [&] {
    for (; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end) ++digitCount;
  };
  digits();
  if (end < text.size() && text[end] == '.') {
    ++end;
    digits();
  }
  if (digitCount == 0) return 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t exp = end + 1;
    if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) ++exp;
    if (exp < text.size() && text[exp] >= '0' && text[exp] <= '9') {
      end = exp;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    }
  }
  return end > digitsFrom ? end : 0;
}

std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<double> LeadingNumber(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return 0.0;
  text.remove_prefix(start);
  const size_t end = NumberLength(text);
  if (end == 0) return 0.0;
  const bool plus = text[0] == '+';
  double v = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + plus, text.data() + end, v);
  if (ec != std::errc()) return std::nullopt;
  return v;
}

std::string ReplaceAllNoCase(std::string_view text, std::string_view from, std::string_view to) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  auto same = [&](char a, char b) { return lower(a) == lower(b); };
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    if (!from.empty() && text.size() - at >= from.size() &&
        std::equal(from.begin(), from.end(), text.begin() + at, same)) {
      out += to;
      at += from.size();
    } else {
      out += text[at++];
    }
  }
  return out;
}

bool IsNumeric(std::string_view text) {
  text = TrimSpaces(text);
  return !text.empty() && NumberLength(text) == text.size() && LeadingNumber(text).has_value();
}

}  // namespace uikit
