/*
 * Passes each SocialCalls call straight to one Chat object with its arguments unchanged, so that
 * the session reaches the chat through that interface.
 */
#pragma once
// The session's calls of the chat.
#include "session/neighbours.h"
#include "social/chat.h"

namespace social {

class ChatPort : public session::SocialCalls {
 public:
  explicit ChatPort(Chat& chat) : chat_(chat) {}
  void StartPrivateChat(int seat) override { chat_.StartPrivateChat(seat); }
  void ClearEmoticons() override { chat_.ClearEmoticons(); }
  void ClearChatLog() override { chat_.ClearChatLog(); }
  void UnloadSpeechBubbles() override { chat_.UnloadSpeechBubbles(); }
  void HideSpeechBubbles(bool minimised) override { chat_.HideSpeechBubbles(minimised); }

 private:
  // Not owned: the Chat must outlive this port.
  Chat& chat_;
};

}  // namespace social
