#include "uikit/md5.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "uikit/gbk.h"

namespace uikit {
namespace {

namespace fs = std::filesystem;

const std::string kEmptyDigest = "d41d8cd98f00b204e9800998ecf8427e";
const std::string kDigits80 =
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890";

std::string Md5OfAscii(const std::string& s) {
  return Md5OfBytes(s.size(), reinterpret_cast<const unsigned char*>(s.data()));
}

TEST(Md5, Rfc1321TestSuite) {
  const struct {
    std::string text, digest;
  } cases[] = {
      {"", kEmptyDigest},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {kDigits80, "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Md5OfAscii(c.text), c.digest) << '"' << c.text << '"';
    if (!c.text.empty()) {
      EXPECT_EQ(Md5OfString(c.text), c.digest) << '"' << c.text << '"';
    }
  }
}

TEST(Md5, StringsAreHashedAsGbk) {
  EXPECT_EQ(Md5OfString(""), "");
  EXPECT_EQ(Md5OfString("中文字"), "8f0a4adbb8b6bfa798f5e0d9bfdaba4c");  // its six GBK bytes
  std::string gbk = ToGbk("中文字");
  ASSERT_EQ(gbk.size(), 6u);
  EXPECT_EQ(Md5OfString("中文字"), Md5OfAscii(gbk));
  EXPECT_EQ(Md5OfString("a\xF0\x9F\x98\x80"), Md5OfAscii("a?"));  // GBK lacks the emoji
}

TEST(Md5, BytesTakesOnlyTheFirstN) {
  EXPECT_EQ(Md5OfBytes(3, reinterpret_cast<const unsigned char*>("abcdef")),
            "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5OfBytes(0, nullptr), kEmptyDigest);
}

class Md5File : public testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("LUODUI_TEST_TMP");
    dir_ = fs::path(base ? base : fs::temp_directory_path().string()) / "md5_test";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

  fs::path dir_;
};

TEST_F(Md5File, DigestsTheWholeFileAcrossPaddingBoundaries) {
  // 55 bytes pad within one block, 56 and 64 need a second one.
  const struct {
    size_t size;
    std::string digest;
  } cases[] = {
      {0, kEmptyDigest},
      {55, "c9ccf168914a1bcfc3229f1948e67da0"},
      {56, "49f193adce178490e34d1b3a4ec0064c"},
      {64, "eb6c4179c0a7c82cc2828c1e6338e165"},
      {80, "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases) {
    std::string path = Write("f" + std::to_string(c.size), kDigits80.substr(0, c.size));
    EXPECT_EQ(Md5OfFile(path), c.digest) << c.size << " bytes";
  }
}

TEST_F(Md5File, MissingAndUnreadableFiles) {
  EXPECT_EQ(Md5OfFile((dir_ / "missing.xml").string()), kEmptyDigest);
  EXPECT_EQ(Md5OfFile(dir_.string()), "");  // a folder has no content to digest
}

}  // namespace
}  // namespace uikit
