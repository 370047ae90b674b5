// The chat bar: typed lines, the send lock, private lines from a portrait click, the buttons of
// the chat log, the phrase window and the emoticon picker, and what those two send.
#include <limits>

#include "session/send_queue.h"
#include "social/chat.h"
#include "social/incoming_chat.h"
#include "social/outgoing_chat.h"
#include "table/main_buttons.h"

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

// The lit picture while the mouse is over an enabled button; the table's bottom bar puts the
// normal one back.
void Light(table::MainForm& table, platform::Image& button, int litPicture) {
  if (!button.Enabled() || button.Tag() != "0") return;
  button.SetTag("1");
  table.LoadGifRes(litPicture, button);
}

}  // namespace

void Chat::BindTable() {
  table::MainForm& t = table_;
  t.Chat.KeyPress = [this](int& key) { KeyPress(key); };
  t.Chat.GotFocus = [this] { s_.social.chatHasFocus = true; };
  t.Chat.LostFocus = [this] { s_.social.chatHasFocus = false; };
  // The button row: 0 sends, 1 opens or closes the chat log.
  table::MainButtons(t).OnChatClicks([this] { SendButton(); }, [this] { ToggleChatLog(); });
  t.Tou.Wire([this](int seat, platform::Image& portrait) {
    portrait.Click = [this, seat] { StartPrivateChat(seat); };
  });
  t.Sysmsg.Wire([this](int, platform::ListBox& line) { line.Click = [this] { ToggleChatLog(); }; });
  t.Lbchat.Click = [this] { ToggleChatLog(); };
  t.imgword1.Click = [this] { ToggleEmoticonPicker(); };
  t.imgword1.MouseMove = [this](int, int, double, double) {
    Light(table_, table_.imgword1, kEmoticonButtonLit);
  };
  t.imgword2.Click = [this] { TogglePhraseWindow(); };
  t.imgword2.MouseMove = [this](int, int, double, double) {
    Light(table_, table_.imgword2, kPhraseButtonLit);
  };
}

// Enter sends the line, at most once in 800 ms; every key while online first clears a long log.
void Chat::KeyPress(int& key) {
  if (!session_.isOnline) return;
  if (Talk.Loaded() && Talk.Text1().ListCount() > kLogLinesKept) Talk.Clear();
  if (key != kEnter || session_.cmdLine.watchMode) return;
  key = 0;
  if (!s_.social.chatAllowed) {
    if (!table_.Chat.Text().empty()) {
      Talk.AddLines({kTooFast});
      table_.Chat.SetText("");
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
  const std::string box = table_.Chat.Text();
  table_.Chat.SetText("");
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
                    s_.cards.custom[static_cast<size_t>(seat)].seat, table_.Chat.Text(), s_.social);
  if (!change) return;
  s_.social.chatReplyTarget = change->target;
  s_.social.chatReplyPrefix = change->prefix;
  table_.Chat.SetText(change->box);
  table_.Chat.SetSelStart(std::numeric_limits<int>::max());  // the caret at the end
  table_.Chat.SetFocus();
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
      PhraseLine(phrase, table_.Chat.Text(), s_.social, s_.dispatch.Detail[0].username);
  s_.social.ChatText = line.text;
  r[kChatTargetOffset] = line.target;
  table_.Chat.SetText("");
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
