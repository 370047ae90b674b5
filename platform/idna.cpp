#include "platform/idna.h"

#include <algorithm>

#include "platform/nfc.h"
#include "platform/punycode.h"
#include "platform/unicode_tables.h"

namespace platform {

namespace {

constexpr size_t kMaxLabelBytes = 63;

// The table's range of a code point beyond ASCII; nothing when the table refuses it.
const unicode::IdnaRange* RangeOf(char32_t c) {
  const auto& ranges = unicode::kIdnaRanges;
  const auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                      [](char32_t x, const auto& r) { return x < r.first; });
  if (after == ranges.begin() || c > std::prev(after)->last) return nullptr;
  return &*std::prev(after);
}

// Appends what the host name's processing makes of c; false when it refuses c.
bool AppendMapped(char32_t c, std::u32string& out) {
  if (c < 0x80) {
    out += c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    return true;
  }
  const unicode::IdnaRange* range = RangeOf(c);
  if (!range) return false;
  if (range->shifted) {
    out += static_cast<char32_t>(static_cast<int32_t>(c) + range->shift);
  } else {
    out.append(unicode::kIdnaText.subspan(range->offset, range->size).data(), range->size);
  }
  return true;
}

// True when c may stand in a host name as it is: ASCII (the labels' test judges it), or kept by
// the table. NFC can compose what the table refuses from what it keeps ("=" and U+0338 into
// U+2260).
bool IsKept(char32_t c) {
  if (c < 0x80) return true;
  const unicode::IdnaRange* range = RangeOf(c);
  return range && range->shifted && range->shift == 0;
}

bool IsAsciiLabel(std::string_view label) {
  return !label.empty() && label.size() <= kMaxLabelBytes && label.front() != '-' &&
         label.back() != '-' && std::all_of(label.begin(), label.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
         });
}

// One label's ASCII form: as it is when ASCII, else "xn--" and its Punycode. A label of more than
// 63 code points is refused before its Punycode, which could not be shorter.
std::optional<std::string> AceLabel(std::u32string_view label) {
  if (std::all_of(label.begin(), label.end(), [](char32_t c) { return c < 0x80; })) {
    return std::string(label.begin(), label.end());
  }
  if (label.size() > kMaxLabelBytes) return std::nullopt;
  const std::optional<std::string> punycode = PunycodeEncoded(label);
  if (!punycode) return std::nullopt;
  return "xn--" + *punycode;
}

}  // namespace

std::optional<std::string> AceHost(std::u32string_view host) {
  std::u32string mapped;
  for (char32_t c : host) {
    if (!AppendMapped(c, mapped)) return std::nullopt;
  }
  const std::u32string normal = Nfc(mapped);
  if (!std::all_of(normal.begin(), normal.end(), IsKept)) return std::nullopt;
  std::u32string_view name = normal;
  if (!name.empty() && name.back() == U'.') name.remove_suffix(1);
  if (name.empty()) return std::nullopt;
  std::string ace;
  for (size_t begin = 0;;) {
    const size_t dot = name.find(U'.', begin);
    const std::optional<std::string> label = AceLabel(name.substr(begin, dot - begin));
    if (!label || !IsAsciiLabel(*label)) return std::nullopt;
    ace += *label;
    if (dot == std::u32string_view::npos) break;
    ace += '.';
    begin = dot + 1;
  }
  if (name.size() < normal.size()) ace += '.';
  return ace;
}

}  // namespace platform
