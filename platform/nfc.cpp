/*
 * Text goes through three passes: Decompose expands each code point in full, runs of combining
 * marks are sorted by CombiningClass, and Composed joins pairs back into the output. The passes
 * depend on that order, since the composing loop judges by the class of the mark just before
 * whether a mark is blocked. Lookups are binary searches, so each table must stay sorted by the
 * key its lookup compares.
 */
#include "platform/nfc.h"

#include <algorithm>
#include <optional>

#include "platform/unicode_tables.h"

namespace platform {

namespace {

// The Hangul syllables: leading consonant, vowel and optional trailing consonant by arithmetic.
constexpr char32_t kSBase = 0xAC00, kLBase = 0x1100, kVBase = 0x1161, kTBase = 0x11A7;
// Trailing index 0 means no trailing consonant, so kTBase lies one below the first real one.
constexpr char32_t kLCount = 19, kVCount = 21, kTCount = 28;
constexpr char32_t kNCount = kVCount * kTCount, kSCount = kLCount * kNCount;

int CombiningClass(char32_t c) {
  const auto& ranges = unicode::kCombiningClasses;
  // Only the last range starting at or before c can hold it; outside that range the class is 0, a
  // starter.
  const auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                      [](char32_t x, const auto& r) { return x < r.first; });
  return after != ranges.begin() && c <= std::prev(after)->last ? std::prev(after)->ccc : 0;
}

void Decompose(char32_t c, std::u32string& out) {
  // U+D55C gives s = 10588: 10588 / 588 = 18, the remainder 4 / 28 = 0, and 10588 % 28 = 4, hence
  // U+1112, U+1161, U+11AB.
  if (c >= kSBase && c < kSBase + kSCount) {
    const char32_t s = c - kSBase;
    out += kLBase + s / kNCount;
    out += kVBase + s % kNCount / kTCount;
    if (s % kTCount != 0) out += kTBase + s % kTCount;
    return;
  }
  const auto& table = unicode::kDecompositions;
  const auto found = std::lower_bound(table.begin(), table.end(), c,
                                      [](const auto& d, char32_t x) { return d.composite < x; });
  if (found == table.end() || found->composite != c) {
    out += c;
    return;
  }
  // The parts may decompose further, hence the recursion; a second of 0 means there is only one
  // part.
  Decompose(found->first, out);
  if (found->second != 0) Decompose(found->second, out);
}

std::optional<char32_t> Composed(char32_t first, char32_t second) {
  if (first >= kLBase && first < kLBase + kLCount && second >= kVBase &&
      second < kVBase + kVCount) {
    return kSBase + ((first - kLBase) * kVCount + second - kVBase) * kTCount;
  }
  // Only a syllable still without a trailing consonant can take one.
  if (first >= kSBase && first < kSBase + kSCount && (first - kSBase) % kTCount == 0 &&
      second > kTBase && second < kTBase + kTCount) {
    return first + (second - kTBase);
  }
  const auto& table = unicode::kCompositions;
  const auto found = std::lower_bound(table.begin(), table.end(), std::pair(first, second),
                                      [](const auto& c, const std::pair<char32_t, char32_t>& p) {
                                        return std::pair(c.first, c.second) < p;
                                      });
  if (found == table.end() || found->first != first || found->second != second) {
    return std::nullopt;
  }
  return found->composite;
}

}  // namespace

std::u32string Nfc(std::u32string_view text) {
  std::u32string points;
  for (char32_t c : text) Decompose(c, points);
  // Canonical order: each run of non-starters sorted by class, equal classes kept in order.
  for (auto run = points.begin(); run != points.end();) {
    run = std::find_if(run, points.end(), [](char32_t c) { return CombiningClass(c) != 0; });
    const auto end =
        std::find_if(run, points.end(), [](char32_t c) { return CombiningClass(c) == 0; });
    std::stable_sort(run, end,
                     [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
    run = end;
  }
  // Canonical composition: a code point joins the last starter unless a code point between them
  // has a class as high as its own, or is a starter.
  std::u32string out;
  std::optional<size_t> starter;
  int last_class = 0;
  for (char32_t c : points) {
    const int ccc = CombiningClass(c);
    if (starter && (out.size() == *starter + 1 || last_class < ccc)) {
      if (const std::optional<char32_t> joined = Composed(out[*starter], c)) {
        // last_class stays as it was, because a joined mark no longer stands in between: a,
        // U+0323, U+0302 becomes U+1EA1, then U+1EAD.
        out[*starter] = *joined;
        continue;
      }
    }
    if (ccc == 0) starter = out.size();
    last_class = ccc;
    out += c;
  }
  return out;
}

}  // namespace platform
