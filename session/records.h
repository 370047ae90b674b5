#pragma once
// The records the session layer writes itself (login, relogin, keep-alive, leave, ready), their
// readers for the other side of the wire, and what the send step recognises.
#include <optional>
#include <string>
#include <string_view>

#include "session/record.h"

namespace session {

// Login record fields.
constexpr size_t kLoginNameOffset = 16;
constexpr size_t kLoginKeyOffset = 32;

// The login record (command 18): name from byte 16, then the key from byte 32, byte 14 = 1.
// Nullopt when either holds a double-byte character or would pass the record's end.
std::optional<Record> BuildLoginMsg(std::string_view accountName, std::string_view sessionKey);

// Turns the login record into a relogin (command 28) carrying the tag and the game serial.
void MakeReloginMsg(Record& loginMsg, SessionTagBytes tag, int32_t gameSerial);

// What a login or relogin record carries, as the server reads it.
struct LoginMsg {
  uint8_t cmd = 0;         // 18 login, 28 relogin
  std::string account;     // bytes 16 to 31, up to the first 0
  std::string key;         // from byte 32, up to the first 0
  int32_t gameSerial = 0;  // relogin only
};
std::optional<LoginMsg> ReadLoginMsg(const Record& r);

// Records of one command byte and the own seat; every other byte 0.
Record KeepAliveRecord(uint8_t ownSeat);
Record LeaveRecord(uint8_t ownSeat);
Record ReadyRecord(uint8_t ownSeat);  // command 16 with byte 15 = 1

bool IsLeaveRecord(const Record& r);
bool IsReadyRecord(const Record& r);
bool IsBetRecord(const Record& r);  // command 93 with the bet's sub-command
// A chat record of the plug-in's, whose payload is never rewritten.
bool IsPluginChat(const Record& r);

// A plug-in record's item number (bytes 8-9, big-endian), or -1 for any other record.
int PluginItemNumber(const Record& r);

}  // namespace session
