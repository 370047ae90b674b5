#pragma once
// The one test of which addresses the web panels and downloads may fetch.
#include <string_view>

namespace platform {

// True for an absolute http or https address the downloads can request: the scheme in any case,
// "//", an optional user info, a host and an optional port 1..65535, no control characters. A host
// is an IPv6 address in brackets or a host name, UTF-8 before and after its percent-escapes are
// decoded, that has an ASCII form as the downloads make it (AceHost: each code point mapped by
// their table, NFC, Punycode): labels between dots (one dot may end it) of letters, digits, "-" and
// "_", at most 63 of them, no "-" at either end. All else (javascript:, file:, relative addresses,
// "http://h:99999/", "http://a b/", "http://-h-/", "http://a㈀b/") is refused.
bool IsWebAddress(std::string_view url);

}  // namespace platform
