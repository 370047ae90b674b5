#pragma once
// Numbers as the table shows them: the general decimal form of up to 15 significant digits,
// no trailing ".0", a leading "-" for negatives and an exponent only for very large or very
// small values (1E+15, 1E-05).
#include <string>

namespace uikit {

std::string NumberText(double value);

}  // namespace uikit
