#pragma once
// A private network for tests whose link must stop carrying packets without a word: a test
// binary that links this moves into a network namespace of its own (a user namespace with it,
// so that no root is needed) before main(), while it still has one thread as unshare(2)
// requires; the test takes its loopback down and brings it back. Nothing outside the binary
// sees it.
#include <string>

namespace net_test {

// Why the process has no private network (user namespaces unavailable, say); empty when it has
// one, its loopback up.
const std::string& PrivateNetworkMissing();
// Takes the private network's loopback down or brings it up; false when it cannot.
bool SetLoopbackUp(bool up);

}  // namespace net_test
