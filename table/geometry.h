#pragma once
// Plain geometry of the table window: design values of the 1024 x 768 table times the scale.
#include <cmath>
#include <cstdint>

namespace table {

struct Point {
  double left = 0, top = 0;
};

struct Size {
  double width = 0, height = 0;
};

struct Rect {
  double left = 0, top = 0, width = 0, height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

// The small table of screens below 1024 x 768.
constexpr double kSmallScale = 0.78125;

struct Scale {
  double x = 1.0, y = 1.0;
  // A few controls take values, pictures or fonts of their own on small screens.
  bool Small() const { return x < 1.0; }
  Point At(double left, double top) const { return {left * x, top * y}; }
  Size Sized(double width, double height) const { return {width * x, height * y}; }
  Rect Box(double left, double top, double width, double height) const {
    return {left * x, top * y, width * x, height * y};
  }
};

constexpr Scale kFullScale{1.0, 1.0};
constexpr Scale kSmallTable{kSmallScale, kSmallScale};

// A value stored into a 16-bit Integer: nearest whole number, a half to the even neighbour.
inline int16_t RoundInt(double v) { return static_cast<int16_t>(std::nearbyint(v)); }

}  // namespace table
