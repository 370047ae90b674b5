#pragma once
// Unicode normalization form C.
#include <string>
#include <string_view>

namespace platform {

// The text in normalization form C: each code point canonically decomposed, each run of
// combining marks in the order of their combining classes, then canonically composed. Hangul
// syllables decompose and compose by their arithmetic.
std::u32string Nfc(std::u32string_view text);

}  // namespace platform
