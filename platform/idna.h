#pragma once
// Host names in the ASCII form the downloads' URL parser requests them by.
// By hand rather than by libidn2: that library refuses what the parser takes (symbols, emoji,
// code points newer than its tables, mixed directions, joiners, "-" at a label's ends, a mark at
// its front, "xn--" labels not valid once decoded) and takes U+2260, which the parser refuses.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The host name's ASCII form (UTS #46, nontransitional): ASCII letters in lower case, every
// other code point mapped, dropped, kept or refused by the parser's table, the whole in NFC, then
// each label beyond ASCII as "xn--" and its Punycode. Nothing when a code point is refused, before
// NFC or after it, or the result is no host name: labels of letters, digits, "-" and "_", at most
// 63 of them, no "-" at either end, none empty but for one dot that may end the name.
std::optional<std::string> AceHost(std::u32string_view host);

}  // namespace platform
