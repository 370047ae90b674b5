#pragma once
// Downloads into memory: a GET of an http or https address with a size cap and a time-out.
// The caller checks the body and writes any file itself.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class HttpError {
  kNone,      // a whole response arrived, whatever its status
  kNetwork,   // no whole response: refused, reset, unreachable, a redirect to another scheme
  kTooLarge,  // the announced or received body passed the cap
  kTimedOut,  // the transfer ran past the time-out
};

struct HttpReply {
  HttpError error = HttpError::kNone;
  int status = 0;    // the HTTP status; 0 when no response arrived
  std::string body;  // the whole body; empty on an error
  // A whole response with a 2xx status.
  bool Ok() const { return error == HttpError::kNone && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpReply& reply)>;

struct HttpLimits {
  size_t maxBytes = 4 * 1024 * 1024;
  uint32_t timeoutMs = 30000;  // counted from the start of the transfer
};

class Http {
 public:
  virtual ~Http() = default;
  // Starts a GET and returns its id (1 and up); the callback runs once, later, from the event
  // loop. An address that IsWebAddress (platform/web_address.h) refuses returns 0 at once: no
  // request, no callback.
  virtual int Get(const std::string& url, HttpCallback done) = 0;
  // Stops a transfer; its callback never runs. Ids that are not running are ignored.
  virtual void Cancel(int id) = 0;
};

}  // namespace platform
