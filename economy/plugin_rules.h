#pragma once
// Decisions of the props plug-in bridge (plain C++): text widths and the look of the plug-in's
// timed notices.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace economy {

// The width of a text in GBK: 2 for a double-byte character, 1 for any other.
int16_t GetAnsiLen(std::string_view text);

// A notice as the label shows it, from the request's geometry (width, height, left, top) and
// style (tick ms, ticks, font size, colour, alignment). Style entries that are missing read as
// none (the label's design font, black, left-aligned, not timed); out-of-range values are
// clamped, so no request can hide the label's text or name a system colour.
struct NoticeLook {
  double width = 0, height = 0, left = 0, top = 0;
  double fontSize = 15;
  uint32_t colour = 0;
  int alignment = 0;
  int32_t intervalMs = 0;
  int16_t ticks = 0;
  // Hidden again after that many ticks; otherwise it stays until the next notice, deal or chest.
  bool Timed() const { return intervalMs > 0 && ticks > 0; }
  bool operator==(const NoticeLook&) const = default;
};
NoticeLook ReadNoticeLook(const std::vector<int32_t>& geometry, const std::vector<int32_t>& style);

}  // namespace economy
