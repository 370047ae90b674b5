#pragma once
// Punycode (RFC 3492): a label's code points as letters, digits and "-", and back.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The label's ASCII code points in order, then "-" when there were any, then the others as
// deltas in base 36 (lower-case letters, digits); without the "xn--" of a host name. Nothing when
// a delta overflows 32 bits.
std::optional<std::string> PunycodeEncoded(std::u32string_view label);

// The code points that PunycodeEncoded made the text from; nothing when the text is no Punycode
// (a character that is no digit, a delta that overflows, a surrogate or a code point past
// U+10FFFF).
std::optional<std::u32string> PunycodeDecoded(std::string_view text);

}  // namespace platform
