#pragma once
// The fixed 272-byte record exchanged with the game server, and the records this layer builds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace session {

constexpr size_t kRecordSize = 272;
using Record = std::array<uint8_t, kRecordSize>;

// Offsets shared by every record.
constexpr size_t kCmdOffset = 3;  // low byte of the big-endian command word at 2-3
constexpr size_t kHdr5Offset = 5;
constexpr size_t kSeatOffset = 6;      // the own seat bit in records we send
constexpr size_t kOptcheckOffset = 7;  // turn check byte of a play
constexpr size_t kArgsOffset = 8;      // four big-endian words of a CmdRecord
constexpr size_t kTagOffset = 260;     // session tag, two bytes
constexpr size_t kSerialOffset = 268;  // game serial, little-endian 32-bit

// Chat record fields.
constexpr size_t kChatTextOffset = 16;
constexpr size_t kChatTextEnd = 216;  // 100 double-byte characters at most
constexpr size_t kChatKindOffset = 9;
constexpr size_t kSenderNameOffset = 217;
constexpr size_t kSenderNameEnd = 233;
constexpr size_t kChatMarkerOffset = 236;
constexpr size_t kChatMaxChars = 100;

// Login record fields.
constexpr size_t kLoginNameOffset = 16;
constexpr size_t kLoginKeyOffset = 32;

// Command numbers this layer knows of.
constexpr uint8_t kCmdTribute = 3;
constexpr uint8_t kCmdPlay = 7;
constexpr uint8_t kCmdReadyOrLeave = 16;
constexpr uint8_t kCmdLogin = 18;
constexpr uint8_t kCmdChat = 19;
constexpr uint8_t kCmdPlayerLeft = 21;
constexpr uint8_t kCmdKeepAlive = 24;
constexpr uint8_t kCmdRelogin = 28;
constexpr uint8_t kCmdReloginResult = 29;
constexpr uint8_t kCmdPlugin = 45;

// Chat markers of plug-in records, whose payload is never rewritten.
constexpr uint32_t kPluginChatMarkerA = 272;
constexpr uint32_t kPluginChatMarkerB = 260;

using SessionTagBytes = std::array<uint8_t, 2>;

// The short form from which SendCmdRecord builds a record.
struct CmdRecord {
  int16_t cmd = 0;
  uint8_t hdr5 = 0;
  uint8_t seat = 0;
  uint8_t hdr7 = 0;
  std::array<int16_t, 4> arg{};
};

uint16_t ReadBe16(const Record& r, size_t offset);
void WriteBe16(Record& r, size_t offset, uint16_t value);
uint32_t ReadBe32(const Record& r, size_t offset);
void WriteLe32(Record& r, size_t offset, uint32_t value);
void WriteTag(Record& r, SessionTagBytes tag);

// Payload numbers, low byte first.
uint16_t ReadLe16(const Record& r, size_t offset);
uint32_t ReadLe32(const Record& r, size_t offset);

// A GBK text field of bytes first..last, as UTF-8. The text ends at the field's end or at a 0
// byte where a character would start; a byte of 0x80 or more starts a two-byte character, so
// one on the field's last byte takes the next record byte as its second (never past byte 271).
std::string ReadGbkField(const Record& r, size_t first, size_t last);
// Where ReadGbkField stops: the index of the ending 0 byte, or the first byte after the text.
size_t GbkFieldEnd(const Record& r, size_t first, size_t last);

// Writes UTF-8 text as GBK from offset, never at or past end; a text that does not fit is cut
// before the first character that would cross end. Writes no terminator. Returns the offset
// after the last byte written.
size_t StrToGbk(Record& r, size_t offset, std::string_view utf8, size_t end);
// The same for text already in GBK.
size_t PutGbk(Record& r, size_t offset, std::string_view gbk, size_t end);

// GBK bytes of the first maxChars characters of a UTF-8 text.
std::string GbkFirstChars(std::string_view utf8, size_t maxChars);

// One byte per character, each the character's single-byte code; nullopt when a character has
// none (a double-byte character).
std::optional<std::string> SingleByteCodes(std::string_view utf8);
// The same, but a character without a single-byte code becomes a 0 byte.
std::string SingleByteCodesOrZero(std::string_view utf8);

// The login record (command 18): name from byte 16, then the key from byte 32, byte 14 = 1.
// Nullopt when either holds a double-byte character or would pass the record's end.
std::optional<Record> BuildLoginMsg(std::string_view accountName, std::string_view sessionKey);

// Turns the login record into a relogin (command 28) carrying the tag and the game serial.
void MakeReloginMsg(Record& loginMsg, SessionTagBytes tag, int32_t gameSerial);

// Records of one command byte and the own seat; every other byte 0.
Record KeepAliveRecord(uint8_t ownSeat);
Record LeaveRecord(uint8_t ownSeat);
Record ReadyRecord(uint8_t ownSeat);  // command 16 with byte 15 = 1

bool IsLeaveRecord(const Record& r);

// Whether the dispatcher keeps the session tag of a received record of this command: chat,
// relogin results and the records 71 to 99 never change it.
bool CarriesSessionTag(uint8_t cmd);

// A plug-in record's item number (bytes 8-9, big-endian), or -1 for any other record.
int PluginItemNumber(const Record& r);

}  // namespace session
