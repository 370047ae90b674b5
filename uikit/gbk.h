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

// True for a byte that starts a two-byte GBK character: 0x81 to 0xFE. Every other byte is a
// character of its own (0x80 is the euro sign).
constexpr bool IsGbkLead(unsigned char b) { return b >= 0x81 && b != 0xFF; }

// Length in bytes of the longest prefix of GBK text that fits maxBytes without splitting a
// two-byte character.
size_t GbkPrefixLength(std::string_view gbk, size_t maxBytes);

}  // namespace uikit
