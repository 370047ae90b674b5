/*
 * Shows relayed chat at the table and sets up the chat windows. ChatMsg reads a record, has
 * DecideChatMsg turn it into an outcome with optional parts, and applies the parts that are set to
 * the bubbles, the sound, the seat panels, the log and the blink. The send lock lives in the
 * shared social state: KeyPress closes it and TimerChat opens it again.
 */
#include "social/chat.h"

#include "social/incoming_chat.h"
#include "table/chat_bar.h"
#include "table/seat_panel.h"
#include "uikit/pictures.h"
#include "uikit/program_folder.h"

namespace social {
namespace {

// The chat handler's bubble: top opacity, fade-in and fade-out steps, hold.
constexpr int16_t kBubblePerc = 210, kBubbleFadeIn = 8, kBubbleFadeOut = 4, kBubbleHold = 2000;
constexpr int16_t kBlinkSteps = 8;
constexpr uint32_t kEmoticonTicks = 60;  // 3 seconds

// The seats' emoticon places, design pixels of the table.
struct Place {
  double left, top;
};
// The index is the relative seat, 0 the own one, so it must lie in 0 to 3.
constexpr Place kEmoticonPlaces[4] = {{510, 441}, {197, 341}, {452, 165}, {752, 262}};
constexpr double kEmoticonSize = 65;

}  // namespace

Chat::Chat(const ChatServices& services, SpeechBubbles::Mode bubbleMode)
    : Talk(services.table),
      huifu(services.table, uikit::ProgramPath(services.programFolder, "chat.ini")),
      frmBiaoqing(services.table.OwnTimerClock()),
      bubbles(services.table, bubbleMode),
      TimerChat(services.table.OwnTimerClock(), "chat send lock"),
      session_(services.session),
      s_(services.states),
      table_(services.table),
      sound_(services.sound),
      log_(Talk, services.table) {
  TimerChat.SetInterval(800);
  TimerChat.SetEnabled(false);
  // One shot: the timer switches itself off, so the lock opens once, 800 ms after the Enter that
  // started it.
  TimerChat.OnTimer = [this] {
    TimerChat.SetEnabled(false);
    s_.social.chatAllowed = true;
  };
  huifu.onSend = [this](int number, const std::string& phrase) { SendPhrase(number, phrase); };
  frmBiaoqing.onPick = [this](int control) { SendEmoticon(control); };
  BindTable();
}

Chat::~Chat() = default;

void Chat::ChatMsg(const session::Record& message) {
  const ChatRecord chat = ReadChatRecord(message);
  // The phrase window, and with it the phrase list, loads at the first phrase.
  static const std::vector<std::string> kNone;
  // A record with the dialect marker does not count as a phrase even when its kind says so, and
  // must not load the phrase window.
  const bool phrase = chat.chatKind == kChatPhrase && chat.chatMarker != kDialectChoiceMarker;
  const std::vector<std::string>& phrases = phrase ? huifu.Phrases() : kNone;
  social::State& social = s_.social;
  const ChatOutcome out =
      DecideChatMsg(chat, {s_.cards, s_.dispatch, phrases, table_.WindowState() == 0,
                           social.soundOn, social.soundSystemOn});
  const int s = out.seat;

  if (out.dialectCode) s_.dispatch.Detail[s].dialectCode = *out.dialectCode;
  if (out.bubble) {
    bubbles.NewSpeakBox(s);
    if (out.focusChat) table::ChatBar(table_).Focus();
    bubbles.showMe(s, s, *out.bubble, kBubblePerc, kBubbleFadeIn, kBubbleFadeOut, kBubbleHold);
    bubbles.Show(s);
  }
  if (out.voiceFile) sound_.PlaySeatSound(social.gameSoundPath + *out.voiceFile, s);
  // Placing comes before showing, so the picture appears where the table's current scale puts it.
  if (out.placeEmoticons) PlaceEmoticons();
  if (out.emoticonPicture) ShowEmoticon(s, *out.emoticonPicture);
  if (out.sysMsg) AddSysMsg(log_, *out.sysMsg);
  if (out.logLine) WriteLogAndTicker(log_, *out.logLine, ChatLineRules(table_.TableScale().x));
  // Any blink outcome refills the count to 8, but only kStart also sets blinkOn and restarts the
  // blink's timing.
  if (out.blink != Blink::kNone) social.blinkCount = kBlinkSteps;
  if (out.blink == Blink::kStart) {
    social.blinkOn = true;
    session_.RestartChatBlink();
  }
}

void Chat::PlaceEmoticon(int seat) {
  const table::Scale scale = table_.TableScale();
  const Place& at = kEmoticonPlaces[seat];
  table::SeatPanel(table_, seat)
      .PlaceEmoticon(scale.Box(at.left, at.top, kEmoticonSize, kEmoticonSize));
}

void Chat::PlaceEmoticons() {
  for (int seat = 0; seat < 4; ++seat) PlaceEmoticon(seat);
}

// The emoticon plays at the seat; all of them go 60 main-loop ticks after the latest.
void Chat::ShowEmoticon(int seat, int picture) {
  table::SeatPanel(table_, seat).ShowEmoticon(picture);
  s_.social.DBQS_flag = true;
  // The end time is shared and overwritten: a second emoticon 40 ticks after the first keeps both
  // up until tick 100.
  s_.social.emoticonsEndMs = session_.TimerBong.NthTickMs(kEmoticonTicks);
}

void Chat::ClearEmoticons() {
  for (int seat = 0; seat < 4; ++seat) table::SeatPanel(table_, seat).ClearEmoticon();
}

}  // namespace social
