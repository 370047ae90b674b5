#pragma once
// The session's calls of the sound on the table's sounds; the chat's calls are left to the
// stand-ins in app/ until the chat lands.
#include <functional>
#include <string>
#include <utility>

#include "session/neighbours.h"
#include "social/sounds.h"

namespace social {

class SessionPort : public session::SocialCalls {
 public:
  // programFolder: the running program's folder; mainWindowMinimised silences the main voice.
  SessionPort(Sounds& sounds, std::string programFolder, std::function<bool()> mainWindowMinimised)
      : sounds_(sounds),
        programFolder_(std::move(programFolder)),
        minimised_(std::move(mainWindowMinimised)) {}

  void InitSoundFiles() override { sounds_.InitSoundFiles(programFolder_); }
  void InitSound() override { sounds_.InitSound(minimised_); }
  void StartMusic() override { sounds_.StartMusic(); }
  void PlayCountdownTick() override { sounds_.PlayCountdownTick(); }
  void StopSound() override { sounds_.StopSound(); }
  void StopMusic() override { sounds_.StopMusic(); }

 private:
  Sounds& sounds_;
  std::string programFolder_;
  std::function<bool()> minimised_;
};

}  // namespace social
