// The ready for the next hand, sent again after a relogin, on the whole client: the server
// answers each ready with the player-ready record (23) for the own account, so a ready whose
// answer never came goes out again once a relogin is accepted, and only then.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dispatch/records.h"
#include "tests/flow/leaves_and_boxes.h"

namespace ready_again_test {
namespace {

using app::testing::kLine;
using app::testing::kPluginLine;
using app::testing::Tagged;
using flow_test::BytesOf;
using flow_test::LostAndBack;
using flow_test::Segment;
using flow_test::SentOn;
using flow_test::TableClient;
using session::Record;

// The ready records sent since the log's position `from`, with the connection each went out on.
std::vector<int> ReadiesSince(const TableClient& t, size_t from) {
  std::vector<int> links;
  for (size_t at : t.Find([](const Record& r) { return session::IsReadyRecord(r); }, from))
    links.push_back(t.log[at].link);
  return links;
}

// A hand over and the continue button pressed: true once its ready has gone out.
bool ReadyOut(TableClient& t) {
  t.HandOver();
  t.PressStart();
  return t.RunUntil([&] { return !ReadiesSince(t, 0).empty(); }, 5000);
}

// The ready goes out between hands and the link is lost before its answer arrives. The server
// accepts the relogin and sends, behind its answer (29), what the lost link missed: in the same
// segment, or in segments that come a while later (a segment lost and sent again, a relay that
// writes records apart). The ready goes again only where nothing answered it (the own player-ready
// record, 23) or ended its wait (the deal) within about a second of the 29, and no part of a record
// was still to come: the 23 lost for good, another seat's 23 alone, or the own 23 later than that.
// Where the link is lost again with the first answer (the 29 and the end arrive together), the
// ready owed waits in the queue, and is owed once more at the next relogin, never sent on its
// answer itself.
TEST(ReadyAgain, TheReadyGoesAgainOnlyWhereNothingAnsweredItForASecondAfterTheRelogin) {
  const Record own = Tagged(dispatch::WritePlayerReady({true, app::testing::kAccounts[0]}));
  const Record other = Tagged(dispatch::WritePlayerReady({true, app::testing::kAccounts[1]}));
  const Record deal = app::testing::DealRecordOf(dispatch_test::kHand, 2, app::testing::kOwnSeat);
  constexpr size_t kCut = session::kRecordSize / 2;
  const struct {
    const char* name;
    std::vector<Segment> behind;  // the first with the 29
    size_t readies;
    bool secondDrop = false;  // a first 29 came as the link was lost again
  } cases[] = {
      {"the 29 alone (the 23 lost for good)", {{0, {}}}, 1},
      {"the 29 and another seat's 23", {{0, BytesOf({other})}}, 1},
      {"the 29 and the 23", {{0, BytesOf({own})}}, 0},
      {"the 29, the 23 and the next deal", {{0, BytesOf({own, deal})}}, 0},
      {"the 29, another seat's 23, the 23 and the next deal",
       {{0, BytesOf({other, own, deal})}},
       0},
      {"the 23 cut in two behind the 29, its rest 300 ms later",
       {{0, BytesOf({own}, 0, kCut)}, {300, BytesOf({own}, kCut)}},
       0},
      {"the 23 cut in two behind the 29, its rest and the deal 300 ms later",
       {{0, BytesOf({own, deal}, 0, kCut)}, {300, BytesOf({own, deal}, kCut)}},
       0},
      {"the 23 whole, 200 ms after the 29", {{0, {}}, {200, BytesOf({own})}}, 0},
      {"the 23 whole, 400 ms after the 29", {{0, {}}, {400, BytesOf({own})}}, 0},
      {"the 23 3 s after the 29", {{0, {}}, {3000, BytesOf({own})}}, 1},
      {"a second drop, nothing behind the next 29", {{0, {}}}, 1, true},
      {"a second drop, the 23 and the deal behind the next 29",
       {{0, BytesOf({own, deal})}},
       0,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    ASSERT_TRUE(ReadyOut(t));
    if (c.secondDrop) {
      t.socket.PeerClose();
      ASSERT_TRUE(t.RunUntil([&] { return SentOn(t, session::kCmdRelogin, t.socket.connectCount); },
                             10000));
      t.socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));  // taken after the next loss
    }
    const std::optional<size_t> mark = LostAndBack(t, c.behind);
    ASSERT_TRUE(mark.has_value());
    t.Run(3000);
    EXPECT_EQ(ReadiesSince(t, *mark), std::vector<int>(c.readies, t.socket.connectCount))
        << "readies on the relogin's connection";
  }
}

// Between hands the continue button's ready goes out as the link goes silent; the link is found
// lost and the relogin accepted. The server never answered the ready with the player-ready record
// for the own account, so it goes out once more on the relogin's connection, and again after each
// relogin until the server answers it. A ready the server has marked is not sent again.
TEST(ReadyAgain, AReadyLostWithTheLinkIsSentAgainAfterTheRelogin) {
  for (const bool marked : {false, true}) {
    SCOPED_TRACE(marked ? "the ready marked before the loss" : "the ready never answered");
    TableClient t;
    ASSERT_TRUE(t.seated);
    ASSERT_TRUE(ReadyOut(t));
    const Record answer = Tagged(dispatch::WritePlayerReady({true, app::testing::kAccounts[0]}));
    if (marked) t.Receive(answer);
    const std::optional<size_t> mark = LostAndBack(t);
    ASSERT_TRUE(mark.has_value());
    t.Run(3000);
    const int relogin = t.socket.connectCount;
    EXPECT_EQ(ReadiesSince(t, *mark),
              marked ? std::vector<int>{} : std::vector<int>{relogin});
    if (marked) continue;

    const std::optional<size_t> again = LostAndBack(t);  // before the server answered
    ASSERT_TRUE(again.has_value());
    t.Run(3000);
    EXPECT_EQ(ReadiesSince(t, *again), std::vector<int>{t.socket.connectCount});
    t.Receive(answer);
    const std::optional<size_t> answered = LostAndBack(t);
    ASSERT_TRUE(answered.has_value());
    t.Run(3000);
    EXPECT_EQ(ReadiesSince(t, *answered), std::vector<int>{}) << "a ready sent after its answer";
  }
}

// The ready went out and its answer is lost with the link; another seat leaves, and the ready
// countdown it starts runs out in the tick that finds the link lost, so that its ready waits in
// the queue, or runs out offline, so that it readies the player at the tick after the relogin's
// answer. The relogin is accepted: one ready goes, not the countdown's and the owed copy both.
TEST(ReadyAgain, TheCountdownsReadyAndTheOwedOneGoOnce) {
  enum class Countdown { kNone, kQueuedAsTheLinkDrops, kRunsOutOffline };
  const struct {
    const char* name;
    Countdown countdown;
  } cases[] = {
      {"the owed ready alone", Countdown::kNone},
      {"the countdown's ready queued as the link drops", Countdown::kQueuedAsTheLinkDrops},
      {"the countdown run out offline", Countdown::kRunsOutOffline},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    t.HandOver();
    ASSERT_TRUE(t.RunUntil([&] { return !ReadiesSince(t, 0).empty(); }, 20000));
    const size_t first = t.log.size();
    if (c.countdown != Countdown::kNone) {
      t.Receive(app::testing::Left(app::testing::kAccounts[1]));
      const session::State& st = t.client.session;
      const hand::State& h = t.client.hand;
      // Its last second: due by the main loop's next tick, which finds the link lost too.
      const bool nextTick = c.countdown == Countdown::kQueuedAsTheLinkDrops;
      ASSERT_TRUE(t.RunUntil(
          [&] {
            const uint32_t due = t.clock.TickMs() + session::MsUntilCountdownDue(
                                                        h.readyClockStamp, t.clock.SecondsOfDay());
            return h.readyCountdownOn && h.readySecs == 0 &&
                   (!nextTick || due <= st.TimerBong.NthTickMs(1));
          },
          20000));
    }
    ASSERT_TRUE(LostAndBack(t).has_value());
    t.Run(3000);
    EXPECT_EQ(ReadiesSince(t, first), std::vector<int>{t.socket.connectCount})
        << "the readies since the first, by connection";
  }
}

// The bet for the coming hand goes just before the ready: where the ready is owed again after a
// relogin, its bet goes again with it, just before it; where the ready was answered, neither.
TEST(ReadyAgain, TheBetGoesAgainWithTheOwedReady) {
  const Record own = Tagged(dispatch::WritePlayerReady({true, app::testing::kAccounts[0]}));
  for (const bool answered : {false, true}) {
    SCOPED_TRACE(answered ? "the 23 behind the 29" : "the 29 alone");
    TableClient t;
    ASSERT_TRUE(t.seated);
    t.Receive(flow_test::CigarettesOwned(50));
    t.HandOver();
    ASSERT_TRUE(t.RunUntil([&] { return !ReadiesSince(t, 0).empty(); }, 20000));
    ASSERT_FALSE(t.Find(session::IsBetRecord).empty()) << "no bet with the ready";
    const std::optional<size_t> mark =
        LostAndBack(t, answered ? std::vector<Record>{own} : std::vector<Record>{});
    ASSERT_TRUE(mark.has_value());
    t.Run(3000);
    std::vector<int> sent;  // the bets and readies on the relogin's connection, by command
    for (size_t at : t.Find(
             [](const Record& r) { return session::IsBetRecord(r) || session::IsReadyRecord(r); },
             *mark)) {
      if (t.log[at].link == t.socket.connectCount) sent.push_back(t.log[at].cmd());
    }
    const std::vector<int> owed = {session::kCmdChip, session::kCmdReadyOrLeave};
    EXPECT_EQ(sent, answered ? std::vector<int>{} : owed);
  }
}

// The ready lost with the link, the relogin out; the table is left, and the relogin is accepted
// right after (inside the exit's props' 0.25 s where the props plug-in runs, which the session
// spends as at the table), or the table is left half a second after the relogin was accepted,
// while the ready is owed. A table being left owes no ready: none goes out after the leave began.
TEST(ReadyAgain, NoReadyGoesAgainToATableBeingLeft) {
  const struct {
    const char* name;
    const flow_test::Leave& leave;
    const std::string& line;
    bool answeredFirst;  // the leave 0.5 s after the accepted relogin
  } cases[] = {
      {"the exit's confirm, the props plug-in running", flow_test::kExitConfirm, kPluginLine,
       false},
      {"the exit's confirm", flow_test::kExitConfirm, kLine, false},
      {"the hall's 1024, the props plug-in running", flow_test::kHallsLeave, kPluginLine, false},
      {"the exit's confirm while the ready is owed", flow_test::kExitConfirm, kLine, true},
      {"the hall's 1024 while the ready is owed", flow_test::kHallsLeave, kLine, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t(c.line);
    ASSERT_TRUE(t.seated);
    ASSERT_TRUE(ReadyOut(t));
    t.plugin.saveRequest = economy_test::PropsSave();
    const int links = t.socket.connectCount;
    t.socket.PeerClose();
    ASSERT_TRUE(t.RunUntil(
        [&] {
          return t.socket.connectCount > links &&
                 SentOn(t, session::kCmdRelogin, t.socket.connectCount);
        },
        10000));
    const int link = t.socket.connectCount;
    const Record answer = Tagged(dispatch::WriteReloginResult(1));
    if (c.answeredFirst) {
      t.socket.Deliver(answer);
      t.Run(500);
      ASSERT_TRUE(t.client.session.isOnline);
    }
    const size_t mark = t.log.size();
    c.leave.start(t);
    if (!c.answeredFirst) t.socket.Deliver(answer);
    t.Run(3000);
    EXPECT_EQ(ReadiesSince(t, 0).size(), 1u)
        << "on the relogin's connection: " << flow_test::CommandsOn(t, link);
    EXPECT_EQ(ReadiesSince(t, mark), std::vector<int>{});
    EXPECT_TRUE(flow_test::AnyLeaveRecord(t));
  }
}

}  // namespace
}  // namespace ready_again_test
