// The seated client with nothing happening lets its main loop sleep: its clock wakes only for the
// keep-alive, and each kind of event wakes the loop at the tick a loop that never slept would
// have run it.
#include <gtest/gtest.h>

#include <functional>

#include "tests/app/chat_fixture.h"

namespace app::testing {
namespace {

class IdleLoop : public ChatClient {
 protected:
  bool SentCommand(uint8_t cmd) {
    bool found = false;
    for (const session::Record& r : Sent()) found = found || r[session::kCmdOffset] == cmd;
    return found;
  }
  // Lets what the last event started run out, then stops between two ticks a little after a
  // keep-alive went out: the loop asleep, only the next keep-alive is due.
  void Settle() {
    clock.Advance(10000);
    Sent();
    for (int i = 0; i < 200 && !SentCommand(session::kCmdKeepAlive); ++i) clock.Advance(50);
    clock.Advance(207);
    EXPECT_GT(clock.MsUntilNextDue().value_or(platform::kNoDeadline), 4000u);
  }
};

TEST_F(IdleLoop, SeatedAndIdleTheClockWakesOnlyForTheKeepAlive) {
  ASSERT_TRUE(SitDown());
  Settle();
  const uint32_t start = clock.TickMs();
  int wakes = 0;
  int keepAlives = 0;
  while (clock.TickMs() - start < 60000) {
    const std::optional<uint32_t> next = clock.MsUntilNextDue();
    ASSERT_TRUE(next);
    clock.Advance(*next);
    ++wakes;
    keepAlives += SentCommand(session::kCmdKeepAlive);
  }
  EXPECT_EQ(keepAlives, 12);
  // Each keep-alive: its timer, the tick that sends it, the tick that finds nothing more.
  EXPECT_LE(wakes, 3 * 12 + 1);
}

// Each event comes between two ticks of a sleeping loop and shows at the tick the steps give it,
// counted from the next tick of the loop's cadence; then the loop sleeps again.
TEST_F(IdleLoop, EachKindOfEventWakesTheLoopAtItsTick) {
  const session::Record chatLine =
      Tagged(social::WriteChatRecord({1, social::kChatLine, 0, 0, "北说道： 一", "", 0, 0}));
  const struct {
    const char* name;
    std::function<void()> event;
    std::function<bool()> done;
    int tick;  // the tick after the event that shows it
  } cases[] = {
      // A record is dispatched at the second tick after its bytes arrived.
      {"a record arrives", [&] { socket.Deliver(chatLine); },
       [&] {
         const std::vector<std::string> lines = LogLines();
         return !lines.empty() && lines.back() == "北说道： 一";
       },
       2},
      // A queued record goes out at the next tick.
      {"the player sends a line",
       [&] {
         Type("你好");
         Enter();
       },
       [&] { return SentCommand(session::kCmdChat); }, 1},
      // The hall's reconnect request starts the loop afresh; the login goes out at its 4th tick
      // (and its answer lets the loop sleep again).
      {"the hall asks for a new login", [&] { hall.Deliver(session::kHallConnect); },
       [&] {
         if (!SentCommand(session::kCmdLogin)) return false;
         socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, adPageUrl})));
         return true;
       },
       4},
      // The connection check runs at every tick while the link is watched.
      {"the connection drops", [&] { socket.PeerClose(); },
       [&] { return client.session.rc.loaded; }, 1},
  };
  ASSERT_TRUE(SitDown());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settle();
    c.event();
    const std::optional<uint32_t> next = clock.MsUntilNextDue();
    ASSERT_TRUE(next);
    ASSERT_LE(*next, 50u) << "the loop wakes at its next tick";
    clock.Advance(*next + 50 * (c.tick - 1) - 1);
    EXPECT_FALSE(c.done());
    clock.Advance(1);
    EXPECT_TRUE(c.done());
  }
}

}  // namespace
}  // namespace app::testing
