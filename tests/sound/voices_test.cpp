// What each call of the sound operations does to the five voices, on a model of the device.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/sound.h"

namespace platform {
namespace {

// A device whose voices play the files it knows and stay silent on any other.
class ModelOutput : public VoiceOutput {
 public:
  bool Open() override {
    log.push_back("open");
    return hasDevice;
  }
  void Start(int voice, const std::string& path, bool loop) override {
    log.push_back("start " + std::to_string(voice) + " " + path + (loop ? " loop" : " once"));
    playing[voice] = files.count(path) ? path : "";
    volume[voice] = 0;
  }
  void Stop(int voice) override {
    log.push_back("stop " + std::to_string(voice));
    playing[voice].clear();
  }
  void SetVolume(int voice, int32_t db) override {
    log.push_back("volume " + std::to_string(voice) + " " + std::to_string(db));
    volume[voice] = db;
  }

  bool hasDevice = true;
  std::set<std::string> files{"music.wav", "click.wav", "a.wav", "b.wav"};
  std::vector<std::string> log;
  std::array<std::string, kVoices> playing;
  std::array<int32_t, kVoices> volume{};
};

struct Env {
  ModelOutput out;
  SoundMixer mixer{out};
  bool minimised = false;
  Env() {
    mixer.InitSound([this] { return minimised; });
  }
  // What plays now, voice by voice ("-" for silence), with each playing voice's volume.
  std::string Heard() const {
    std::string s;
    for (int v = 0; v < VoiceOutput::kVoices; ++v) {
      if (v) s += " | ";
      s += out.playing[v].empty() ? "-" : out.playing[v] + "@" + std::to_string(out.volume[v]);
    }
    return s;
  }
};

struct Case {
  const char* name;
  std::function<void(Env&)> before;  // not logged
  std::function<void(Env&)> act;     // logged
  std::vector<std::string> log;      // device calls of act
  std::string heard;                 // main | seat 0 | seat 1 | seat 2 | seat 3
};

void Music(Env& e) {
  e.mixer.PlaySoundFile("music.wav", true);
  e.mixer.SetSoundVolume(3000);
}

const Case kCases[] = {
    {"full volume",
     Music,
     [](Env& e) { e.mixer.SetSoundVolume(3000); },
     {"volume 0 0"},
     "music.wav@0 | - | - | - | -"},
    {"quietest volume",
     Music,
     [](Env& e) { e.mixer.SetSoundVolume(0); },
     {"volume 0 -3000"},
     "music.wav@-3000 | - | - | - | -"},
    {"levels outside 0 to 3000 are ignored",
     Music,
     [](Env& e) {
       e.mixer.SetSoundVolume(3001);
       e.mixer.SetSoundVolume(-1);
     },
     {},
     "music.wav@0 | - | - | - | -"},
    {"volume without a main voice",
     nullptr,
     [](Env& e) { e.mixer.SetSoundVolume(3000); },
     {},
     "- | - | - | - | -"},
    {"stop without a main voice",
     nullptr,
     [](Env& e) { e.mixer.StopSound(); },
     {},
     "- | - | - | - | -"},
    {"an effect ends the music",
     Music,
     [](Env& e) { e.mixer.PlaySoundFile("click.wav", false); },
     {"stop 0", "start 0 click.wav once"},
     "click.wav@0 | - | - | - | -"},
    {"a missing main file still stops the music",
     Music,
     [](Env& e) { e.mixer.PlaySoundFile("missing.wav", false); },
     {"stop 0", "start 0 missing.wav once"},
     "- | - | - | - | -"},
    {"the same file twice restarts it from the beginning",
     [](Env& e) { e.mixer.PlaySoundFile("click.wav", false); },
     [](Env& e) { e.mixer.PlaySoundFile("click.wav", false); },
     {"stop 0", "start 0 click.wav once"},
     "click.wav@0 | - | - | - | -"},
    {"a play while minimised leaves the music alone",
     [](Env& e) {
       Music(e);
       e.minimised = true;
     },
     [](Env& e) {
       e.mixer.PlaySoundFile("click.wav", false);
       e.mixer.PlaySeatSound("a.wav", 1);
     },
     {},
     "music.wav@0 | - | - | - | -"},
    {"minimising stops the main voice, seat voices play on, restoring starts nothing",
     [](Env& e) {
       Music(e);
       e.mixer.PlaySeatSound("a.wav", 2);
     },
     [](Env& e) {
       e.minimised = true;
       e.mixer.StopSound();  // the main window's resize handler on minimising
       e.minimised = false;
     },
     {"stop 0"},
     "- | - | - | a.wav@-800 | -"},
    {"seats 0 to 2 play at -8 dB, seat 3 at -12 dB",
     nullptr,
     [](Env& e) {
       e.mixer.PlaySeatSound("a.wav", 0);
       e.mixer.PlaySeatSound("a.wav", 3);
     },
     {"start 1 a.wav once", "volume 1 -800", "start 4 a.wav once", "volume 4 -1200"},
     "- | a.wav@-800 | - | - | a.wav@-1200"},
    {"the same seat twice: the second voice cuts the first",
     [](Env& e) { e.mixer.PlaySeatSound("a.wav", 1); },
     [](Env& e) { e.mixer.PlaySeatSound("b.wav", 1); },
     {"stop 2", "start 2 b.wav once", "volume 2 -800"},
     "- | - | b.wav@-800 | - | -"},
    {"two seats and the main voice at once",
     Music,
     [](Env& e) {
       e.mixer.PlaySeatSound("a.wav", 1);
       e.mixer.PlaySeatSound("b.wav", 2);
     },
     {"start 2 a.wav once", "volume 2 -800", "start 3 b.wav once", "volume 3 -800"},
     "music.wav@0 | - | a.wav@-800 | b.wav@-800 | -"},
    {"a missing seat file stops that seat's voice only",
     [](Env& e) {
       e.mixer.PlaySeatSound("a.wav", 1);
       e.mixer.PlaySeatSound("b.wav", 2);
     },
     [](Env& e) { e.mixer.PlaySeatSound("missing.wav", 1); },
     {"stop 2", "start 2 missing.wav once", "volume 2 -800"},
     "- | - | - | b.wav@-800 | -"},
    {"seat 4 and seat -1 are ignored",
     nullptr,
     [](Env& e) {
       e.mixer.PlaySeatSound("a.wav", 4);
       e.mixer.PlaySeatSound("a.wav", -1);
     },
     {},
     "- | - | - | - | -"},
};

TEST(SoundVoices, EachCallOnEachVoice) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Env e;
    if (c.before) c.before(e);
    e.out.log.clear();
    c.act(e);
    EXPECT_EQ(e.out.log, c.log);
    EXPECT_EQ(e.Heard(), c.heard);
  }
}

TEST(SoundVoices, WithoutADeviceEverythingIsSilentAndNothingFails) {
  ModelOutput out;
  out.hasDevice = false;
  SoundMixer mixer(out);
  mixer.InitSound(nullptr);
  mixer.PlaySoundFile("music.wav", true);
  mixer.SetSoundVolume(3000);
  mixer.PlaySeatSound("a.wav", 0);
  mixer.StopSound();
  mixer.StopMusic();
  EXPECT_EQ(out.log, std::vector<std::string>{"open"});
}

TEST(SoundVoices, BeforeTheDeviceIsOpenNothingPlays) {
  ModelOutput out;
  SoundMixer mixer(out);
  mixer.PlaySoundFile("music.wav", true);
  mixer.PlaySeatSound("a.wav", 0);
  EXPECT_TRUE(out.log.empty());
}

}  // namespace
}  // namespace platform
