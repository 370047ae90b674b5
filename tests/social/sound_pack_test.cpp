// The generated sound folders beside the program: every file the client can ask for exists and
// is mono 16-bit PCM WAV, and the program's chat.ini holds the phrases in GBK.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "social/sound_files.h"
#include "social/voices.h"
#include "uikit/gbk.h"
#include "uikit/ini.h"
#include "uikit/program_folder.h"

namespace social {
namespace {

const std::string kProgram = LUODUI_PROGRAM_DIR;

// Why the file is not a mono 16-bit PCM WAV; "" when it is.
std::string WavProblem(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "missing";
  const std::string b((std::istreambuf_iterator<char>(in)), {});
  auto u16 = [&](size_t at) { return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8; };
  if (b.size() < 44 || b.compare(0, 4, "RIFF") || b.compare(8, 8, "WAVEfmt ")) return "not WAV";
  if (u16(20) != 1 || u16(22) != 1 || u16(34) != 16) return "not mono 16-bit PCM";
  if (b.size() <= 44) return "empty";
  return "";
}

TEST(SoundPack, EveryFileTheClientPlaysExists) {
  State s;
  InitSoundFiles(s, kProgram);
  std::vector<std::string> files = {s.SoundFiles[kMusicEntry], s.SoundFiles[kTickEntry]};
  for (auto name : {kDealClick, kRaiseClick, kLowerClick, kHintClick}) {
    files.push_back(s.pkSoundPath + std::string(name));
  }
  for (auto name : {kStartFile, kWarningFile}) files.push_back(s.gameSoundPath + std::string(name));

  std::vector<Clip> clips;
  for (int type = 0; type < 256; ++type) {
    if (auto clip = PlayClip(type)) clips.push_back(*clip);
  }
  for (double f = 0; f < 1; f += 0.01) clips.push_back(PassClip(f));
  for (int n = 1; n <= 20; ++n) {
    clips.push_back(PhraseClip(n, false));
    clips.push_back(PhraseClip(n, true));
  }
  for (const char* dialect : {"1", "2", "3"}) {
    for (uint8_t sex : {0, 1, 2}) {
      for (const Clip& clip : clips)
        files.push_back(s.gameSoundPath + VoiceFile({dialect, sex}, clip));
    }
  }
  for (const std::string& f : files) EXPECT_EQ(WavProblem(f), "") << f;
}

TEST(SoundPack, ChatIniHoldsTwentyPhrasesInGbk) {
  uikit::ClassIniFile ini;
  ini.INIFileName = uikit::ProgramPath(kProgram, "chat.ini");
  std::ifstream in(ini.INIFileName, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(bytes.find("1=" + uikit::ToGbk("大家好！") + "\n"), std::string::npos);
  EXPECT_EQ(ini.GetIniKey("Phrase1", "num"), "20");
  EXPECT_EQ(ini.GetIniKey("Phrase1", "1"), "大家好！");
  EXPECT_NE(ini.GetIniKey("Phrase1", "20"), "");
  EXPECT_EQ(ini.GetIniKey("Phrase1", "21"), "");
}

}  // namespace
}  // namespace social
