#pragma once
// Chat at the table: the chat bar of the table window (the chat box, the send button, the
// ticker, the portraits, the emoticon and phrase buttons), the chat log, the phrase window, the
// emoticon picker, the speech bubbles and the seat emoticons; and ChatMsg, which shows what the
// server relays. It binds the table window's events itself.
#include <string>

#include "platform/forms.h"
#include "platform/sound.h"
#include "hand/window_calls.h"
#include "session/states.h"
#include "session/state.h"
#include "social/chat_log_window.h"
#include "social/emoticon_picker.h"
#include "social/phrase_window.h"
#include "social/speech_bubbles.h"
#include "table/main_form.h"

namespace social {

struct ChatServices {
  session::State& session;  // online, watch mode, the send ring, the blink's tick count
  session::States states;
  table::MainForm& table;
  platform::Sound& sound;     // the phrase voices, on the seat voices
  std::string programFolder;  // where chat.ini is
};

class Chat : public hand::ChatWindows {
 public:
  explicit Chat(const ChatServices& services,
                SpeechBubbles::Mode bubbleMode = SpeechBubbles::DefaultMode());
  ~Chat();

  // A received chat record whose marker is not the props plug-in's.
  void ChatMsg(const session::Record& message);

  // Sends the chat box's line (the send button, also the table's button 0): no lock, no test
  // of watch mode; only online.
  void SendButton();
  // The chat log opens or closes (the ticker, Lbchat, the table's button 1); the phrase window
  // hides.
  void ToggleChatLog();
  // A click on the portrait of relative seat `seat`: a private line to that player.
  void StartPrivateChat(int seat);
  // The seat emoticons empty (they stay shown).
  void ClearEmoticons();
  void ClearChatLog() { Talk.Clear(); }
  void HideSpeechBubbles(bool minimised) { bubbles.HideAll(minimised); }
  void UnloadSpeechBubbles() { bubbles.Unload(); }
  void HideChatWindows() override {
    Talk.Hide();
    huifu.Hide();
  }

  // The chat log and the ticker, for every writer of notices.
  LogTickerView& Log() { return log_; }

  ChatLogWindow Talk;
  PhraseWindow huifu;
  EmoticonPicker frmBiaoqing;
  SpeechBubbles bubbles;
  platform::Timer TimerChat;  // the send lock, 800 ms

 private:
  void BindTable();
  void KeyPress(int& keyAscii);
  void SendLine();
  void SendPhrase(int number, const std::string& phrase);
  void SendEmoticon(int control);
  void ToggleEmoticonPicker();
  void TogglePhraseWindow();
  void PlaceEmoticon(int seat);
  void PlaceEmoticons();
  void ShowEmoticon(int seat, int picture);

  session::State& session_;
  session::States s_;
  table::MainForm& table_;
  platform::Sound& sound_;
  ChatLog log_;
};

}  // namespace social
