// The hall's messages: message x hand running x Disconnect_Flag x hall present -> what the
// client does and answers.
#include <gtest/gtest.h>

#include "flow/hall_decision.h"

namespace flow {
namespace {

struct Row {
  int msg;
  bool inGame;
  bool disconnectFlag;
  bool hallPresent;
  HallDecision decision;  // handled, reply, leaveAndReset, reconnect
};

const Row kRows[] = {
    // The hand query: in a hand or not; no answer to a hall that is gone.
    {1125, true, false, true, {true, 1125}},
    {1125, false, false, true, {true, 1024}},
    {1125, false, true, true, {true, 1024}},
    {1125, true, false, false, {true}},
    // The status query: still online while a relogin runs, in a hand, or leaving.
    {771, true, true, true, {true, 1126}},
    {771, false, true, true, {true, 1126}},
    {771, true, false, true, {true, 1125}},
    {771, false, false, true, {true, 1024, true}},
    {771, false, false, false, {true}},
    // The hall's leave, unanswered, whatever runs; its reconnect.
    {1024, true, true, true, {true, 0, true}},
    {1024, false, false, false, {true, 0, true}},
    {22, true, true, false, {true, 0, false, true}},
    {22, false, false, true, {true, 0, false, true}},
    // Not the hall's.
    {1126, false, false, true, {}},
    {0, true, false, true, {}},
};

TEST(DecideHallMessage, EachMessageGetsItsReplyAndAction) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(testing::Message() << r.msg << " inGame=" << r.inGame << " Disconnect_Flag="
                                    << r.disconnectFlag << " hall=" << r.hallPresent);
    const HallDecision d = DecideHallMessage(r.msg, r.inGame, r.disconnectFlag, r.hallPresent);
    EXPECT_EQ(d.handled, r.decision.handled);
    EXPECT_EQ(d.reply, r.decision.reply);
    EXPECT_EQ(d.leaveAndReset, r.decision.leaveAndReset);
    EXPECT_EQ(d.reconnect, r.decision.reconnect);
  }
}

}  // namespace
}  // namespace flow
