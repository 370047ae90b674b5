#pragma once
// The records a fake socket has sent.
#include <algorithm>
#include <vector>

#include "session/record.h"
#include "tests/support/fake_socket.h"

namespace session_test {

// One record per 272 bytes sent.
inline std::vector<session::Record> SentRecords(const platform::FakeSocket& s) {
  std::vector<session::Record> out;
  for (size_t i = 0; i + session::kRecordSize <= s.sent.size(); i += session::kRecordSize) {
    session::Record r;
    std::copy_n(s.sent.begin() + i, session::kRecordSize, r.begin());
    out.push_back(r);
  }
  return out;
}

}  // namespace session_test
