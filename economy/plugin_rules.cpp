#include "economy/plugin_rules.h"

#include <algorithm>

#include "uikit/gbk.h"

namespace economy {
namespace {

constexpr double kDesignFontSize = 15;
constexpr double kMinFontSize = 6;
constexpr double kMaxFontSize = 72;
constexpr int32_t kMaxColour = 0xFFFFFF;
constexpr int kMaxAlignment = 2;

int32_t At(const std::vector<int32_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

}  // namespace

int16_t GetAnsiLen(std::string_view text) {
  const size_t n = uikit::ToGbk(text).size();
  return static_cast<int16_t>(std::min<size_t>(n, INT16_MAX));
}

NoticeLook ReadNoticeLook(const std::vector<int32_t>& geometry, const std::vector<int32_t>& style) {
  NoticeLook look;
  look.width = std::max(0, At(geometry, 0));
  look.height = std::max(0, At(geometry, 1));
  look.left = At(geometry, 2);
  look.top = At(geometry, 3);
  look.intervalMs = At(style, 0);
  look.ticks = static_cast<int16_t>(std::clamp<int32_t>(At(style, 1), INT16_MIN, INT16_MAX));
  if (style.size() > 2)
    look.fontSize = std::clamp<double>(style[2], kMinFontSize, kMaxFontSize);
  else
    look.fontSize = kDesignFontSize;
  look.colour = static_cast<uint32_t>(std::clamp(At(style, 3), 0, kMaxColour));
  const int alignment = At(style, 4);
  look.alignment = alignment >= 0 && alignment <= kMaxAlignment ? alignment : 0;
  return look;
}

}  // namespace economy
