// The generated sound folders beside the program: every file the client can ask for exists and
// is mono 16-bit PCM WAV, and the program's chat.ini holds the phrases in GBK.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// What a build runs each time: the generator's check makes again a file that was deleted or cut
// short, byte for byte as before, and leaves the whole ones alone.
TEST(SoundPack, TheCheckMakesAgainWhatIsMissingOrCutShort) {
  namespace fs = std::filesystem;
  const char* tmp = std::getenv("LUODUI_TEST_TMP");
  const fs::path root = fs::path(tmp ? tmp : fs::temp_directory_path().string()) / "sound_check";
  fs::remove_all(root);
  fs::create_directories(root / "program");
  const fs::path common = fs::path(kProgram) / ".." / "common";
  fs::copy(common, root / "common", fs::copy_options::recursive);
  State s;
  InitSoundFiles(s, (root / "program").string());
  const std::string deleted = s.gameSoundPath + std::string(kStartFile);
  const std::string cut = s.gameSoundPath + VoiceFile({"2", 1}, PassClip(0));
  const std::string kept = s.pkSoundPath + std::string(kDealClick);
  const std::string deletedBytes = Bytes(deleted), cutBytes = Bytes(cut);
  ASSERT_GT(cutBytes.size(), 1000u);
  fs::remove(deleted);
  fs::resize_file(cut, cutBytes.size() / 2);
  const auto keptTime = fs::last_write_time(kept);

  const std::string command =
      std::string("'") + SOUND_ASSETS + "' --check '" + (root / "program").string() +
      "' '" LUODUI_SOURCE_DIR "/assets/chat.ini' '" LUODUI_SOURCE_DIR "/assets/voices.txt'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(Bytes(deleted), deletedBytes);
  EXPECT_EQ(Bytes(cut), cutBytes);
  EXPECT_EQ(fs::last_write_time(kept), keptTime);
  fs::remove_all(root);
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
