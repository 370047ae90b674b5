#pragma once
// The goods window's pages: twelve display stacks a page, and the paging arrows.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace economy {

constexpr int kGoodsSlots = 12;

struct GoodsPage {
  int16_t page = 1;   // the page asked for, lowered while it lies past the last stack
  int16_t pages = 0;  // 0: no stacks at all, the window stays cleared
  size_t first = 0;   // the stack in slot 1, from 0
  size_t count = 0;   // the slots filled, 1..12 when there are stacks
};

// The page of `stacks` display stacks that shows `page` (below 1 counts as 1), or the last page
// that still has stacks.
GoodsPage DecideGoodsPage(size_t stacks, int16_t page);

// The page that arrow 0 (previous) or 1 (next) goes to from the page label "current/total";
// nothing on the first or last page, or when the label is not two whole numbers around "/".
std::optional<int16_t> PageAfterArrow(std::string_view label, int arrow);

}  // namespace economy
