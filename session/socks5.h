#pragma once
// The SOCKS5 handshake (RFC 1928, with RFC 1929 user name and password) as a state machine over
// bytes: it says what to send and judges each reply once it is complete.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace session {

constexpr const char* kProxyRequestFailed = "请求代理失败！";
constexpr const char* kProxyAuthFailed = "代理服务器用户验证失败！";
constexpr const char* kProxyConnectFailed = "通过代理连接主站失败！";
constexpr const char* kProxyConnected = "连接代理服务器成功！";

class Socks5Handshake {
 public:
  // Steps of ProxyState.
  enum Step : uint8_t {
    kIdle = 0,
    kSendGreeting = 1,
    kWaitMethod = 2,
    kSendAuth = 3,
    kWaitAuth = 4,
    kSendConnect = 5,
    kWaitConnect = 6,
    kDone = 7,
    kFailed = 8,
  };

  enum class Outcome { kWaiting, kSend, kDone, kFailed };

  struct Result {
    Outcome outcome = Outcome::kWaiting;
    std::vector<uint8_t> request;   // kSend: the next request
    std::vector<uint8_t> rest;      // kDone: bytes after the CONNECT reply, for the record stream
    const char* failure = nullptr;  // kFailed: the text to show
  };

  // user and password are one byte per character (at most 255 each are sent).
  Socks5Handshake(std::string user, std::string password, std::array<uint8_t, 4> serverIp,
                  uint16_t serverPort);

  // The greeting; the handshake then waits for the method choice.
  std::vector<uint8_t> Start();
  // Takes reply bytes. A reply is judged once it is complete; a refusal as soon as its first two
  // bytes show it. Bytes that arrive while no reply is awaited are dropped.
  Result Feed(std::span<const uint8_t> bytes);

  uint8_t ProxyState() const { return step_; }
  // What a failure at the current step tells the player: a refusal, or no reply in its time.
  const char* FailureText() const;

 private:
  std::vector<uint8_t> AuthRequest() const;
  std::vector<uint8_t> ConnectRequest() const;
  // Bytes the reply of the current step needs, as far as the bytes so far tell.
  size_t ReplyLength() const;
  bool Refused() const;
  Result Fail();

  std::string user_;
  std::string password_;
  std::array<uint8_t, 4> serverIp_;
  uint16_t serverPort_;
  Step step_ = kIdle;
  std::vector<uint8_t> reply_;
};

}  // namespace session
