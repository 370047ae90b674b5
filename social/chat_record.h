#pragma once
// The chat record, command 19, in both directions. The client's writers are the queue routines
// (SendMsg and SendCmdRecord fill the text and the sender's name); this reader takes a received
// record apart, and the writer makes the records the test server's players send.
#include <cstdint>
#include <string>

#include "session/record.h"

namespace social {

using session::Record;

// chatKind, byte 9.
constexpr uint8_t kChatLine = 0;
constexpr uint8_t kChatPhrase = 1;
constexpr uint8_t kChatPhraseAlt = 2;  // never sent; shown like a typed line
constexpr uint8_t kChatEmoticon = 3;

// chatMarker, bytes 236-239: 0 for chat, 2305 for a dialect choice; 272 and 260 belong to the
// props plug-in (session/record.h).
constexpr uint32_t kDialectChoiceMarker = 2305;

constexpr size_t kChatTargetOffset = 11;
constexpr size_t kChatNumberOffset = 15;
constexpr size_t kDialectChoiceOffset = 17;
constexpr size_t kSenderNameBytes = 16;

struct ChatRecord {
  uint8_t seatBit = 0;         // byte 6: the sender's seat bit as relayed
  uint8_t chatKind = 0;        // byte 9
  uint8_t chatTarget = 0;      // byte 11: the addressee's seat bit, 0 to everyone
  uint8_t chatNumber = 0;      // byte 15: phrase position or emoticon number
  std::string chatBody;        // bytes 16-215, GBK in the record, UTF-8 here
  std::string senderName;      // bytes 217-232, one byte a character
  uint32_t chatMarker = 0;     // bytes 236-239, big-endian
  uint32_t dialectChoice = 0;  // bytes 17-20, big-endian, of a dialect choice
  bool operator==(const ChatRecord&) const = default;
};

// A received record; the caller has checked the command. A 0 byte always ends the text, and a
// lead byte with no second byte before the end is dropped.
ChatRecord ReadChatRecord(const Record& r);

// A record as a player's client sends it: the text cut to 100 characters, the name for kinds
// 1 to 3 only, everything else 0. A dialect choice carries only its number.
Record WriteChatRecord(const ChatRecord& chat);

}  // namespace social
