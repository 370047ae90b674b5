#pragma once
// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits.
#include <cstddef>
#include <string>
#include <string_view>

namespace uikit {

// Digest of the text's GBK bytes (what GBK lacks counts as "?"); "" for an empty text.
std::string Md5OfString(std::string_view text);

// Digest of bytes 0..n-1.
std::string Md5OfBytes(size_t n, const unsigned char* bytes);

// Digest of the whole file. A missing file digests as empty input; a file that exists but cannot
// be read gives "", which matches no digest.
std::string Md5OfFile(const std::string& path);

}  // namespace uikit
