#pragma once
// Transfers for tests: recorded, and ended by the test.
#include <map>
#include <string>
#include <vector>

#include "platform/http.h"

namespace platform {

class FakeHttp : public Http {
 public:
  int Get(const std::string& url, HttpCallback done) override;
  void Cancel(int id) override;

  // Ends a running transfer with that reply; false when the id is not running.
  bool Finish(int id, HttpReply reply);
  bool Respond(int id, int status, std::string body) {
    return Finish(id, HttpReply{HttpError::kNone, status, std::move(body)});
  }
  bool Fail(int id, HttpError error) { return Finish(id, HttpReply{error, 0, {}}); }

  bool Running(int id) const { return running_.count(id) > 0; }
  // The id of the latest request; 0 before the first.
  int Latest() const { return nextId_ - 1; }

  std::vector<std::string> requested;  // every address requested, in order
  std::vector<int> cancelled;          // every running transfer cancelled, in order

 private:
  std::map<int, HttpCallback> running_;
  int nextId_ = 1;
};

}  // namespace platform
