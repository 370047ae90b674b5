#pragma once
// The texts start-up shows: in its message boxes and on the system message line.

namespace flow {

constexpr const char* kWarningTitle = "警告";
constexpr const char* kAlreadyRunningText = "摞对已经运行！";
constexpr const char* kCheckHallConfigText = "请检查岚棠大厅配置文件！";
constexpr const char* kConnectingText = "正在连接服务器...";
constexpr const char* kConnectFailedText = "连接服务器失败，请检查您的网络！";
// The account or the key does not fit the login record: a double-byte character, or too long.
constexpr const char* kBadAccountText = "账号或登录密钥无效，请重新在大厅就座后进入游戏！";

}  // namespace flow
