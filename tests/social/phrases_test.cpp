// chat.ini read into the phrase list.
#include "social/phrases.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "uikit/gbk.h"

namespace social {
namespace {

class Phrases : public ::testing::Test {
 protected:
  // All tests here use the same path, so a file left by an earlier test is removed first; the
  // missing-file test relies on that.
  Phrases() {
    const char* tmp = std::getenv("LUODUI_TEST_TMP");
    dir_ = std::filesystem::path(tmp ? tmp : "/tmp") / "phrases";
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "chat.ini").string();
    std::filesystem::remove(path_);
  }
  // Writes the file in GBK, as the installation holds it.
  void Write(const std::string& utf8) {
    // Binary mode keeps the line ends exactly as the test gives them, and opening the stream
    // empties the file, so one test can write it several times.
    std::ofstream(path_, std::ios::binary) << uikit::ToGbk(utf8);
  }

  std::filesystem::path dir_;
  std::string path_;
};

// num sets how many keys are read, so key 4 is present in the file but left out.
TEST_F(Phrases, NumKeysInListOrder) {
  Write("[Phrase1]\r\nnum=3\r\n1=大家好！\r\n2=快点出牌吧！\r\n3=合作愉快！\r\n4=多余\r\n");
  EXPECT_EQ(LoadPhrases(path_),
            (std::vector<std::string>{"大家好！", "快点出牌吧！", "合作愉快！"}));
}

TEST_F(Phrases, AMissingFileGivesNone) { EXPECT_TRUE(LoadPhrases(path_).empty()); }

TEST_F(Phrases, NumAsANumber) {
  struct Case {
    const char* num;
    size_t count;
  };
  // A fraction goes to the nearest whole number, and a half to the even one: 2.5 gives 2, 3.5
  // gives 4. Text, nothing and negative values give an empty list, and a huge number stops at
  // kMaxPhrases.
  const Case cases[] = {{"abc", 0}, {"-1", 0},  {"", 0},
                        {"2.5", 2}, {"3.5", 4}, {"100000", static_cast<size_t>(kMaxPhrases)}};
  for (const Case& c : cases) {
    Write(std::string("[Phrase1]\nnum=") + c.num + "\n1=一\n2=二\n");
    const auto phrases = LoadPhrases(path_);
    EXPECT_EQ(phrases.size(), c.count) << c.num;
    // Keys past the file's own give empty lines.
    if (phrases.size() > 2) {
      EXPECT_EQ(phrases[2], "") << c.num;
    }
  }
}

// Phrases are numbered from 1, so entry 0 of the list is number 1, and 0 itself is outside.
// Callers get an empty text instead of an access past the vector.
TEST(PhraseAt, NumbersOutsideTheListGiveNothing) {
  const std::vector<std::string> list = {"一", "二"};
  EXPECT_EQ(PhraseAt(list, 1), "一");
  EXPECT_EQ(PhraseAt(list, 2), "二");
  for (int n : {0, 3, -1, 255}) EXPECT_EQ(PhraseAt(list, n), "") << n;
}

}  // namespace
}  // namespace social
