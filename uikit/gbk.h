#pragma once
// GBK (code page 936) text, the encoding of records, INI files, digests and list boxes.
#include <string>
#include <string_view>

namespace uikit {

// UTF-8 to GBK bytes; a character GBK lacks becomes "?", as does malformed UTF-8.
std::string ToGbk(std::string_view utf8);

// GBK bytes to UTF-8; a byte sequence that is not GBK becomes "?".
std::string FromGbk(std::string_view gbk);

// Bytes of the first UTF-8 character of text: its lead byte and the continuation bytes that
// follow, at most as many as the lead byte announces (1 for a stray byte; 0 for empty text).
size_t Utf8CharLength(std::string_view text);

// Length in bytes of the longest prefix of GBK text that fits maxBytes without splitting a
// two-byte character (a byte with the high bit set starts one).
size_t GbkPrefixLength(std::string_view gbk, size_t maxBytes);

}  // namespace uikit
