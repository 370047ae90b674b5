#include "uikit/gbk.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace uikit {
namespace {

// Converts with an open iconv descriptor, appending to out; on an unconvertible or malformed
// input sequence writes "?" and skips `skip(bytes, left)` input bytes.
template <typename Skip>
void ConvertInto(iconv_t cd, std::string_view in, Skip skip, std::string& out) {
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buf[256];
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      // EILSEQ or EINVAL (truncated tail): replace one character and go on.
      out.push_back('?');
      size_t n = skip(reinterpret_cast<const unsigned char*>(src), srcLeft);
      src += n;
      srcLeft -= n;
    }
  }
}

// A whole text; returned unchanged when the conversion is not available.
template <typename Skip>
std::string Convert(const char* to, const char* from, std::string_view in, Skip skip) {
  std::string out;
  if (in.empty()) return out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  out.reserve(in.size() * 2);
  ConvertInto(cd, in, skip, out);
  iconv_close(cd);
  return out;
}

size_t SkipGbk(const unsigned char* p, size_t left) {
  return IsGbkLead(p[0]) && left >= 2 ? size_t{2} : size_t{1};
}

}  // namespace

std::string ToGbk(std::string_view utf8) {
  return Convert("CP936", "UTF-8", utf8,
                 [](const unsigned char* p, size_t left) {
                   return Utf8CharLength({reinterpret_cast<const char*>(p), left});
                 });
}

std::string FromGbk(std::string_view gbk) {
  // ASCII is copied as it is; only the runs of other characters go through iconv.
  auto high = [&](size_t i) { return static_cast<unsigned char>(gbk[i]) >= 0x80; };
  size_t i = 0;
  while (i < gbk.size() && !high(i)) ++i;
  if (i == gbk.size()) return std::string(gbk);
  iconv_t cd = iconv_open("UTF-8", "CP936");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(gbk);
  std::string out(gbk.substr(0, i));
  out.reserve(gbk.size() * 3 / 2);
  while (i < gbk.size()) {
    size_t end = i;
    while (end < gbk.size() && high(end))
      end += IsGbkLead(static_cast<unsigned char>(gbk[end])) ? 2 : 1;
    end = std::min(end, gbk.size());
    ConvertInto(cd, gbk.substr(i, end - i), SkipGbk, out);
    for (i = end; i < gbk.size() && !high(i); ++i) out.push_back(gbk[i]);
  }
  iconv_close(cd);
  return out;
}

size_t Utf8CharLength(std::string_view text) {
  if (text.empty()) return 0;
  auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  size_t want = b(0) >= 0xF8 ? 1 : b(0) >= 0xF0 ? 4 : b(0) >= 0xE0 ? 3 : b(0) >= 0xC0 ? 2 : 1;
  size_t n = 1;
  while (n < want && n < text.size() && (b(n) & 0xC0) == 0x80) ++n;
  return n;
}

size_t GbkPrefixLength(std::string_view gbk, size_t maxBytes) {
  size_t i = 0;
  while (i < gbk.size()) {
    size_t n = IsGbkLead(static_cast<unsigned char>(gbk[i])) ? 2 : 1;
    if (i + n > maxBytes || i + n > gbk.size()) break;
    i += n;
  }
  return i;
}

}  // namespace uikit
