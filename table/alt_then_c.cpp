#include "table/alt_then_c.h"

namespace table {
namespace {

constexpr int kAlt = 18, kC = 67;

}  // namespace

bool AltThenC(std::array<int16_t, 2>& altKeyState, int keyCode) {
  if (keyCode == kAlt) {
    altKeyState[0] = 1;
  } else if (keyCode == kC) {
    altKeyState[1] = 1;
  } else {
    altKeyState = {0, 0};
  }
  if (altKeyState[0] != 1 || altKeyState[1] != 1) return false;
  altKeyState = {0, 0};
  return true;
}

}  // namespace table
