/*
 * Passes the session's calls straight on to the sound and chat objects, adding the two things
 * those calls do not carry: the program's folder and the test for a minimised window.
 * InitSoundFiles fills the sound paths, so it must come before StartMusic.
 */
#pragma once
// The session's calls of the sound and the chat.
#include <functional>
#include <string>
#include <utility>

#include "session/neighbours.h"
#include "social/chat.h"
#include "social/sounds.h"

namespace social {

class SessionPort : public session::SocialCalls {
 public:
  // programFolder: the running program's folder; mainWindowMinimised silences the main voice.
  SessionPort(Sounds& sounds, Chat& chat, std::string programFolder,
              std::function<bool()> mainWindowMinimised)
      : sounds_(sounds),
        chat_(chat),
        programFolder_(std::move(programFolder)),
        minimised_(std::move(mainWindowMinimised)) {}

  void InitSoundFiles() override { sounds_.InitSoundFiles(programFolder_); }
  // Hands over a copy of the test, so a second call still has one to pass.
  void InitSound() override { sounds_.InitSound(minimised_); }
  void StartMusic() override { sounds_.StartMusic(); }
  void StopSound() override { sounds_.StopSound(); }
  void StopMusic() override { sounds_.StopMusic(); }

  void StartPrivateChat(int seat) override { chat_.StartPrivateChat(seat); }
  void ClearEmoticons() override { chat_.ClearEmoticons(); }
  void ClearChatLog() override { chat_.ClearChatLog(); }
  void UnloadSpeechBubbles() override { chat_.UnloadSpeechBubbles(); }
  void HideSpeechBubbles(bool minimised) override { chat_.HideSpeechBubbles(minimised); }

 private:
  // Held by reference and not owned: both must outlive this object.
  Sounds& sounds_;
  Chat& chat_;
  std::string programFolder_;
  std::function<bool()> minimised_;
};

}  // namespace social
