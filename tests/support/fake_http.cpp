#include "tests/support/fake_http.h"

#include "platform/web_address.h"

namespace platform {

int FakeHttp::Get(const std::string& url, HttpCallback done) {
  if (!IsWebAddress(url)) return 0;
  requested.push_back(url);
  const int id = nextId_++;
  running_[id] = std::move(done);
  return id;
}

void FakeHttp::Cancel(int id) {
  if (running_.erase(id) > 0) cancelled.push_back(id);
}

bool FakeHttp::Finish(int id, HttpReply reply) {
  auto it = running_.find(id);
  if (it == running_.end()) return false;
  // Out of the table first: the callback may start or cancel transfers.
  HttpCallback done = std::move(it->second);
  running_.erase(it);
  if (reply.error != HttpError::kNone) reply.body.clear();
  if (done) done(reply);
  return true;
}

}  // namespace platform
