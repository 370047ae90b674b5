#pragma once
// The hall's command line: fields separated by "$", the hall folder and site number at the end.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace session {

constexpr const char* kDefaultHallCaption = "岚棠山庄";
constexpr const char* kStartFromHallText = "本游戏需从游戏大厅中启动！";

// The connections the client makes (field 6).
constexpr int16_t kProxyDirect = 0;
constexpr int16_t kProxySocks5 = 5;

// Texts are UTF-8. Fields the line does not reach keep these start values.
struct CommandLine {
  std::string hallUserName;    // field 1, also the own seat's name
  std::string hallSessionKey;  // field 2; never logged or shown
  std::string ServerIP;        // field 3, dotted IPv4
  uint16_t ServerPort = 0;     // field 4
  std::string location;        // field 5, the location caption
  int16_t ProxyType = kProxyDirect;  // field 6: direct or SOCKS5; others are refused
  std::string ProxyHost;       // field 7
  uint16_t ProxyPort = 0;      // field 8
  std::string ProxyUser;       // field 9
  std::string ProxyPassword;   // field 10; never logged or shown
  bool captionSwitch = false;  // field 11 reads as the number 1
  std::string hallCaption = kDefaultHallCaption;  // field 12 when the switch is on
  std::string gameCaption;                        // field 13 when the switch is on
  int16_t propSwitch = 0;                         // field 14
  int16_t propArg15 = 0;                          // field 15
  int16_t siteNo = 0;                             // third-to-last piece
  std::string hallFolder;                         // second-to-last piece
  bool watchMode = false;                         // the line does not end with "$"
  double watchValue = 0;                          // in watch mode, the number after field 5
};

enum class CommandLineError {
  kNone,
  kEmpty,             // nothing but spaces
  kBadNumber,         // a numeric field empty, not a whole number or out of range
  kBadPort,           // a port of a connection that will be made is not 1 to 65535
  kBadServerAddress,  // the server address is not a dotted IPv4 address
  kProxyTooLong,      // proxy user name or password longer than 255 characters
  kTooFewPieces,      // fewer than three "$"-pieces
  kBadSiteNo,
  kBadWatchValue,
  kBadProxyType,  // a proxy type other than direct (0) or SOCKS5 (5): the client speaks no other
};

struct CommandLineResult {
  CommandLine line;
  CommandLineError error = CommandLineError::kNone;
  bool ok() const { return error == CommandLineError::kNone; }
};

CommandLineResult ParseCommandLine(std::string_view text);

// The message box text for a failed line: what is wrong, in the player's words. Never quotes the
// line, which holds the session key.
std::string CommandLineErrorText(CommandLineError error);

// Four dotted decimal numbers 0 to 255; nullopt for anything else.
std::optional<std::array<uint8_t, 4>> ParseIPv4(std::string_view text);

}  // namespace session
