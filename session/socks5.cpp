#include "session/socks5.h"

#include <algorithm>

namespace session {
namespace {

constexpr uint8_t kVersion = 5;
constexpr uint8_t kAuthVersion = 1;
constexpr uint8_t kMethodNone = 0;
constexpr uint8_t kMethodUserPassword = 2;
constexpr size_t kMaxCredential = 255;

}  // namespace

Socks5Handshake::Socks5Handshake(std::string user, std::string password,
                                 std::array<uint8_t, 4> serverIp, uint16_t serverPort)
    : user_(std::move(user)),
      password_(std::move(password)),
      serverIp_(serverIp),
      serverPort_(serverPort) {
  // A length byte cannot say more; start-up refuses longer ones before we get here.
  if (user_.size() > kMaxCredential) user_.resize(kMaxCredential);
  if (password_.size() > kMaxCredential) password_.resize(kMaxCredential);
}

std::vector<uint8_t> Socks5Handshake::Start() {
  reply_.clear();
  step_ = kWaitMethod;
  return {kVersion, 2, kMethodNone, kMethodUserPassword};
}

std::vector<uint8_t> Socks5Handshake::AuthRequest() const {
  std::vector<uint8_t> req{kAuthVersion, static_cast<uint8_t>(user_.size())};
  req.insert(req.end(), user_.begin(), user_.end());
  req.push_back(static_cast<uint8_t>(password_.size()));
  req.insert(req.end(), password_.begin(), password_.end());
  return req;
}

std::vector<uint8_t> Socks5Handshake::ConnectRequest() const {
  return {kVersion,
          1,
          0,
          1,
          serverIp_[0],
          serverIp_[1],
          serverIp_[2],
          serverIp_[3],
          static_cast<uint8_t>(serverPort_ >> 8),
          static_cast<uint8_t>(serverPort_)};
}

size_t Socks5Handshake::ReplyLength() const {
  if (step_ != kWaitConnect) return 2;
  // VER REP RSV ATYP, the bound address, the bound port.
  if (reply_.size() < 4) return 4;
  switch (reply_[3]) {
    case 1:
      return 4 + 4 + 2;
    case 4:
      return 4 + 16 + 2;
    case 3:
      return reply_.size() < 5 ? 5 : 5 + reply_[4] + 2;
    default:
      return 4;  // unknown address type: judged (and refused) on what is there
  }
}

bool Socks5Handshake::Refused() const {
  if (reply_.size() < 2) return false;
  switch (step_) {
    case kWaitMethod:
      return reply_[0] != kVersion ||
             (reply_[1] != kMethodNone && reply_[1] != kMethodUserPassword);
    case kWaitAuth:
      return reply_[0] != kAuthVersion || reply_[1] != 0;
    case kWaitConnect:
      // A bound address of an unknown type has no known length, so what follows is unusable.
      return reply_[0] != kVersion || reply_[1] != 0 ||
             (reply_.size() >= 4 && reply_[3] != 1 && reply_[3] != 3 && reply_[3] != 4);
    case kIdle:
    case kSendGreeting:
    case kSendAuth:
    case kSendConnect:
    case kDone:
    case kFailed:
      break;  // no reply is awaited
  }
  return false;
}

Socks5Handshake::Result Socks5Handshake::Feed(std::span<const uint8_t> bytes) {
  if (step_ != kWaitMethod && step_ != kWaitAuth && step_ != kWaitConnect) return {};
  size_t used = 0;
  for (;;) {
    const size_t need = ReplyLength();
    const size_t take = std::min(need - std::min(need, reply_.size()), bytes.size() - used);
    reply_.insert(reply_.end(), bytes.begin() + used, bytes.begin() + used + take);
    used += take;
    // A refusal shows in the first bytes; proxies often close right after them.
    if (Refused()) return Fail();
    if (reply_.size() < need) return {};
    // The length of a CONNECT reply grows once its address type is known.
    if (ReplyLength() == need) break;
  }
  const uint8_t method = reply_[1];
  reply_.clear();
  Result res;
  switch (step_) {
    case kWaitMethod:
      res.outcome = Outcome::kSend;
      if (method == kMethodUserPassword) {
        step_ = kWaitAuth;
        res.request = AuthRequest();
      } else {
        step_ = kWaitConnect;
        res.request = ConnectRequest();
      }
      break;
    case kWaitAuth:
      step_ = kWaitConnect;
      res.outcome = Outcome::kSend;
      res.request = ConnectRequest();
      break;
    case kWaitConnect:
      step_ = kDone;
      res.outcome = Outcome::kDone;
      res.rest.assign(bytes.begin() + used, bytes.end());
      break;
    case kIdle:
    case kSendGreeting:
    case kSendAuth:
    case kSendConnect:
    case kDone:
    case kFailed:
      break;  // no reply is awaited: turned away on entry
  }
  return res;
}

const char* Socks5Handshake::FailureText() const {
  return step_ == kWaitMethod ? kProxyRequestFailed
         : step_ == kWaitAuth ? kProxyAuthFailed
                              : kProxyConnectFailed;
}

Socks5Handshake::Result Socks5Handshake::Fail() {
  Result res;
  res.outcome = Outcome::kFailed;
  res.failure = FailureText();
  reply_.clear();
  step_ = kFailed;
  return res;
}

}  // namespace session
