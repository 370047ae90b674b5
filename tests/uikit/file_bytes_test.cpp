#include "uikit/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace uikit {
namespace {

namespace fs = std::filesystem;

class WriteFileAtomicTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("LUODUI_TEST_TMP");
    dir_ = fs::path(base ? base : fs::temp_directory_path().string()) / "file_bytes_test";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Names in the folder, to see that no temporary file stays behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(WriteFileAtomicTest, CreatesAndReplacesWholeFiles) {
  const std::string path = (dir_ / "match.xml").string();
  const std::string binary("a\0b\r\n\xff", 6);
  const std::string big(300000, 'x');
  for (const std::string& bytes : {binary, std::string(), big, std::string("short")}) {
    ASSERT_TRUE(WriteFileAtomic(path, bytes));
    EXPECT_EQ(ReadFileBytes(path), bytes);
    EXPECT_EQ(Names(), std::vector<std::string>{"match.xml"});
  }
}

TEST_F(WriteFileAtomicTest, NewFileTakesTheUmaskLikeAnyOther) {
  const mode_t old = umask(022);
  const bool ok = WriteFileAtomic((dir_ / "pic.gif").string(), "GIF89a");
  umask(old);
  ASSERT_TRUE(ok);
  EXPECT_EQ(fs::status(dir_ / "pic.gif").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_F(WriteFileAtomicTest, FailureLeavesTheTargetAndNothingElse) {
  // A target that is a folder cannot be replaced; a missing folder cannot take the file.
  fs::create_directories(dir_ / "info.qx");
  std::ofstream(dir_ / "info.qx" / "inside", std::ios::binary) << "kept";
  EXPECT_FALSE(WriteFileAtomic((dir_ / "info.qx").string(), "new"));
  EXPECT_FALSE(WriteFileAtomic((dir_ / "missing" / "file").string(), "new"));
  EXPECT_FALSE(WriteFileAtomic((dir_ / "").string(), "new"));
  EXPECT_EQ(Names(), std::vector<std::string>{"info.qx"});
  EXPECT_EQ(ReadFileBytes((dir_ / "info.qx" / "inside").string()), "kept");
}

TEST_F(WriteFileAtomicTest, AnOversizedDataFileIsSetAside) {
  const std::string path = (dir_ / "info.qx").string();
  SetAsideOversizedFile(path);  // no file: nothing to do
  EXPECT_FALSE(fs::exists(path + ".old"));
  for (const uintmax_t size : {kMaxDataFileBytes, kMaxDataFileBytes + 1}) {
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    SetAsideOversizedFile(path);
    const bool setAside = size > kMaxDataFileBytes;
    EXPECT_EQ(fs::exists(path), !setAside) << size;
    if (setAside) {
      EXPECT_EQ(fs::file_size(path + ".old"), size);
    }
  }
}

}  // namespace
}  // namespace uikit
