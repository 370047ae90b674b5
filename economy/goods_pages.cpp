/*
 * Works out which slice of the display stacks a page shows and which page an arrow leads to.
 * Neither calculation keeps state: the stack count or the label text comes in, and the caller
 * applies the answer.
 */
#include "economy/goods_pages.h"

#include <algorithm>
#include <charconv>

namespace economy {
namespace {

std::optional<int16_t> WholeNumber(std::string_view text) {
  int16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that is not part of the number, so leftover text is
  // caught by the end check.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

GoodsPage DecideGoodsPage(size_t stacks, int16_t page) {
  GoodsPage out;
  out.page = page < 1 ? 1 : page;
  while (static_cast<size_t>(out.page - 1) * kGoodsSlots >= stacks) {
    if (out.page <= 1) return out;
    --out.page;
  }
  // Rounds up: 25 stacks give 3 pages, and page 5 of them is lowered to 3, with first 24 and count
  // 1.
  out.pages = static_cast<int16_t>((stacks + kGoodsSlots - 1) / kGoodsSlots);
  out.first = static_cast<size_t>(out.page - 1) * kGoodsSlots;
  out.count = std::min<size_t>(kGoodsSlots, stacks - out.first);
  return out;
}

std::optional<int16_t> PageAfterArrow(std::string_view label, int arrow) {
  const size_t slash = label.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::optional<int16_t> current = WholeNumber(label.substr(0, slash));
  const std::optional<int16_t> total = WholeNumber(label.substr(slash + 1));
  if (!current || !total) return std::nullopt;  // also a second "/"
  if (arrow == 0) {
    if (*current == 1) return std::nullopt;
    return static_cast<int16_t>(*current - 1);
  }
  if (*current >= *total) return std::nullopt;
  return static_cast<int16_t>(*current + 1);
}

}  // namespace economy
