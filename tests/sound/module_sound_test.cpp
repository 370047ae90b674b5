// The sound over its module: what the table asks before the module has loaded plays once it
// has, and nothing of it plays when the module, its export or a device is missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sound_module.h"
#include "tests/support/fake_library.h"

namespace platform {
namespace {

constexpr char kModule[] = "/prog/libluodui_sound.so";

// The module's voices: what each call did, and whether there is a device.
struct Device {
  bool present = true;
  std::vector<std::string> calls;
};
Device* device = nullptr;

class DeviceVoices : public VoiceOutput {
 public:
  bool Open() override {
    device->calls.push_back("open");
    return device->present;
  }
  void Start(int voice, const std::string& path, bool loop) override {
    device->calls.push_back("start " + std::to_string(voice) + " " + path + (loop ? " loop" : ""));
  }
  void Stop(int voice) override { device->calls.push_back("stop " + std::to_string(voice)); }
  void SetVolume(int voice, int32_t db) override {
    device->calls.push_back("volume " + std::to_string(voice) + " " + std::to_string(db));
  }
};

VoiceOutput* MakeVoices() { return new DeviceVoices; }

struct Case {
  const char* name;
  std::function<void(Sound&)> beforeLoad;
  std::vector<std::string> atLoad;  // what the device is told when the module loads
};

TEST(ModuleSound, WhatWasAskedBeforeTheModuleLoadedPlaysOnceItHas) {
  const Case cases[] = {
      {"the music, at full volume",
       [](Sound& s) {
         s.PlaySoundFile("music.wav", true);
         s.SetSoundVolume(3000);
       },
       {"open", "start 0 music.wav loop", "volume 0 0"}},
      {"the last of two sounds",
       [](Sound& s) {
         s.PlaySoundFile("music.wav", true);
         s.PlaySoundFile("tick.wav", false);
       },
       {"open", "start 0 tick.wav"}},
      {"nothing once stopped",
       [](Sound& s) {
         s.PlaySoundFile("music.wav", true);
         s.StopSound();
       },
       {"open"}},
      {"a seat's voice at its volume",
       [](Sound& s) { s.PlaySeatSound("hello.wav", 3); },
       {"open", "start 4 hello.wav", "volume 4 -1200"}},
  };
  for (const Case& c : cases) {
    Device d;
    device = &d;
    FakeLibraryLoader loader;
    loader.libraries[kModule] = {{kSoundModuleEntry, reinterpret_cast<void*>(&MakeVoices)}};
    ModuleSound sound(loader, kModule);
    sound.InitSound(nullptr);
    c.beforeLoad(sound);
    EXPECT_EQ(loader.opens, 0) << c.name;
    sound.Load();
    EXPECT_EQ(d.calls, c.atLoad) << c.name;

    // From then on every call reaches the device at once.
    d.calls.clear();
    sound.PlaySeatSound("click.wav", 1);
    EXPECT_EQ(d.calls, (std::vector<std::string>{"start 2 click.wav", "volume 2 -800"})) << c.name;
  }
}

TEST(ModuleSound, WithoutTheModuleItsExportOrADeviceNothingPlays) {
  Device d;
  device = &d;
  const struct {
    const char* name;
    FakeLibraryLoader::Symbols module;  // none: no module file
    bool present;
    std::vector<std::string> calls;  // what the device is told
  } rows[] = {
      {"no module", {}, true, {}},
      {"no export", {{"other", reinterpret_cast<void*>(&MakeVoices)}}, true, {}},
      {"no device", {{kSoundModuleEntry, reinterpret_cast<void*>(&MakeVoices)}}, false, {"open"}},
  };
  for (const auto& r : rows) {
    d = Device{r.present, {}};
    FakeLibraryLoader loader;
    if (!r.module.empty()) loader.libraries[kModule] = r.module;
    ModuleSound sound(loader, kModule);
    sound.InitSound(nullptr);
    sound.PlaySoundFile("music.wav", true);
    sound.Load();
    sound.PlaySoundFile("click.wav", false);
    sound.PlaySeatSound("hello.wav", 0);
    sound.SetSoundVolume(3000);
    sound.StopSound();
    EXPECT_EQ(d.calls, r.calls) << r.name;
  }
}

// A module loaded before the sound was opened waits for the opening.
TEST(ModuleSound, LoadedBeforeTheSoundOpensTheDeviceOpensWithIt) {
  Device d;
  device = &d;
  FakeLibraryLoader loader;
  loader.libraries[kModule] = {{kSoundModuleEntry, reinterpret_cast<void*>(&MakeVoices)}};
  ModuleSound sound(loader, kModule);
  sound.Load();
  EXPECT_EQ(loader.opens, 0);
  sound.InitSound(nullptr);
  sound.PlaySoundFile("music.wav", true);
  EXPECT_EQ(d.calls, (std::vector<std::string>{"open", "start 0 music.wav loop"}));
}

}  // namespace
}  // namespace platform
