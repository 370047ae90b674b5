#pragma once
// The decisions of the login reply and the relogin result.
#include <cstdint>
#include <string>

#include "dispatch/records.h"

namespace dispatch {

constexpr const char* kConnectedText = "连接服务器成功！";
constexpr const char* kWelcomeText = "欢迎进入";
constexpr const char* kStartFailedText = "启动游戏失败，请重新在大厅就座后进入游戏！";
constexpr const char* kRefusedText = "验证错误，请重新在大厅就座后进入游戏！";
constexpr const char* kReconnectingPleaseWaitText = "正在重连服务器，请等待...！";
constexpr const char* kReloginFailedText = "重连服务器失败，退出后请重新入座！";
constexpr const char* kShufflePageSuffix = ".gamead";

struct LoginOutcome {
  bool accepted = false;
  int16_t turnSeconds = 0;     // accepted: byte 11, or 2 under automatic play
  std::string refusal;         // refused: the line for the ticker
  std::string shufflePageUrl;  // accepted with an advertisement address: it and ".gamead"
  bool operator==(const LoginOutcome&) const = default;
};
LoginOutcome DecideLoginReply(const LoginReply& reply, bool autoTurn);

struct ReloginOutcome {
  bool accepted = false;
  bool exitPlugin = false;  // refused with the plug-in active: shut it down first
  bool showDialog = false;  // refused while the main window is not minimised
  bool operator==(const ReloginOutcome&) const = default;
};
ReloginOutcome DecideReloginResult(uint8_t result, int16_t PropState, bool minimised);

}  // namespace dispatch
