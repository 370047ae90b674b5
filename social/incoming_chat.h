#pragma once
// What a received chat record does at the table (ChatMsg), decided in plain C++: the log line
// and the ticker, the bubble and the voice of a phrase, an emoticon at the sender's seat, the
// blink of the chat-window button, a dialect choice.
#include <optional>
#include <string>
#include <vector>

#include "cards/state.h"
#include "dispatch/state.h"
#include "social/chat_record.h"

namespace social {

// What ChatMsg reads besides the record.
struct ChatTable {
  const cards::State& cards;                // the seats' account names and seat bits
  const dispatch::State& players;           // Detail: nicknames, sex and dialect
  const std::vector<std::string>& phrases;  // the local phrase list
  bool windowNormal = true;                 // the table window is neither minimised nor maximised
  bool soundOn = true;
  bool soundSystemOn = true;
};

// The chat-window button: a blink started, or the count of one running set back to its full
// length (which starts none).
enum class Blink { kNone, kProlong, kStart };

struct ChatOutcome {
  int seat = 0;                          // the sender's relative seat
  std::optional<std::string> bubble;     // the local phrase, in the sender's bubble
  std::optional<std::string> voiceFile;  // a file of the game folder, on the sender's seat voice
  bool focusChat = false;                // the chat box takes the focus
  bool placeEmoticons = false;           // the four seat emoticon controls go to their places
  std::optional<int> emoticonPicture;    // shown at the sender's seat
  std::optional<std::string> sysMsg;     // a system message (AddSysMsg)
  std::optional<std::string> logLine;    // filtered; for the chat log and the ticker
  Blink blink = Blink::kNone;
  std::optional<std::string> dialectCode;  // the sender's new dialect code
  bool operator==(const ChatOutcome&) const = default;
};

// The emoticon pictures: number n (1 to 18) is picture 999 + n.
constexpr int kEmoticonCount = 18;
constexpr int EmoticonPicture(int n) { return 999 + n; }

// The four-character dialect code of a chosen dialect number; nullopt leaves the code as it is.
std::optional<std::string> DialectCodeText(int32_t choice);

// Another seat's record by the sender's name; the own seat only when byte 6 names it too.
uint8_t SenderSeatBit(const ChatRecord& chat, const cards::State& cards);

ChatOutcome DecideChatMsg(const ChatRecord& chat, const ChatTable& table);

}  // namespace social
