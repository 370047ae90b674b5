#pragma once
// GBK (code page 936) text, the encoding of records, INI files, digests and list boxes.
#include <string>
#include <string_view>

namespace uikit {

// UTF-8 to GBK bytes; a character GBK lacks becomes "?", as does malformed UTF-8.
std::string ToGbk(std::string_view utf8);

// GBK bytes to UTF-8; a byte sequence that is not GBK becomes "?".
std::string FromGbk(std::string_view gbk);

// Length in bytes of the longest prefix of GBK text that fits maxBytes without splitting a
// two-byte character (a byte with the high bit set starts one).
size_t GbkPrefixLength(std::string_view gbk, size_t maxBytes);

}  // namespace uikit
