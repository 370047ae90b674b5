#pragma once
// The fixed 272-byte record exchanged with the game server: its common offsets, the command
// numbers and the byte-order helpers. Header-only; every subsystem may include it. Each command's
// reader and writer lives with the subsystem that handles it.
#include <array>
#include <cstddef>
#include <cstdint>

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

// Command numbers.
constexpr uint8_t kCmdDeal = 1;  // received
constexpr uint8_t kCmdTribute = 3;
constexpr uint8_t kCmdPlay = 7;
constexpr uint8_t kCmdHandResult = 9;     // received
constexpr uint8_t kCmdReadyOrLeave = 16;  // sent; the same number received is a seat's state
constexpr uint8_t kCmdSeatState = 16;
constexpr uint8_t kCmdLogin = 18;
constexpr uint8_t kCmdChat = 19;
constexpr uint8_t kCmdPlayerInfo = 20;
constexpr uint8_t kCmdPlayerLeft = 21;
constexpr uint8_t kCmdKick = 22;  // received: a forced exit
constexpr uint8_t kCmdKeepAlive = 24;
constexpr uint8_t kCmdRelogin = 28;
constexpr uint8_t kCmdReloginResult = 29;
constexpr uint8_t kCmdPluginFirst = 44;  // the plug-in's records, 44 to 46
constexpr uint8_t kCmdPlugin = 45;
constexpr uint8_t kCmdChest = 46;
constexpr uint8_t kCmdNotice = 88;  // received
constexpr uint8_t kCmdChip = 93;    // cigarette purchases and bets
constexpr size_t kChipSubOffset = 16;  // 93's sub-command
constexpr uint8_t kChipBet = 3;        // 93's bet for the coming hand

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

inline uint16_t ReadBe16(const Record& r, size_t offset) {
  return static_cast<uint16_t>(r[offset] << 8 | r[offset + 1]);
}

inline void WriteBe16(Record& r, size_t offset, uint16_t value) {
  r[offset] = static_cast<uint8_t>(value >> 8);
  r[offset + 1] = static_cast<uint8_t>(value);
}

inline uint32_t ReadBe32(const Record& r, size_t offset) {
  return uint32_t{r[offset]} << 24 | uint32_t{r[offset + 1]} << 16 | uint32_t{r[offset + 2]} << 8 |
         r[offset + 3];
}

// Payload numbers, low byte first.
inline uint16_t ReadLe16(const Record& r, size_t offset) {
  return static_cast<uint16_t>(r[offset] | r[offset + 1] << 8);
}

inline uint32_t ReadLe32(const Record& r, size_t offset) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | r[offset + i];
  return v;
}

inline void WriteLe32(Record& r, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) r[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline void WriteTag(Record& r, SessionTagBytes tag) {
  r[kTagOffset] = tag[0];
  r[kTagOffset + 1] = tag[1];
}

}  // namespace session
