/*
 * Encoder and decoder walk the same sequence of states, a code point n and a position in the label
 * so far, and a delta counts the steps from one insertion to the next. Both take their digit
 * thresholds from Threshold and the next bias from Adapted, so a change to either helper changes
 * both directions together. Arithmetic is in 32 bits, with overflow tested before or right after
 * each step that could wrap.
 */
#include "platform/punycode.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

constexpr uint32_t kBase = 36, kTMin = 1, kTMax = 26, kSkew = 38, kDamp = 700;
constexpr uint32_t kInitialBias = 72;
constexpr char32_t kInitialN = 0x80;
constexpr uint32_t kMax = std::numeric_limits<uint32_t>::max();

// The threshold of the digit at position k of a delta.
uint32_t Threshold(uint32_t k, uint32_t bias) {
  // Between the two limits the result is 1 to 25, and k - bias cannot wrap because k <= bias is
  // handled first.
  return k <= bias ? kTMin : k >= bias + kTMax ? kTMax : k - bias;
}

// points counts the code points including the new one, so it is never zero here.
uint32_t Adapted(uint32_t delta, uint32_t points, bool first) {
  delta /= first ? kDamp : 2;
  delta += delta / points;
  uint32_t k = 0;
  for (; delta > (kBase - kTMin) * kTMax / 2; k += kBase) delta /= kBase - kTMin;
  return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

char Digit(uint32_t d) { return static_cast<char>(d < 26 ? 'a' + d : '0' + d - 26); }

// A digit's value, or kBase for a character that is none.
uint32_t DigitValue(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= '0' && c <= '9') return c - '0' + 26;
  return kBase;
}

}  // namespace

std::optional<std::string> PunycodeEncoded(std::u32string_view label) {
  std::string out;
  for (char32_t c : label) {
    if (c < kInitialN) out += static_cast<char>(c);
  }
  const uint32_t basic = static_cast<uint32_t>(out.size());
  if (basic > 0) out += '-';
  char32_t n = kInitialN;
  uint32_t delta = 0, bias = kInitialBias;
  for (uint32_t done = basic; done < label.size(); ++delta, ++n) {
    char32_t m = std::numeric_limits<char32_t>::max();
    for (char32_t c : label) {
      if (c >= n) m = std::min(m, c);
    }
    if ((m - n) > (kMax - delta) / (done + 1)) return std::nullopt;
    // Each step of n passes done + 1 insertion positions, so the jump to the smallest remaining
    // code point m is made at once.
    delta += (m - n) * (done + 1);
    n = m;
    for (char32_t c : label) {
      if (c < n && ++delta == 0) return std::nullopt;
      if (c != n) continue;
      // For "bücher", delta is 124 * 6 + 1 = 745: thresholds 1, 1 and 26 give digits 10, 21 and 0,
      // so the result is "bcher-kva".
      uint32_t q = delta;
      for (uint32_t k = kBase;; k += kBase) {
        const uint32_t t = Threshold(k, bias);
        if (q < t) break;
        out += Digit(t + (q - t) % (kBase - t));
        q = (q - t) / (kBase - t);
      }
      out += Digit(q);
      bias = Adapted(delta, done + 1, done == basic);
      delta = 0;
      ++done;
    }
  }
  return out;
}

std::optional<std::u32string> PunycodeDecoded(std::string_view text) {
  // The last "-" ends the ASCII code points; one at the front ends none and is read as a digit.
  const size_t dash = text.rfind('-');
  std::u32string out;
  size_t in = 0;
  if (dash != std::string_view::npos && dash > 0) {
    for (char c : text.substr(0, dash)) {
      if (static_cast<unsigned char>(c) >= kInitialN) return std::nullopt;
      out += static_cast<char32_t>(c);
    }
    in = dash + 1;
  }
  uint32_t n = kInitialN, i = 0, bias = kInitialBias;
  while (in < text.size()) {
    const uint32_t old = i;
    for (uint32_t w = 1, k = kBase;; k += kBase) {
      // Text that ends in the middle of a delta is refused.
      if (in == text.size()) return std::nullopt;
      const uint32_t digit = DigitValue(text[in++]);
      if (digit >= kBase || digit > (kMax - i) / w) return std::nullopt;
      i += digit * w;
      const uint32_t t = Threshold(k, bias);
      if (digit < t) break;
      if (w > kMax / (kBase - t)) return std::nullopt;
      w *= kBase - t;
    }
    const auto points = static_cast<uint32_t>(out.size() + 1);
    // old is 0 only for the first delta, since i is at least 1 after each insertion.
    bias = Adapted(i - old, points, old == 0);
    if (i / points > kMax - n) return std::nullopt;
    // For "bcher-kva", i is 745 and points 6: n becomes 128 + 124 = 252, inserted at position 745
    // % 6 = 1.
    n += i / points;
    i %= points;
    if (n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF)) return std::nullopt;
    out.insert(out.begin() + i, static_cast<char32_t>(n));
    ++i;
  }
  return out;
}

}  // namespace platform
