// Sound end to end: a whole hand against the test server's bots, with the program's generated
// sound folders. The client asks for the deal's sounds, every play's and pass's voice in the
// voice of the seat that made it, the few-cards warning, and every file it asks for exists.
#include <algorithm>
#include <filesystem>
#include <set>

#include "cards/card_code.h"
#include "social/sound_files.h"
#include "social/voices.h"
#include "tests/flow/client_e2e_fixture.h"

namespace session_test {
namespace {

const std::string kProgram = LUODUI_PROGRAM_DIR;

class SoundEndToEnd : public GameEndToEnd {
 protected:
  SoundEndToEnd() : GameEndToEnd("sound_e2e", kProgram) {}

  // The files the client asked the main voice to play, in order.
  std::vector<std::string> PlayedFiles() const {
    static const std::string kCall = "PlaySoundFile ";
    std::vector<std::string> out;
    for (const std::string& call : sound.calls) {
      if (call.rfind(kCall, 0) != 0) continue;
      const std::string rest = call.substr(kCall.size());
      out.push_back(rest.substr(0, rest.rfind(' ')));
    }
    return out;
  }

  // The voice files each play and pass the server sent may be heard as: one for a play with a
  // clip, the three pass clips for a pass; the hand's opening record says nothing.
  std::vector<std::set<std::string>> ExpectedVoices() {
    const app::Client& c = client;
    const std::string& folder = c.social.gameSoundPath;
    std::vector<std::set<std::string>> out;
    bool opened = false;
    for (const session::Record& r : srv->Sent()) {
      if (r[session::kCmdOffset] != hand::kCmdPlayed) continue;
      const std::optional<hand::PlayedRecord> p = hand::ReadPlayed(r);
      if (!p) continue;
      const int seat = cards::RelativeSeat(p->seatBit & 0x0F, c.cards.custom[0].seat);
      const dispatch::PlayerDetail& d = c.dispatch.Detail[seat];
      const social::VoiceDetail voice{d.dialect, d.sex};
      if (p->playCount == 0) {
        if (!opened) {
          opened = true;
          continue;
        }
        std::set<std::string> passes;
        for (double f : {0.0, 0.1, 0.2}) {
          passes.insert(folder + social::VoiceFile(voice, social::PassClip(f)));
        }
        out.push_back(passes);
      } else if (const std::optional<social::Clip> clip = social::PlayClip(p->playType)) {
        out.push_back({folder + social::VoiceFile(voice, *clip)});
      }
    }
    return out;
  }
};

TEST_F(SoundEndToEnd, AWholeHandIsHeardFromTheGeneratedFiles) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\ndeal 3d level=2\nlead 4\nauto hands=1\n"));
  ASSERT_TRUE(Start());
  app::Client& c = client;
  ASSERT_TRUE(c.social.soundOn);
  ASSERT_TRUE(RunUntil([&] { return srv->game().HandsEnded() == 1; }, 1200000)) << srv->Failure();
  ASSERT_TRUE(RunUntil([&] { return srv->Finished(); }, 10000)) << srv->Failure();

  const std::string& game = c.social.gameSoundPath;
  const std::vector<std::string> files = PlayedFiles();
  auto heard = [&](const std::string& path) {
    return std::find(files.begin(), files.end(), path) != files.end();
  };
  EXPECT_TRUE(heard(c.social.pkSoundPath + std::string(social::kDealClick)));
  EXPECT_TRUE(heard(game + std::string(social::kStartFile)));
  EXPECT_TRUE(heard(game + std::string(social::kWarningFile)));

  // The voices, one for each play with a clip and each pass, in the order they were sent.
  std::vector<std::string> voices;
  std::copy_if(files.begin(), files.end(), std::back_inserter(voices),
               [&](const std::string& f) { return f.rfind(game + "v27", 0) == 0; });
  const std::vector<std::set<std::string>> expected = ExpectedVoices();
  ASSERT_EQ(voices.size(), expected.size());
  std::set<std::string> speakers;
  for (size_t i = 0; i < voices.size(); ++i) {
    EXPECT_TRUE(expected[i].count(voices[i])) << i << ": " << voices[i];
    speakers.insert(voices[i].substr(game.size(), 7));  // "v27" + dialect, 0, sex, group
  }
  EXPECT_GE(speakers.size(), 3u);  // the server's players speak in different voices

  for (const std::string& f : files) EXPECT_TRUE(std::filesystem::exists(f)) << f;
  EXPECT_FALSE(srv->Failed()) << srv->Failure();
}

}  // namespace
}  // namespace session_test
