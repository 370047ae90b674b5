/*
 * Converts a chat between the fixed byte record and ChatRecord. The marker picks one of two
 * layouts, so both directions handle it before any text: a dialect choice carries a number, and
 * other markers carry a text with an optional sender name. Text is GBK in the record and UTF-8
 * outside it.
 */
#include "social/chat_record.h"

#include "session/record_text.h"
#include "uikit/gbk.h"

namespace social {
namespace {

// The GBK bytes of the text field: up to the first 0 byte or the field's end; a lead byte whose
// second byte would be 0 or past the field is dropped with what follows.
std::string TextBytes(const Record& r) {
  std::string gbk;
  size_t i = session::kChatTextOffset;
  while (i < session::kChatTextEnd && r[i] != 0) {
    if (!uikit::IsGbkLead(r[i])) {
      gbk.push_back(static_cast<char>(r[i++]));
      continue;
    }
    if (i + 1 >= session::kChatTextEnd || r[i + 1] == 0) break;
    gbk.push_back(static_cast<char>(r[i]));
    gbk.push_back(static_cast<char>(r[i + 1]));
    i += 2;
  }
  return gbk;
}

}  // namespace

ChatRecord ReadChatRecord(const Record& r) {
  ChatRecord c;
  c.seatBit = r[session::kSeatOffset];
  c.chatKind = r[session::kChatKindOffset];
  c.chatTarget = r[kChatTargetOffset];
  c.chatNumber = r[kChatNumberOffset];
  c.chatMarker = session::ReadBe32(r, session::kChatMarkerOffset);
  // The number's bytes 17 to 20 lie inside the text field, so they must not be read as text; body
  // and name stay empty.
  if (c.chatMarker == kDialectChoiceMarker) {
    c.dialectChoice = session::ReadBe32(r, kDialectChoiceOffset);
    return c;
  }
  c.chatBody = uikit::FromGbk(TextBytes(r));
  c.senderName = session::FieldBytes(r, session::kSenderNameOffset, kSenderNameBytes);
  return c;
}

Record WriteChatRecord(const ChatRecord& chat) {
  Record r{};
  session::WriteBe16(r, 2, session::kCmdChat);
  r[session::kSeatOffset] = chat.seatBit;
  r[session::kChatKindOffset] = chat.chatKind;
  r[kChatTargetOffset] = chat.chatTarget;
  r[kChatNumberOffset] = chat.chatNumber;
  for (int i = 0; i < 4; ++i) {
    // The highest byte goes first: marker 2305 is written as 0, 0, 9, 1.
    r[session::kChatMarkerOffset + i] = static_cast<uint8_t>(chat.chatMarker >> (24 - 8 * i));
  }
  if (chat.chatMarker == kDialectChoiceMarker) {
    for (int i = 0; i < 4; ++i) {
      r[kDialectChoiceOffset + i] = static_cast<uint8_t>(chat.dialectChoice >> (24 - 8 * i));
    }
    return r;
  }
  // The cut counts characters, not bytes: 100 double-byte characters fill bytes 16 to 215 exactly.
  session::PutGbk(r, session::kChatTextOffset,
                  session::GbkFirstChars(chat.chatBody, session::kChatMaxChars),
                  session::kChatTextEnd);
  // The test relies on the three kinds having consecutive values. A typed line gets no name, so
  // its reader has to go by the seat bit.
  if (chat.chatKind >= kChatPhrase && chat.chatKind <= kChatEmoticon) {
    session::StrToGbk(r, session::kSenderNameOffset, chat.senderName, session::kSenderNameEnd);
  }
  return r;
}

}  // namespace social
