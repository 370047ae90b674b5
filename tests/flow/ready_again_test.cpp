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
using flow_test::LostAndBack;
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

// The ready goes out between hands and the link is lost before its answer arrives. The server
// accepts the relogin and sends, in the same segment as its answer (29), what the lost link
// missed: the ready goes again only once those records have been taken and none of them was its
// answer. The 23 lost for good, or another seat's 23 alone behind the 29: the ready goes once.
TEST(ReadyAgain, TheReadyGoesAgainOnlyWhereNothingBehindTheReloginsAnswerAnsweredIt) {
  const Record own = Tagged(dispatch::WritePlayerReady({true, app::testing::kAccounts[0]}));
  const Record other = Tagged(dispatch::WritePlayerReady({true, app::testing::kAccounts[1]}));
  const Record deal = app::testing::DealRecordOf(dispatch_test::kHand, 2, app::testing::kOwnSeat);
  const struct {
    const char* name;
    std::vector<Record> behind;
    size_t readies;
  } cases[] = {
      {"the 29 alone (the 23 lost for good)", {}, 1},
      {"the 29 and another seat's 23", {other}, 1},
      {"the 29 and the 23", {own}, 0},
      {"the 29, the 23 and the next deal", {own, deal}, 0},
      {"the 29, another seat's 23, the 23 and the next deal", {other, own, deal}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t;
    ASSERT_TRUE(t.seated);
    t.HandOver();
    t.PressStart();
    ASSERT_TRUE(t.RunUntil([&] { return !ReadiesSince(t, 0).empty(); }, 5000));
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
    t.HandOver();
    t.PressStart();
    ASSERT_TRUE(t.RunUntil([&] { return !ReadiesSince(t, 0).empty(); }, 5000));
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

// The ready sent again is queued as the relogin is accepted; the link is lost again in the same
// moment (the answer and the end arrive together), so it waits in the queue. The next relogin is
// accepted: the ready goes out once on its connection, with no second copy beside it.
TEST(ReadyAgain, AReadyQueuedAgainWaitsThroughASecondDropAndGoesOutOnce) {
  TableClient t;
  ASSERT_TRUE(t.seated);
  t.HandOver();
  t.PressStart();
  ASSERT_TRUE(t.RunUntil([&] { return !ReadiesSince(t, 0).empty(); }, 5000));
  t.socket.PeerClose();
  ASSERT_TRUE(t.RunUntil([&] { return SentOn(t, session::kCmdRelogin, t.socket.connectCount); },
                         10000));
  t.socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));
  const std::optional<size_t> mark = LostAndBack(t);  // the answer waits in the ring
  ASSERT_TRUE(mark.has_value());
  t.Run(3000);
  EXPECT_EQ(ReadiesSince(t, *mark), std::vector<int>{t.socket.connectCount});
}

// The ready lost with the link, the relogin out; the table is left, and the relogin is accepted
// right after (inside the exit's props' 0.25 s where the props plug-in runs, which the session
// spends as at the table). A table being left owes no ready: none goes out after the leave began.
TEST(ReadyAgain, NoReadyGoesAgainToATableBeingLeft) {
  const struct {
    const char* name;
    const flow_test::Leave& leave;
    const std::string& line;
  } cases[] = {
      {"the exit's confirm, the props plug-in running", flow_test::kExitConfirm, kPluginLine},
      {"the exit's confirm", flow_test::kExitConfirm, kLine},
      {"the hall's 1024, the props plug-in running", flow_test::kHallsLeave, kPluginLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t(c.line);
    ASSERT_TRUE(t.seated);
    t.HandOver();
    t.PressStart();
    ASSERT_TRUE(t.RunUntil([&] { return !ReadiesSince(t, 0).empty(); }, 5000));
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
    const size_t mark = t.log.size();
    c.leave.start(t);
    t.socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));
    t.Run(3000);
    EXPECT_EQ(ReadiesSince(t, mark), std::vector<int>{})
        << "on the relogin's connection: " << flow_test::CommandsOn(t, link);
    EXPECT_TRUE(flow_test::AnyLeaveRecord(t));
  }
}

}  // namespace
}  // namespace ready_again_test
