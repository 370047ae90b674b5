#include "uikit/ini.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "uikit/gbk.h"

namespace uikit {
namespace {

namespace fs = std::filesystem;

class Ini : public testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("LUODUI_TEST_TMP");
    dir_ = fs::path(base ? base : fs::temp_directory_path().string()) / "ini_test";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ini_.INIFileName = (dir_ / "info.qx").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Store(const std::string& bytes) {
    std::ofstream(ini_.INIFileName, std::ios::binary) << bytes;
  }
  std::string Stored() {
    std::ifstream in(ini_.INIFileName, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
  ClassIniFile ini_;
};

TEST_F(Ini, Reads) {
  const struct {
    const char* what;
    std::string file, section, key, value;
  } cases[] = {
      {"plain", "[chat]\r\nphrase1=hello\r\n", "chat", "phrase1", "hello"},
      {"names ignore case", "[Chat]\r\nPhrase1=hello\r\n", "CHAT", "phrase1", "hello"},
      {"spaces around", "  [ chat ]  \r\n  phrase1 =   hello  \r\n", "chat", "phrase1", "hello"},
      {"line feeds only", "[a]\nx=1\n[b]\nx=2", "b", "x", "2"},
      {"first of a duplicate key", "[a]\r\nx=1\r\nx=2\r\n", "a", "x", "1"},
      {"key in another section", "[a]\r\nx=1\r\n[b]\r\ny=2\r\n", "a", "y", ""},
      {"missing key", "[a]\r\nx=1\r\n", "a", "z", ""},
      {"missing section", "[a]\r\nx=1\r\n", "b", "x", ""},
      {"empty value", "[a]\r\nx=\r\n", "a", "x", ""},
      {"equals in the value", "[a]\r\nurl=http://h/?a=1&b=2\r\n", "a", "url", "http://h/?a=1&b=2"},
      {"NULs dropped", std::string("[a]\r\nx=a\0b\r\n", 12), "a", "x", "ab"},
      {"GBK value", "[a]\r\nx=" + ToGbk("中文") + "\r\n", "a", "x", "中文"},
      {"GBK names", "[" + ToGbk("设置") + "]\r\n" + ToGbk("名") + "=1\r\n", "设置", "名", "1"},
      {"a header without its ]", "[a\r\nx=1\r\n[b\r\nx=2\r\n", "b", "x", "2"},
  };
  for (const auto& c : cases) {
    Store(c.file);
    EXPECT_EQ(ini_.GetIniKey(c.section, c.key), c.value) << c.what;
  }
}

TEST_F(Ini, MissingFileReadsEmpty) {
  EXPECT_EQ(ini_.GetIniKey("a", "x"), "");
  ClassIniFile unnamed;
  EXPECT_EQ(unnamed.GetIniKey("a", "x"), "");
}

TEST_F(Ini, LongValuesAreCutAt1023BytesBetweenCharacters) {
  Store("[a]\r\nx=" + std::string(1100, 'v') + "\r\n");
  EXPECT_EQ(ini_.GetIniKey("a", "x"), std::string(1023, 'v'));
  // 550 two-byte characters: 1023 bytes would end in half a character, so 511 come back.
  std::string zh;
  for (int i = 0; i < 550; ++i) zh += "中";
  Store("[a]\r\nx=" + ToGbk(zh) + "\r\n");
  EXPECT_EQ(ini_.GetIniKey("a", "x"), zh.substr(0, 511 * 3));
}

TEST_F(Ini, Writes) {
  const struct {
    const char* what;
    std::string before, section, key, value, after;
  } cases[] = {
      {"new key in an existing section", "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "a", "z", "3",
       "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n"},
      {"replaces in place, whatever the case", "; note\r\n[A]\r\nX = 1\r\nw=0\r\n", "a", "x", "2",
       "; note\r\n[A]\r\nx=2\r\nw=0\r\n"},
      {"the key of the named section", "[a]\r\nx=1\r\n[b]\r\nx=2\r\n", "b", "x", "5",
       "[a]\r\nx=1\r\n[b]\r\nx=5\r\n"},
      {"new section at the end", "[a]\r\nx=1", "b", "y", "2", "[a]\r\nx=1\r\n[b]\r\ny=2\r\n"},
      {"section without a last line break", "[a]\r\nx=1", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
      {"line feeds only", "[a]\nx=1\n", "a", "x", "9", "[a]\nx=9\n"},
      {"a line break ends the value", "", "s", "k", "a\r\n[x]\r\ny=1", "[s]\r\nk=a\r\n"},
      // The writer finds a header as the readers do, so the next read sees what was written.
      {"a header without its ]", "[a\nb=1", "a", "b", "c", "[a\nb=c"},
      {"a header without its ], new key", "[a\r\nb=1\r\n[z]\r\n", "A", "d", "2",
       "[a\r\nb=1\r\nd=2\r\n[z]\r\n"},
      {"GBK bytes", "", "设置", "名", "中文",
       "[" + ToGbk("设置") + "]\r\n" + ToGbk("名") + "=" + ToGbk("中文") + "\r\n"},
  };
  for (const auto& c : cases) {
    fs::remove(ini_.INIFileName);
    if (!c.before.empty()) Store(c.before);
    ini_.WriteIniKey(c.section, c.key, c.value);
    EXPECT_EQ(Stored(), c.after) << c.what;
    if (c.value.find('\n') == std::string::npos) {
      EXPECT_EQ(ini_.GetIniKey(c.section, c.key), c.value) << c.what;
    }
  }
}

// What a value reads back as, for callers that look up what they wrote.
TEST_F(Ini, AValueReadsBackAsIniValueAsReadSays) {
  std::string zh;
  for (int i = 0; i < 550; ++i) zh += "中";
  for (const std::string& value :
       {std::string("bob"), std::string(" bob "), std::string("\tbob\t"), std::string("a b"),
        std::string("bob\r\nnext"), std::string("a\0b", 3), std::string(1100, 'v'), zh,
        std::string("  ")}) {
    ini_.WriteIniKey("user", "username1", value);
    EXPECT_EQ(ini_.GetIniKey("user", "username1"), IniValueAsRead(value)) << value;
  }
  EXPECT_EQ(IniValueAsRead(" bob\t"), "bob");
}

TEST_F(Ini, RoundTripsChineseAndCreatesTheFile) {
  ini_.WriteIniKey("录像", "第1局", "东家胜 得分：+3");
  ini_.WriteIniKey("录像", "第2局", "  两个前导空格");
  EXPECT_TRUE(fs::exists(ini_.INIFileName));
  EXPECT_EQ(ini_.GetIniKey("录像", "第1局"), "东家胜 得分：+3");
  EXPECT_EQ(ini_.GetIniKey("录像", "第2局"), "两个前导空格");
  EXPECT_NE(Stored().find(ToGbk("东家胜")), std::string::npos);
}

TEST_F(Ini, TrailBytesThatLookLikeLettersKeepTheirCase) {
  // 0x81 0x41 and 0x81 0x61 are two different characters, not one name in two cases.
  const std::string upper = FromGbk("\x81\x41"), lower = FromGbk("\x81\x61");
  ASSERT_NE(upper, lower);
  ini_.WriteIniKey("a", upper, "1");
  ini_.WriteIniKey("a", lower, "2");
  EXPECT_EQ(ini_.GetIniKey("a", upper), "1");
  EXPECT_EQ(ini_.GetIniKey("a", lower), "2");
}

TEST_F(Ini, AFolderInPlaceOfTheFileIsLeftAlone) {
  ini_.INIFileName = dir_.string();
  ini_.WriteIniKey("a", "x", "1");
  EXPECT_EQ(ini_.GetIniKey("a", "x"), "");
  EXPECT_TRUE(fs::is_directory(dir_));
}

TEST_F(Ini, WriteIntoAMissingFolderIsSilent) {
  ini_.INIFileName = (dir_ / "no" / "such" / "dir.ini").string();
  ini_.WriteIniKey("a", "x", "1");
  EXPECT_FALSE(fs::exists(ini_.INIFileName));
  EXPECT_EQ(ini_.GetIniKey("a", "x"), "");
}

TEST_F(Ini, ReadsAWholeSection) {
  Store(
      ToGbk("[user]\r\nnum = 2\r\nusername1=张三\r\nno equals sign\r\n\r\nnum=9\r\n"
            "[other]\r\nx=1\r\n[USER]\r\nlate=1\r\n"));
  using Keys = std::vector<std::pair<std::string, std::string>>;
  // Only the first section of the name, as GetIniKey reads it; a repeated key comes twice.
  EXPECT_EQ(ini_.GetIniSection("User"), (Keys{{"num", "2"}, {"username1", "张三"}, {"num", "9"}}));
  EXPECT_EQ(ini_.GetIniSection("none"), Keys{});
  ini_.INIFileName = (dir_ / "missing.ini").string();
  EXPECT_EQ(ini_.GetIniSection("user"), Keys{});
}

TEST_F(Ini, WritesSeveralKeysInOneStep) {
  Store("[user]\r\nnum=1\r\nusername1=a\r\nchip1=3\r\n");
  ASSERT_TRUE(ini_.WriteIniKeys("user", {{"num", "2"}, {"username2", "张三"}, {"chip2", "8"}}));
  EXPECT_EQ(Stored(), "[user]\r\nnum=2\r\nusername1=a\r\nchip1=3\r\n" + ToGbk("username2=张三") +
                          "\r\nchip2=8\r\n");
  // The new file replaced the old one whole: nothing else is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  // Only the first section of the name changes, in its place among the others.
  Store("[a]\r\nx=1\r\n[b]\r\ny=2\r\n\r\n[c]\r\nz=3\r\n[B]\r\ny=7");
  ASSERT_TRUE(ini_.WriteIniKeys("B", {{"y", "5"}, {"w", "6"}}));
  EXPECT_EQ(Stored(), "[a]\r\nx=1\r\n[b]\r\ny=5\r\nw=6\r\n\r\n[c]\r\nz=3\r\n[B]\r\ny=7");
  // A key named twice in one step, new or not, ends as one line with the last value.
  Store("[a]\r\nx=1\r\n");
  ASSERT_TRUE(ini_.WriteIniKeys("a", {{"y", "1"}, {"X", "2"}, {"Y", "3"}, {"x", "4"}}));
  EXPECT_EQ(Stored(), "[a]\r\nx=4\r\nY=3\r\n");
  ini_.INIFileName = (dir_ / "no" / "such.ini").string();
  EXPECT_FALSE(ini_.WriteIniKeys("user", {{"num", "1"}}));
}

// A save steps over each line of the file at most twice (finding the section, then rewriting
// it), whatever the number of keys: counted on a file of 20 sections of 2,000 keys, as a hand
// records file at its largest, with 4,000 keys written, half of them new.
TEST_F(Ini, AWriteStepsOverEachLineAtMostTwice) {
  constexpr int kSections = 20, kKeys = 2000;
  std::string file;
  for (int h = 1; h <= kSections; ++h) {
    file += "[hand" + std::to_string(h) + "]\r\n";
    for (int k = 0; k < kKeys; ++k) file += "key" + std::to_string(k) + "=old\r\n";
  }
  const uint64_t lines = kSections * (kKeys + 1);
  std::vector<std::pair<std::string, std::string>> keys;
  for (int k = 0; k < 2 * kKeys; ++k) keys.emplace_back("KEY" + std::to_string(k), "new");

  for (const char* section : {"hand1", "hand10", "hand20", "hand21"}) {
    Store(file);
    const uint64_t before = IniLinesVisited();
    ASSERT_TRUE(ini_.WriteIniKeys(section, keys)) << section;
    EXPECT_LE(IniLinesVisited() - before, 2 * lines) << section;
    EXPECT_EQ(ini_.GetIniKey(section, "key0"), "new") << section;
    EXPECT_EQ(ini_.GetIniKey(section, "key3999"), "new") << section;
    EXPECT_EQ(ini_.GetIniKey("hand2", "key1"), "old") << section;
  }
}

}  // namespace
}  // namespace uikit
