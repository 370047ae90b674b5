/*
 * Formats a double with printf's %G at 15 significant digits, answering zero separately.
 */
#include "uikit/number_text.h"

#include <cstdio>

namespace uikit {

std::string NumberText(double value) {
  if (value == 0) return "0";  // also -0
  char text[32];
  std::snprintf(text, sizeof text, "%.15G", value);
  return text;
}

}  // namespace uikit
