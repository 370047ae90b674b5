#pragma once
// The one test of which addresses the web panels and downloads may fetch.
#include <string_view>

namespace platform {

// True for an absolute http or https address with a host ("http://host/..."), the scheme in
// any letter case and no control characters. Everything else (javascript:, file:, about:,
// data:, relative addresses) is refused.
bool IsWebAddress(std::string_view url);

}  // namespace platform
