#pragma once
// What each of the hall's messages asks of the client.

namespace flow {

// Hall messages, in both directions.
constexpr int kHallLeave = 1024;
constexpr int kHallInHand = 1125;
constexpr int kHallOnline = 1126;

struct HallDecision {
  bool handled = false;  // one of the hall's messages; others go on unchanged
  int reply = 0;         // posted back to the hall; 0 none
  bool leaveAndReset = false;
  bool reconnect = false;
  bool operator==(const HallDecision&) const = default;
};

// hallPresent is the result of the lookup the 1125 and 771 queries make.
HallDecision DecideHallMessage(int msg, bool inGame, bool disconnectFlag, bool hallPresent);

}  // namespace flow
