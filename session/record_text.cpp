/*
 * Converts between UTF-8 text and the GBK fields of a record. Writers convert first, then copy
 * only whole characters that fit. Readers come in two kinds: FieldBytes and GbkField count plain
 * bytes and stop at the first 0, while GbkFieldEnd and ReadGbkField walk character by character,
 * so a 0 in second position does not end the text.
 */
#include "session/record_text.h"

#include <algorithm>
#include <cstring>

#include "uikit/gbk.h"

namespace session {

size_t StrToGbk(Record& r, size_t offset, std::string_view utf8, size_t end) {
  return PutGbk(r, offset, uikit::ToGbk(utf8), end);
}

size_t PutGbk(Record& r, size_t offset, std::string_view gbk, size_t end) {
  end = std::min(end, kRecordSize);
  // Returning offset unchanged lets a caller chain writes even when the field is already full.
  if (offset >= end) return offset;
  // With 5 bytes of room, three double-byte characters are cut to two, 4 bytes.
  const size_t n = uikit::GbkPrefixLength(gbk, end - offset);
  std::copy_n(gbk.begin(), n, r.begin() + offset);
  return offset + n;
}

namespace {

// Length in bytes of the GBK character starting at gbk[i].
size_t GbkCharLength(std::string_view gbk, size_t i) {
  return uikit::IsGbkLead(static_cast<uint8_t>(gbk[i])) && i + 1 < gbk.size() ? 2 : 1;
}

}  // namespace

std::string GbkFirstChars(std::string_view utf8, size_t maxChars) {
  std::string gbk = uikit::ToGbk(utf8);
  size_t i = 0;
  for (size_t chars = 0; i < gbk.size() && chars < maxChars; ++chars) i += GbkCharLength(gbk, i);
  // The index never exceeds the size, so this only shortens the text.
  gbk.resize(i);
  return gbk;
}

std::optional<std::string> SingleByteCodes(std::string_view utf8) {
  const std::string gbk = uikit::ToGbk(utf8);
  for (char c : gbk) {
    if (uikit::IsGbkLead(static_cast<uint8_t>(c))) return std::nullopt;
  }
  return gbk;
}

std::string SingleByteCodesOrZero(std::string_view utf8) {
  const std::string gbk = uikit::ToGbk(utf8);
  std::string out;
  for (size_t i = 0; i < gbk.size(); i += GbkCharLength(gbk, i)) {
    out.push_back(uikit::IsGbkLead(static_cast<uint8_t>(gbk[i])) ? '\0' : gbk[i]);
  }
  return out;
}

std::string FieldBytes(const Record& r, size_t offset, size_t count) {
  if (offset >= kRecordSize) return {};
  // Subtracting from the record size avoids the overflow that offset + count could have with a
  // huge count.
  count = std::min(count, kRecordSize - offset);
  const char* text = reinterpret_cast<const char*>(r.data() + offset);
  // The length is bounded by count, so a field filled to its end needs no 0 byte.
  return std::string(text, strnlen(text, count));
}

std::string GbkField(const Record& r, size_t offset, size_t count) {
  return uikit::FromGbk(FieldBytes(r, offset, count));
}

size_t GbkFieldEnd(const Record& r, size_t first, size_t last) {
  last = std::min(last, kRecordSize - 1);
  size_t i = first;
  while (i <= last && r[i] != 0) i += uikit::IsGbkLead(r[i]) && i + 1 < kRecordSize ? 2 : 1;
  return i;
}

std::string ReadGbkField(const Record& r, size_t first, size_t last) {
  // A two-byte character starting on last moves the end to last + 2.
  const size_t end = std::min(GbkFieldEnd(r, first, last), kRecordSize);
  if (end <= first) return {};
  return uikit::FromGbk(
      std::string_view(reinterpret_cast<const char*>(r.data()) + first, end - first));
}

}  // namespace session
