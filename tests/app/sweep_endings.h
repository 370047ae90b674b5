#pragma once
// What the random-record sweeps accept as the end of a client: a refused login or relogin, a
// leave naming the own account.
#include <string>

#include "dispatch/records.h"
#include "session/record.h"

namespace app::testing {

// Whether the record that ended the client is one that ends it by design.
inline bool EndsByDesign(const session::Record& r, const std::string& ownAccount) {
  switch (r[session::kCmdOffset]) {
    case session::kCmdLogin:
    case session::kCmdReloginResult:
      return r[15] != 1;
    case session::kCmdPlayerLeft: {
      const auto left = dispatch::ReadPlayerLeft(r);
      return left && !left->name.empty() && left->name == ownAccount;
    }
    default:
      return false;
  }
}

}  // namespace app::testing
