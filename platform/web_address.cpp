#include "platform/web_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/idna.h"

namespace platform {

namespace {

bool EqualsLower(std::string_view text, std::string_view lower) {
  return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

// The code points of a UTF-8 text; nothing when it is not UTF-8.
std::optional<std::u32string> CodePoints(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    size_t n = 0;  // the character's length, from its first byte
    if (b < 0x80) {
      n = 1;
    } else if ((b & 0xE0) == 0xC0) {
      n = 2;
    } else if ((b & 0xF0) == 0xE0) {
      n = 3;
    } else if ((b & 0xF8) == 0xF0) {
      n = 4;
    }
    if (n == 0 || i + n > text.size()) return std::nullopt;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
      const auto t = static_cast<unsigned char>(text[i + k]);
      if ((t >> 6) != 2) return std::nullopt;
      c = (c << 6) | (t & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += n;
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text with each "%" and two hex digits decoded; nothing for any other "%".
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// A host name, percent-decoded, UTF-8, that has an ASCII form. The downloads read the address's
// bytes as UTF-8 before they decode its escapes, so the host must be UTF-8 as written too: "a",
// byte C3 and "%BB" is no "aû" to them.
bool IsHostName(std::string_view encoded) {
  if (!CodePoints(encoded)) return false;
  const std::optional<std::string> decoded = PercentDecoded(encoded);
  if (!decoded) return false;
  const std::optional<std::u32string> points = CodePoints(*decoded);
  return points && AceHost(*points);
}

bool IsIpv6(std::string_view address) {
  in6_addr parsed{};
  return inet_pton(AF_INET6, std::string(address).c_str(), &parsed) == 1;
}

// A port: empty (the scheme's own), or 1..65535 in decimal.
bool IsPort(std::string_view port) {
  if (port.empty()) return true;
  if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  port.remove_prefix(std::min(port.find_first_not_of('0'), port.size()));
  return !port.empty() && port.size() <= 5 && std::stoi(std::string(port)) <= 65535;
}

// The part between "//" and the path: [user info "@"] host [":" port].
bool IsAuthority(std::string_view authority) {
  if (const size_t at = authority.find('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
    if (authority.find('@') != std::string_view::npos) return false;
  }
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos || !IsIpv6(authority.substr(1, close - 1))) return false;
    const std::string_view after = authority.substr(close + 1);
    return after.empty() || (after.front() == ':' && IsPort(after.substr(1)));
  }
  const size_t colon = authority.find(':');
  return IsHostName(authority.substr(0, colon)) &&
         (colon == std::string_view::npos || IsPort(authority.substr(colon + 1)));
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  if (std::any_of(url.begin(), url.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
    return false;
  }
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, colon);
  if (!EqualsLower(scheme, "http") && !EqualsLower(scheme, "https")) return false;
  const std::string_view rest = url.substr(colon + 1);
  if (!rest.starts_with("//")) return false;
  const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  return IsAuthority(authority);
}

}  // namespace platform
