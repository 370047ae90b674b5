// The chat bar: typed lines, the send lock, private lines from a portrait click, the buttons of
// the chat log, the phrase window and the emoticon picker, and what those two send.
#include "session/send_queue.h"
#include "social/chat.h"
#include "social/incoming_chat.h"
#include "social/outgoing_chat.h"
#include "table/chat_bar.h"
#include "table/main_buttons.h"
#include "table/seat_panel.h"

namespace social {
namespace {

constexpr int kEnter = 13;
constexpr int kLogLinesKept = 100;  // more than this and the next key press clears the log
constexpr const char* kTooFast = "（发送消息太快！）";
constexpr int kEmoticonButtonLit = 993, kPhraseButtonLit = 997;

session::Record ChatRecordOf(uint8_t ownSeat) {
  session::Record r{};
  session::WriteBe16(r, 2, session::kCmdChat);
  r[session::kSeatOffset] = ownSeat;
  return r;
}

}  // namespace

void Chat::BindTable() {
  table::MainForm& t = table_;
  table::ChatBar bar(t);
  bar.OnKeyPress([this](int& key) { KeyPress(key); });
  bar.OnFocusChange([this](bool focused) { s_.social.chatHasFocus = focused; });
  // The button row: 0 sends, 1 opens or closes the chat log.
  table::MainButtons(t).OnChatClicks([this] { SendButton(); }, [this] { ToggleChatLog(); });
  table::OnPortraitClick(t, [this](int seat) { StartPrivateChat(seat); });
  bar.OnChatLogClick([this] { ToggleChatLog(); });
  using table::WordButton;
  bar.OnWordButtonClick(WordButton::kEmoticons, [this] { ToggleEmoticonPicker(); });
  bar.OnWordButtonHover(WordButton::kEmoticons, [this] {
    table::ChatBar(table_).LightWordButton(WordButton::kEmoticons, kEmoticonButtonLit);
  });
  bar.OnWordButtonClick(WordButton::kPhrases, [this] { TogglePhraseWindow(); });
  bar.OnWordButtonHover(WordButton::kPhrases, [this] {
    table::ChatBar(table_).LightWordButton(WordButton::kPhrases, kPhraseButtonLit);
  });
}

// Enter sends the line, at most once in 800 ms; every key while online first clears a long log.
void Chat::KeyPress(int& key) {
  if (!session_.isOnline) return;
  if (Talk.Loaded() && Talk.Text1().ListCount() > kLogLinesKept) Talk.Clear();
  if (key != kEnter || session_.cmdLine.watchMode) return;
  key = 0;
  if (!s_.social.chatAllowed) {
    if (!table::ChatBar(table_).Text().empty()) {
      Talk.AddLines({kTooFast});
      table::ChatBar(table_).Clear();
    }
    return;
  }
  s_.social.chatAllowed = false;
  TimerChat.SetEnabled(true);
  SendLine();
}

void Chat::SendButton() {
  if (session_.isOnline) SendLine();
}

void Chat::SendLine() {
  session::Record r = ChatRecordOf(s_.cards.custom[0].seat);
  table::ChatBar bar(table_);
  const std::string box = bar.Text();
  bar.Clear();
  const std::optional<OutgoingText> line =
      TypedLine(box, s_.social, s_.dispatch.Detail[0].username);
  if (!line) return;
  s_.social.ChatText = line->text;
  r[kChatTargetOffset] = line->target;
  s_.social.chatReplyPrefix.clear();
  session::SendMsg(session_, s_, r);
}

void Chat::StartPrivateChat(int seat) {
  if (seat < 0 || seat > 3) return;
  const std::optional<PortraitChange> change =
      PortraitClick(seat, session_.isOnline, s_.dispatch.Detail[static_cast<size_t>(seat)].username,
                    s_.cards.custom[static_cast<size_t>(seat)].seat, table::ChatBar(table_).Text(),
                    s_.social);
  if (!change) return;
  s_.social.chatReplyTarget = change->target;
  s_.social.chatReplyPrefix = change->prefix;
  table::ChatBar(table_).EditText(change->box);
}

void Chat::ToggleChatLog() {
  huifu.Hide();
  Talk.Toggle();
}

void Chat::ToggleEmoticonPicker() {
  Talk.Hide();
  huifu.Hide();
  if (frmBiaoqing.Visible()) {
    frmBiaoqing.Hide();
    return;
  }
  ShowAt(frmBiaoqing.Form(), PopupPlace(table_, 0.573, 0.473));
}

void Chat::TogglePhraseWindow() {
  Talk.Hide();
  frmBiaoqing.Hide();
  if (huifu.Visible()) {
    huifu.Hide();
  } else {
    huifu.Show();
  }
}

// Phrases go whatever the send lock, watch mode or the connection.
void Chat::SendPhrase(int number, const std::string& phrase) {
  session::Record r = ChatRecordOf(s_.cards.custom[0].seat);
  r[session::kChatKindOffset] = kChatPhrase;
  r[kChatNumberOffset] = static_cast<uint8_t>(number);
  const OutgoingText line =
      PhraseLine(phrase, table::ChatBar(table_).Text(), s_.social, s_.dispatch.Detail[0].username);
  s_.social.ChatText = line.text;
  r[kChatTargetOffset] = line.target;
  table::ChatBar(table_).Clear();
  s_.social.chatReplyPrefix.clear();
  session::SendMsg(session_, s_, r);
  huifu.Hide();
}

// The own emoticon shows at once; the relayed copy only adds the cost line.
void Chat::SendEmoticon(int control) {
  const int n = PickerNumber(frmBiaoqing.bqPage(), control);
  switch (DecideEmoticonClick(s_.dispatch.Detail[0].gold, table_.OwnTimerClock().TickMs(), n,
                              s_.social)) {
    case EmoticonClick::kNoGold:
      AddSysMsg(log_, kNoGoldText);
      return;
    case EmoticonClick::kTooSoon:
    case EmoticonClick::kEmpty:
      return;
    case EmoticonClick::kSend:
      break;
  }
  session::CmdRecord record;
  record.cmd = session::kCmdChat;
  record.seat = s_.cards.custom[0].seat;
  record.arg = {kChatEmoticon, 0, 0, static_cast<int16_t>(n)};
  s_.social.ChatText = std::string(1, '\0');  // a text of one character of code 0
  if (!s_.social.chatReplyPrefix.empty()) record.arg[1] = s_.social.chatReplyTarget;
  s_.social.chatReplyPrefix.clear();
  PlaceEmoticon(0);
  ShowEmoticon(0, EmoticonPicture(n));
  session::SendCmdRecord(session_, s_, record);
  frmBiaoqing.Hide();
}

}  // namespace social
