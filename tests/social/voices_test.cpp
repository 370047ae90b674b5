// Voice file names from a player's dialect and sex, and the clips of plays, passes and phrases.
#include "social/voices.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "social/sound_files.h"

namespace social {
namespace {

using namespace std::string_literals;

TEST(Voices, DialectTextAndSexByteNameTheVoice) {
  const Clip bomb = *PlayClip(8);
  const struct {
    std::string dialect;
    uint8_t sex;
    const char* file;
  } rows[] = {
      {"1", 1, "v27101301.wav"},
      {"2", 0, "v27200201.wav"},
      {"3", 2, "v27302201.wav"},
      {"0", 0, "v27100201.wav"},  // remainder 0 gives 1
      {"4", 0, "v27100201.wav"},
      {"8", 0, "v27100201.wav"},
      {"6", 0, "v27200201.wav"},
      {"7", 1, "v27301301.wav"},
      {"", 0, "v27100201.wav"},  // not a number: 1
      {"abc", 0, "v27100201.wav"},
      {"-5", 0, "v27100201.wav"},
      {"3abc", 0, "v27100201.wav"},
      {"99999999999", 0, "v27100201.wav"},  // more than 9 digits
      {"999999999", 0, "v27300201.wav"},    // 9 digits still count: remainder 3
      {" 2", 0, "v27200201.wav"},           // spaces around are dropped
      {"2 \0"
       "5"s,
       0, "v27200201.wav"},  // the text ends at its first 0 byte
      {"\0"
       "3"s,
       0, "v27100201.wav"},
      {"2", 7, "v27207201.wav"},  // sex written in decimal; voice group 2 for all but 1
      {"2", 200, "v2720200201.wav"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(VoiceFile({r.dialect, r.sex}, bomb), r.file)
        << "dialect \"" << r.dialect << "\" sex " << int(r.sex);
  }
}

TEST(Voices, EachPlayTypeHasItsClip) {
  const std::array<const char*, 18> clips = {
      "",   "",   "",   "06", "07", "03", "04", "03", "01",  // 0 to 8
      "01", "02", "01", "01", "01", "01", "01", "08", ""};   // 9 to 17
  for (int type = 0; type < 18; ++type) {
    const auto clip = PlayClip(type);
    EXPECT_EQ(clip ? clip->code() : "", clips[type]) << "play type " << type;
  }
  EXPECT_FALSE(PlayClip(-1));
  EXPECT_FALSE(PlayClip(255));
}

TEST(Voices, PassClipFromTheRandomFraction) {
  const struct {
    double fraction;
    const char* clip;
  } rows[] = {{0.0, "09"},   {0.04, "09"}, {0.05, "09"},   // 0.5 rounds to 0
              {0.10, "010"}, {0.2, "011"}, {0.25, "011"},  // 2.5 rounds to 2
              {0.15, "011"}, {0.3, "09"},  {0.45, "010"},  // 1.5 to 2; 4.5 to 4
              {0.999, "010"}};                             // 9.99 to 10
  for (const auto& r : rows) EXPECT_EQ(PassClip(r.fraction).code(), r.clip) << r.fraction;
}

TEST(Voices, PassClipsSplitAsThirtyFiveThirtyFiveThirty) {
  constexpr int kSteps = 1000000;
  std::array<int, 3> counts{};
  for (int i = 0; i < kSteps; ++i) {
    const std::string code = PassClip((i + 0.5) / kSteps).code();
    counts[code == "09" ? 0 : code == "010" ? 1 : 2]++;
  }
  EXPECT_NEAR(counts[0] / double(kSteps), 0.35, 1e-4);
  EXPECT_NEAR(counts[1] / double(kSteps), 0.35, 1e-4);
  EXPECT_NEAR(counts[2] / double(kSteps), 0.30, 1e-4);
}

TEST(Voices, PhraseClipsForAnotherSeatAndForTheOwnEcho) {
  const struct {
    int phrase;
    const char* other;
    const char* own;
  } rows[] = {{1, "0201", "0201"},   {5, "0205", "0205"},   {9, "0209", "0209"},
              {10, "0210", "02010"}, {12, "0212", "02012"}, {20, "0220", "02020"}};
  for (const auto& r : rows) {
    EXPECT_EQ(PhraseClip(r.phrase, false).code(), r.other) << r.phrase;
    EXPECT_EQ(PhraseClip(r.phrase, true).code(), r.own) << r.phrase;
  }
  EXPECT_EQ(VoiceFile({"2", 1}, PhraseClip(12, true)), "v27201302012.wav");
}

TEST(Voices, RandomFractionsStayBelowOne) {
  FractionSource next = RandomFractions();
  for (int i = 0; i < 10000; ++i) {
    const double f = next();
    ASSERT_GE(f, 0.0);
    ASSERT_LT(f, 1.0);
  }
}

TEST(SoundFiles, FoldersLieBesideTheProgramFolder) {
  State s;
  InitSoundFiles(s, "/opt/game/app");
  EXPECT_EQ(s.SoundFiles[kMusicEntry], "/opt/game/app/../common/music/majiang.wav");
  EXPECT_EQ(s.SoundFiles[kTickEntry], "/opt/game/app/../common/music/tishi.wav");
  EXPECT_EQ(s.gameSoundPath, "/opt/game/app/../common/pelovan/");
  EXPECT_EQ(s.pkSoundPath, "/opt/game/app/../common/pk/");
  for (int i : {0, 2, 3, 4, 5}) EXPECT_EQ(s.SoundFiles[i], "") << i;
  InitSoundFiles(s, "/");
  EXPECT_EQ(s.pkSoundPath, "/../common/pk/");
}

}  // namespace
}  // namespace social
