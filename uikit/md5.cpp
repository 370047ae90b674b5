/*
 * Computes MD5 as a stream: bytes gather in a 64-byte block, each full block is mixed into four
 * 32-bit state words, and finishing adds the padding and the bit length before the state is
 * written out as hex. The public functions differ in where the bytes come from and in what they
 * return for empty or unreadable input; whatever is digested goes through Md5OfBytes. A hasher
 * serves one message, since finishing leaves the padding mixed into its state.
 */
#include "uikit/md5.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "uikit/file_bytes.h"
#include "uikit/gbk.h"

namespace uikit {
namespace {

constexpr uint32_t kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// floor(abs(sin(i + 1)) * 2^32)
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// s must stay within 1 to 31, because shifting a 32-bit value by 32 is undefined; the amounts in
// kShift run from 4 to 23.
uint32_t RotateLeft(uint32_t x, uint32_t s) { return (x << s) | (x >> (32 - s)); }

class Md5 {
 public:
  void Update(const unsigned char* data, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      block_[fill_++] = data[i];
      if (fill_ == 64) {
        Transform();
        fill_ = 0;
      }
    }
    bytes_ += n;
  }

  std::string Finish() {
    // Taken before the padding goes in, because Update counts padding bytes in bytes_ too.
    uint64_t bits = bytes_ * 8;
    const unsigned char pad = 0x80, zero = 0;
    // The 0x80 byte and the zeros fill the block up to 56 bytes, leaving 8 for the length. After 3
    // input bytes 52 zeros follow; after 56 input bytes fill_ is already 57, so the zeros complete
    // that block and run 56 bytes into the next.
    Update(&pad, 1);
    while (fill_ != 56) Update(&zero, 1);
    unsigned char length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(bits >> (8 * i));
    // These 8 bytes, low byte first, complete the block, so the last Transform runs here and
    // state_ is final before it is printed.
    Update(length, 8);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (uint32_t word : state_) {
      for (int i = 0; i < 4; ++i) {
        // Each word prints its low byte first: 0x67452301 would come out as "01234567".
        unsigned b = (word >> (8 * i)) & 0xFF;
        hex += kHex[b >> 4];
        hex += kHex[b & 0xF];
      }
    }
    return hex;
  }

 private:
  void Transform() {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
      // Assembling the words low byte first by shifts gives the same result whatever the byte
      // order of the machine.
      m[i] = uint32_t{block_[4 * i]} | uint32_t{block_[4 * i + 1]} << 8 |
             uint32_t{block_[4 * i + 2]} << 16 | uint32_t{block_[4 * i + 3]} << 24;
    }
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
      uint32_t f;
      int g;
      // Four rounds of 16 steps, each with its own mixing function and its own order g of reading
      // the message words; step 17, for example, reads word (5 * 17 + 1) % 16 = 6.
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      uint32_t next = b + RotateLeft(a + f + kSine[i] + m[g], kShift[i]);
      a = d;
      d = c;
      c = b;
      b = next;
    }
    // Adding to the old state, rather than replacing it, chains this block to those before it.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
  }

  std::array<uint32_t, 4> state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  unsigned char block_[64] = {};
  size_t fill_ = 0;
  uint64_t bytes_ = 0;
};

}  // namespace

std::string Md5OfBytes(size_t n, const unsigned char* bytes) {
  Md5 md5;
  // A null pointer digests as empty input, whatever n says.
  if (bytes != nullptr) md5.Update(bytes, n);
  return md5.Finish();
}

std::string Md5OfString(std::string_view text) {
  if (text.empty()) return "";
  std::string gbk = ToGbk(text);
  return Md5OfBytes(gbk.size(), reinterpret_cast<const unsigned char*>(gbk.data()));
}

std::string Md5OfFile(const std::string& path) {
  std::error_code ec;
  // Only a definite "not found" counts as empty input; other status errors go on to the read,
  // whose failure gives "".
  if (std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found) {
    return Md5OfBytes(0, nullptr);
  }
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return "";
  return Md5OfBytes(bytes->size(), reinterpret_cast<const unsigned char*>(bytes->data()));
}

}  // namespace uikit
