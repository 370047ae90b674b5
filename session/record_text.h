#pragma once
// Text in records: GBK, one byte per single-byte character and two, lead byte first, per
// double-byte character; a 0 byte or the field's end stops it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "session/record.h"

namespace session {

// Writes UTF-8 text as GBK from offset, never at or past end; a text that does not fit is cut
// before the first character that would cross end. Writes no terminator. Returns the offset
// after the last byte written.
size_t StrToGbk(Record& r, size_t offset, std::string_view utf8, size_t end);
// The same for text already in GBK.
size_t PutGbk(Record& r, size_t offset, std::string_view gbk, size_t end);

// GBK bytes of the first maxChars characters of a UTF-8 text.
std::string GbkFirstChars(std::string_view utf8, size_t maxChars);

// One byte per character, each the character's single-byte code; nullopt when a character has
// none (a double-byte character).
std::optional<std::string> SingleByteCodes(std::string_view utf8);
// The same, but a character without a single-byte code becomes a 0 byte.
std::string SingleByteCodesOrZero(std::string_view utf8);

// The bytes of a field of count bytes from offset, up to its first 0.
std::string FieldBytes(const Record& r, size_t offset, size_t count);
// A GBK field read as UTF-8.
std::string GbkField(const Record& r, size_t offset, size_t count);

// A GBK text field of bytes first..last, as UTF-8. The text ends at the field's end or at a 0
// byte where a character would start; a GBK lead byte starts a two-byte character, so one on
// the field's last byte takes the next record byte as its second (never past byte 271).
std::string ReadGbkField(const Record& r, size_t first, size_t last);
// Where ReadGbkField stops: the index of the ending 0 byte, or the first byte after the text.
size_t GbkFieldEnd(const Record& r, size_t first, size_t last);

}  // namespace session
