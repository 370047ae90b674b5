/*
 * Turns a received chat record and the table's state into a ChatOutcome, without changing the
 * table itself. The sender's seat is settled first, then the marker separates dialect choices from
 * chat. An emoticon ends with a picture, a cost notice or nothing, while other kinds go on to a
 * filtered log line, with a bubble and voice added for a phrase from a seated player.
 */
#include "social/incoming_chat.h"

#include "social/phrases.h"
#include "social/voices.h"
#include "social/word_filter.h"

namespace social {
namespace {

constexpr const char* kEmoticonCost = "您使用动态表情，消耗50金币!";
constexpr const char* kSaid = "说道： ";
constexpr const char* kTo = "对";
constexpr const char* kYou = "你";

// Accepts exactly one seat bit; 0 and combinations of bits are refused.
bool IsSeatBit(int bit) { return bit == 1 || bit == 2 || bit == 4 || bit == 8; }

// Every occurrence of what, left to right; an empty what changes nothing.
void ReplaceAll(std::string& text, const std::string& what, std::string_view with) {
  if (what.empty()) return;
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // cannot loop forever.
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

// The relative seat of a whole byte, as the addressee is taken.
int RelativeOfByte(uint8_t bit, uint8_t ownBit) {
  // The mask takes the seat difference modulo 4: addressee index 1 and own index 3 give (1 + 4 -
  // 3) & 3 = 2, the seat opposite.
  return (cards::BitIndex(bit) + 4 - cards::BitIndex(ownBit)) & 3;
}

std::string LogLine(const ChatRecord& chat, const ChatTable& table, uint8_t seatBit, int s,
                    bool ownKnown) {
  const auto& detail = table.players.Detail;
  const std::string& me = detail[0].username;
  if (chat.chatTarget != 0) {
    const int t = RelativeOfByte(chat.chatTarget, table.cards.custom[0].seat);
    std::string line = detail[static_cast<size_t>(s)].username + kTo +
                       detail[static_cast<size_t>(t)].username + kSaid + chat.chatBody;
    if (ownKnown && s == 0) ReplaceAll(line, me, kYou);
    if (ownKnown && t == 0) ReplaceAll(line, me, kYou);
    return line;
  }
  // A public body already names its speaker, put there by the sending client, so only the player's
  // own name is exchanged.
  std::string line = chat.chatBody;
  if ((seatBit & 15) != 0 && ownKnown && s == 0) ReplaceAll(line, me, kYou);
  return line;
}

}  // namespace

// Numbers from 1 to 999 are padded with zeros, so 25 gives 0025. Zero has a fixed code, the same
// one that 10 gives.
std::optional<std::string> DialectCodeText(int32_t choice) {
  if (choice == 0) return "0010";
  if (choice < 0 || choice > 999) return std::nullopt;
  const std::string digits = std::to_string(choice);
  return std::string(4 - digits.size(), '0') + digits;
}

uint8_t SenderSeatBit(const ChatRecord& chat, const cards::State& cards) {
  if (chat.senderName.empty()) return chat.seatBit;
  for (int i = 0; i < cards::kSeatCount; ++i) {
    if (cards.custom[i].name != chat.senderName) continue;
    // The player's own name makes no record the player's own: byte 6 decides that.
    return i == 0 ? chat.seatBit : cards.custom[i].seat;
  }
  return chat.seatBit;
}

ChatOutcome DecideChatMsg(const ChatRecord& chat, const ChatTable& table) {
  ChatOutcome out;
  const uint8_t own = table.cards.custom[0].seat;
  const bool ownKnown = own != 0;
  const uint8_t seatBit = SenderSeatBit(chat, table.cards);
  const int s = cards::RelativeSeat(seatBit, own);
  out.seat = s;
  if (chat.chatMarker == kDialectChoiceMarker) {
    // A number above the signed range turns negative in the cast and is then rejected by
    // DialectCodeText.
    if (ownKnown) out.dialectCode = DialectCodeText(static_cast<int32_t>(chat.dialectChoice));
    return out;
  }
  const cards::SeatRecord& sender = table.cards.custom[static_cast<size_t>(s)];
  // Seated means that the own seat is known, the low four bits name one seat, and that seat's
  // record holds the same bit and a name. Bubbles, voices and emoticons depend on it; the log line
  // does not.
  const bool seated =
      ownKnown && IsSeatBit(seatBit & 15) && sender.seat == (seatBit & 15) && !sender.name.empty();
  const bool fromSelf = seated && s == 0;

  if (chat.chatKind == kChatEmoticon) {
    // An emoticon has no line: it shows at a seated sender's place or does nothing.
    if (!seated) return out;
    if (fromSelf) {
      out.sysMsg = kEmoticonCost;  // the own emoticon showed when it was sent
      return out;
    }
    // The controls are placed even when the number is out of range; only the picture and the
    // longer blink need a valid one.
    out.placeEmoticons = true;
    if (chat.chatNumber >= 1 && chat.chatNumber <= kEmoticonCount) {
      out.emoticonPicture = EmoticonPicture(chat.chatNumber);
      out.blink = Blink::kProlong;
    }
    return out;
  }

  if (seated && (chat.chatKind == kChatPhrase || chat.chatKind == kChatPhraseAlt)) {
    // The bubble shows the local list's text for the number, not the received body. The
    // alternative kind gets an empty phrase and so has neither bubble nor voice.
    const std::string phrase =
        chat.chatKind == kChatPhrase ? PhraseAt(table.phrases, chat.chatNumber) : "";
    if (!phrase.empty() && table.windowNormal) {
      out.bubble = phrase;
      out.focusChat = fromSelf;
      // The player's own phrase needs only soundOn; other players' phrases need soundSystemOn too.
      if (table.soundOn && (fromSelf || table.soundSystemOn)) {
        const dispatch::PlayerDetail& d = table.players.Detail[static_cast<size_t>(s)];
        out.voiceFile = VoiceFile({d.dialect, d.sex}, PhraseClip(chat.chatNumber, fromSelf));
      }
    }
  }

  // Filtering comes after the line is put together, so it covers the nicknames as well as the
  // body.
  out.logLine = FilterChat(LogLine(chat, table, seatBit, s, ownKnown));
  if (s > 0) out.blink = Blink::kStart;
  return out;
}

}  // namespace social
