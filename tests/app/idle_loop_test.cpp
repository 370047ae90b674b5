// The seated client with nothing happening lets its main loop sleep: its clock wakes only for the
// keep-alive, and each kind of event wakes the loop at the tick a loop that never slept would
// have run it. Each source of work keeps the loop awake only while it runs, as the wake log
// names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <set>

#include "economy/prize_pool.h"
#include "session/send_queue.h"
#include "tests/app/chat_fixture.h"
#include "uikit/move_word.h"

namespace app::testing {
namespace {

class IdleLoop : public ChatClient {
 protected:
  IdleLoop() {
    clock.SetWakeLog([this](const std::string& line) { wakes.push_back(line); });
  }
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
  // What the main loop has work for next, now or later, as the wake log names it; "" when it
  // has none in sight.
  std::string TickWork() {
    const platform::Work work = client.flow->transport.NextTickWork();
    return work.ms != platform::kNoDeadline ? work.source : "";
  }
  // The wake log's lines over the next `ms` milliseconds, without their times: "<timer>[: <what
  // the main loop has to do>]". Each keep-alive is answered as a server answers it; afterEach
  // looks at the client after each wake.
  std::vector<std::string> WakesOver(uint32_t ms, const std::function<void()>& afterEach = {}) {
    wakes.clear();
    const uint32_t end = clock.TickMs() + ms;
    while (clock.TickMs() != end) {
      clock.Advance(std::min(clock.MsUntilNextDue().value_or(ms), end - clock.TickMs()));
      for (const session::Record& r : Sent()) {
        if (r[session::kCmdOffset] == session::kCmdKeepAlive) socket.Deliver(r);
      }
      if (afterEach) afterEach();
    }
    std::vector<std::string> out;
    for (const std::string& w : wakes) out.push_back(w.substr(w.find(' ') + 1));
    return out;
  }
  // The wakes that none of the keep-alive's steps explains.
  static std::vector<std::string> Unexplained(const std::vector<std::string>& wakes) {
    static const std::set<std::string> kKeepAlive = {"keep-alive", "main loop: send queue",
                                                     "main loop: received record"};
    std::vector<std::string> out;
    for (const std::string& w : wakes) {
      if (!kKeepAlive.contains(w)) out.push_back(w);
    }
    return out;
  }
  // The picture a seat's VIP badge shows (its level's, 1032 + 4 x level + frame), 0 while
  // hidden.
  int BadgePicture(int seat) {
    const platform::Image& badge = ui().img_vip[seat];
    if (!badge.Visible()) return 0;
    const int first = 1032 + 4 * client.dispatch.Detail[seat].vip;
    for (int n = first; n <= first + 4; ++n) {
      if (ShowsPicture(badge, n)) return n;
    }
    return -1;
  }
  void SleepOfflineUntilTheRelogin();
  std::vector<std::string> wakes;  // the wake log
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

// A lobby of another server: the login reply, four members with name tags and 50,000 gold, the
// three other seats ready, one notice shown at once, then only the keep-alive's answers. Seated
// there the loop sleeps between keep-alives, and a VIP member's badge wakes it only to turn:
// every 10 ticks, two a second. The members' records are taken one a tick, so two badges turn
// at ticks of their own.
struct Lobby {
  const char* name;
  std::array<int16_t, 4> vip;  // by relative seat
  int badges;
};

void PrintTo(const Lobby& lobby, std::ostream* os) { *os << lobby.name; }

class IdleAtALobby : public IdleLoop, public ::testing::WithParamInterface<Lobby> {};

TEST_P(IdleAtALobby, OnlyTheKeepAliveAndTheBadgesWakeTheLoop) {
  const Lobby& lobby = GetParam();
  ASSERT_TRUE(Start());
  clock.Advance(300);  // the login goes out
  Sent();
  socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
  for (int i = 0; i < 4; ++i) {
    dispatch::PlayerInfo info = PlayerAt(kSeats[i], kNames[i], kAccounts[i]);
    info.detail.memberLevel = 1;
    info.detail.vip = lobby.vip[static_cast<size_t>(i)];
    info.detail.gold = 50000;
    info.detail.nameTag = "会员";
    socket.Deliver(Tagged(dispatch::WritePlayerInfo(info)));
  }
  for (int i = 1; i < 4; ++i) {
    socket.Deliver(Tagged(dispatch::WritePlayerReady({true, kAccounts[i]})));
  }
  socket.Deliver(Tagged(dispatch::WriteNotice({dispatch::kNoticeText, false, "欢迎光临", {}})));
  clock.Advance(1000);
  ASSERT_TRUE(client.session.LoggedIn);
  for (int seat = 1; seat < 4; ++seat) {
    ASSERT_TRUE(ui().OK[seat].Visible()) << seat;
    EXPECT_EQ(ui().img_vip[seat].Visible(), lobby.vip[static_cast<size_t>(seat)] > 0) << seat;
  }
  ASSERT_EQ(LogLines().back(), "欢迎光临");
  Sent();

  const std::vector<std::string> minute = WakesOver(60000);
  std::vector<std::string> others = Unexplained(minute);
  std::erase(others, "main loop: VIP badge");
  EXPECT_EQ(others, std::vector<std::string>{});
  // Each keep-alive: its timer, the tick that sends it, the tick that finds nothing more to
  // send, and the tick that takes the answer; and each badge's 120 turns.
  EXPECT_LE(minute.size(), 4u * 12 + 120u * static_cast<size_t>(lobby.badges));
}

INSTANTIATE_TEST_SUITE_P(Lobbies, IdleAtALobby,
                         ::testing::Values(Lobby{"NoVipMember", {0, 0, 0, 0}, 0},
                                           Lobby{"TwoVipMembers", {0, 1, 0, 2}, 2}),
                         [](const ::testing::TestParamInfo<Lobby>& p) { return p.param.name; });

// Sleeping between frames, the loop still turns each badge at its 10k-th tick, counting the
// tick that takes the player's information as the first: shown with its level's picture, the
// badge turns to frames 3, 1, 3, ... Two badges shown a few ticks apart keep a beat each.
TEST_F(IdleLoop, EachVipBadgeTurnsEveryTenTicksFromItsPlayerInformation) {
  ASSERT_TRUE(SitDown());
  Settle();
  struct Badge {
    int seat;
    int16_t vip;
    std::vector<std::pair<uint32_t, int>> shown;  // (when, picture) at each change
  };
  Badge badges[] = {{1, 1, {}}, {3, 2, {}}};
  const auto watch = [&] {
    for (Badge& b : badges) {
      const int picture = BadgePicture(b.seat);
      if (b.shown.empty() || b.shown.back().second != picture) {
        b.shown.push_back({clock.TickMs(), picture});
      }
    }
  };
  watch();
  for (Badge& b : badges) {
    dispatch::PlayerInfo info = PlayerAt(kSeats[b.seat], kNames[b.seat], kAccounts[b.seat]);
    info.detail.vip = b.vip;
    socket.Deliver(Tagged(dispatch::WritePlayerInfo(info)));
    WakesOver(150, watch);
  }
  WakesOver(3000, watch);
  for (const Badge& b : badges) {
    SCOPED_TRACE(b.seat);
    ASSERT_GE(b.shown.size(), 2u);
    EXPECT_EQ(b.shown[0].second, 0);  // hidden before
    // Shown with the level's first picture, then frames 3, 1, 3, ...
    const uint32_t shownAt = b.shown[1].first;
    const int picture = 1032 + 4 * b.vip;
    std::vector<std::pair<uint32_t, int>> expected = {b.shown[0], {shownAt, picture}};
    for (uint32_t k = 1; shownAt + (10 * k - 1) * 50 <= clock.TickMs(); ++k) {
      expected.push_back({shownAt + (10 * k - 1) * 50, picture + (k % 2 == 1 ? 3 : 1)});
    }
    EXPECT_EQ(b.shown, expected);
  }
  EXPECT_NE(badges[0].shown[1].first, badges[1].shown[1].first);

  // The loop held up past both badges' next frames: each turns at its next tick, then keeps its
  // beat, apart from the other's as before.
  const int64_t apart = int64_t{badges[1].shown[1].first} - badges[0].shown[1].first;
  for (Badge& b : badges) b.shown = {{clock.TickMs(), BadgePicture(b.seat)}};
  clock.Sleep(600);
  WakesOver(2000, watch);
  for (const Badge& b : badges) {
    SCOPED_TRACE(b.seat);
    ASSERT_GE(b.shown.size(), 5u);
    for (size_t i = 3; i < b.shown.size(); ++i) {
      EXPECT_EQ(b.shown[i].first - b.shown[i - 1].first, 500u);
    }
  }
  const int64_t after = int64_t{badges[1].shown[2].first} - badges[0].shown[2].first;
  EXPECT_EQ((after % 500 + 500) % 500, apart % 500);
}

// Each source of the main loop's work wakes it only for the ticks that have its steps while it
// runs, at most `most` ticks, and lets it sleep once what started it has ended.
TEST_F(IdleLoop, EachWorkSourceRunsUntilWhatStartedItEnds) {
  ASSERT_TRUE(SitDown());
  const uint8_t ownSeat = client.cards.custom[0].seat;
  const struct {
    const char* source;
    std::function<void()> start, end;
    long most;
  } cases[] = {
      // A record is dispatched at the second tick after it arrived.
      {"received record",
       [&] {
         socket.Deliver(Tagged(dispatch::WriteNotice({dispatch::kNoticeText, false, "公告", {}})));
       },
       [&] { clock.Advance(150); }, 2},
      // The tick that sends, and the one that finds the ring empty.
      {"send queue",
       [&] {
         session::States others = client.States();
         session::Record r = session::KeepAliveRecord(ownSeat);
         session::SendMsg(client.session, others, r);
       },
       [&] { clock.Advance(150); }, 2},
      // Another seat's line blinks the chat button: eight steps and the one that ends it, each
      // 8th tick.
      {"chat blink",
       [&] {
         Receive({1, social::kChatLine, 0, 0, "北说道： 一", "", 0, 0});
       },
       [&] { clock.Advance(9 * 8 * 50); }, 9},
      // An emoticon goes 60 ticks after it showed.
      {"emoticon",
       [&] {
         Receive({2, social::kChatEmoticon, 0, 18, "", "bot3", 0, 0});
       },
       [&] { clock.Advance(60 * 50 + 50); }, 1},
      // Six positions roll in, each through ten digits and its own, and the roll ends; the
      // tick after each of the rightmost position's steps blanks the others.
      {"prize pool roll",
       [&] {
         client.economyModule->SetPrizePool(120000);
         client.economyModule->SetPrizePool(125000);
       },
       [&] { clock.Advance(20000); }, 6 * 11 + 1 + 10},
      // The hand's ready countdown readies the player when it runs out: a step a second.
      {"hand countdowns", [&] { client.game->StartReadyCountdown(2); },
       [&] { clock.Advance(3500); }, 3},
      // The hall's new login goes out at the 4th tick; its answer ends the watch on it.
      {"login", [&] { hall.Deliver(session::kHallConnect); },
       [&] {
         clock.Advance(200);
         socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
         clock.Advance(150);
       },
       4},
      // A VIP player's badge turns twice a second while he sits; the seat emptied takes it
      // down.
      {"VIP badge",
       [&] {
         dispatch::PlayerInfo info = PlayerAt(kSeats[1], kNames[1], kAccounts[1]);
         info.detail.vip = 2;
         Dispatch(Tagged(dispatch::WritePlayerInfo(info)));
       },
       [&] {
         clock.Advance(5000);
         Dispatch(Left(kAccounts[1]));
         clock.Advance(15000);  // and the ready countdown that a player leaving may start
       },
       10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Settle();
    ASSERT_EQ(TickWork(), "");
    wakes.clear();
    c.start();
    EXPECT_EQ(TickWork(), c.source);
    c.end();
    EXPECT_EQ(TickWork(), "");
    const std::string named = std::string("main loop: ") + c.source;
    long ticks = 0;
    for (const std::string& w : wakes) ticks += w.ends_with(named);
    EXPECT_LE(ticks, c.most);
    EXPECT_EQ(Unexplained(WakesOver(10000)), std::vector<std::string>{});
  }
}

// The props plug-in is polled at every tick while it runs: its queue may fill at any time.
TEST_F(IdleLoop, PluginPollingEndsWithThePlugin) {
  ASSERT_TRUE(SitDown(kPluginLine));
  ASSERT_GT(client.economy.PropState, 0);
  EXPECT_EQ(TickWork(), "plug-in polling");
  dispatch::PlayerInfo info = PlayerAt(kSeats[1], kNames[1], kAccounts[1]);
  info.pluginOff = true;  // the server switches it off for the run
  Dispatch(Tagged(dispatch::WritePlayerInfo(info)));
  ASSERT_EQ(client.economy.PropState, -1);
  Settle();
  EXPECT_EQ(TickWork(), "");
}

// The ready countdown steps once a second and wakes the loop only for its steps: five seconds
// down, and the sixth, which readies the player and ends it. Each step comes at the first tick
// after its second.
TEST_F(IdleLoop, TheReadyCountdownWakesTheLoopOnceASecond) {
  ASSERT_TRUE(SitDown());
  Settle();
  const uint32_t start = clock.TickMs();
  client.game->StartReadyCountdown(5);
  std::vector<std::pair<uint32_t, int>> steps = {{start, 5}};  // (when, seconds left)
  const std::vector<std::string> wakes = WakesOver(6500, [&] {
    const int secs = client.hand.readyCountdownOn ? client.hand.readySecs : -1;
    if (steps.back().second != secs) steps.push_back({clock.TickMs(), secs});
  });
  EXPECT_EQ(std::count(wakes.begin(), wakes.end(), "main loop: hand countdowns"), 6);
  ASSERT_EQ(steps.size(), 7u);
  for (uint32_t k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const auto [at, secs] = steps[k];
    EXPECT_EQ(secs, k < 6 ? 5 - static_cast<int>(k) : -1);
    EXPECT_GE(at - start, 1000 * k);
    EXPECT_LT(at - start, 1000 * k + 50);
  }
}

// While the prize pool's rightmost position rolls, every tick blanks the labels left of the
// two rightmost: each step's digit shows there for one tick only, though the next step is 100
// or 200 ms away.
TEST_F(IdleLoop, ThePrizePoolRollShowsEachStepLeftOfTheLastTwoForOneTick) {
  ASSERT_TRUE(SitDown());
  Settle();
  client.economyModule->SetPrizePool(1234567);
  client.economyModule->SetPrizePool(1234999);
  const auto digits = [&] {
    std::string out;
    for (int i = 0; i < economy::kPoolLabels; ++i) {
      const platform::Label& l = client.economyModule->bar.Lb_prize[i];
      out += l.Visible() ? l.Caption() : ".";
    }
    return out;
  };
  struct Shown {
    uint32_t at;
    std::string digits;
    size_t position;  // the one rolling
  };
  std::vector<Shown> shown;  // at each change
  WakesOver(3000, [&] {
    if (shown.empty() || shown.back().digits != digits()) {
      shown.push_back({clock.TickMs(), digits(), client.economy.RePoolWei});
    }
  });
  int steps = 0;
  for (size_t i = 0; i + 1 < shown.size(); ++i) {
    if (shown[i].position != 0 || shown[i].digits.starts_with("..........")) continue;
    SCOPED_TRACE(shown[i].digits);
    ++steps;
    const char digit = shown[i].digits.back();
    EXPECT_EQ(shown[i].digits, "....." + std::string(7, digit));
    EXPECT_EQ(shown[i + 1].at - shown[i].at, 50u);
    EXPECT_EQ(shown[i + 1].digits.substr(0, 11), ".........." + std::string(1, digit));
  }
  EXPECT_EQ(steps, 10);
}

// The link just lost: the loop sleeps, no countdown wakes it while the first attempt waits 3
// seconds, and that attempt's relogin is accepted.
void IdleLoop::SleepOfflineUntilTheRelogin() {
  clock.Advance(50);
  ASSERT_TRUE(client.session.rc.loaded);
  ASSERT_FALSE(client.session.isOnline);
  EXPECT_EQ(TickWork(), "");
  const std::vector<std::string> reconnecting = WakesOver(2900);
  EXPECT_EQ(std::count(reconnecting.begin(), reconnecting.end(), "main loop: hand countdowns"), 0);
  clock.Advance(400);
  ASSERT_TRUE(SentCommand(session::kCmdRelogin));
  socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));
  clock.Advance(150);
  ASSERT_TRUE(client.session.isOnline);
}

// Offline the countdowns do not step: the loop sleeps while the link is lost and the countdown
// goes on once the relogin is accepted.
TEST_F(IdleLoop, CountdownsSleepWhileTheLinkIsLost) {
  ASSERT_TRUE(SitDown());
  Settle();
  client.game->StartReadyCountdown(5);
  ASSERT_EQ(TickWork(), "hand countdowns");
  socket.PeerClose();
  EXPECT_EQ(TickWork(), "lost link");
  ASSERT_NO_FATAL_FAILURE(SleepOfflineUntilTheRelogin());
  // The time offline counts as one second, at the first tick back online.
  EXPECT_EQ(client.hand.readySecs, 4);
  EXPECT_EQ(TickWork(), "hand countdowns");
  clock.Advance(6000);
  EXPECT_FALSE(client.hand.readyCountdownOn);
  EXPECT_TRUE(SentCommand(session::kCmdReadyOrLeave));
}

// Likewise the hand's countdowns: the seconds to look at the dealt hand.
TEST_F(IdleLoop, HandCountdownsSleepWhileTheLinkIsLost) {
  ASSERT_TRUE(SitDown());
  socket.Deliver(
      DealRecordOf("3d 9h Kd 5c SJ 7c 2s Ah 4h 6s Td Qs BJ Jc 8d 3c Tc Kh 7h 9s 2c 5d 4s "
                   "3h W Ac 6d",
                   2, kOwnSeat));
  clock.Advance(3000);
  ASSERT_TRUE(client.hand.watchCardsOn);
  EXPECT_EQ(TickWork(), "hand countdowns");
  socket.PeerClose();
  ASSERT_NO_FATAL_FAILURE(SleepOfflineUntilTheRelogin());
  EXPECT_EQ(TickWork(), "hand countdowns");
  clock.Advance(8000);
  EXPECT_FALSE(client.hand.watchCardsOn);
  EXPECT_EQ(TickWork(), "");
}

// The scrolling line's timer runs while a message crosses it and stops once the line is empty.
TEST_F(IdleLoop, TheScrollingLineWakesOnlyWhileAMessageCrossesIt) {
  ASSERT_TRUE(SitDown());
  uikit::MoveWord& line = ui().moveWord1;
  line.Move(0, 0, 300, 25);  // where a tournament's layout puts it
  Settle();
  line.Add("欢迎光临");
  const std::vector<std::string> crossing = WakesOver(1000);
  EXPECT_EQ(std::count(crossing.begin(), crossing.end(), "scrolling line"), 10);
  clock.Advance(20000);
  ASSERT_EQ(line.ReadIndex(), line.WriteIndex());
  EXPECT_EQ(Unexplained(WakesOver(10000)), std::vector<std::string>{});
  // The next message starts at the line's next tick, as it did before the line slept.
  line.Add("再见");
  clock.Advance(100);
  EXPECT_EQ(line.CurrentText(), "再见");
}

}  // namespace
}  // namespace app::testing
