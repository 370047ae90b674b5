// A link lost again just as the relogin's answer arrives, on the whole client against the test
// server's game: the loss is noticed before the answer is handled, and the client still tries
// again, is accepted, and the hand goes on.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/table_run.h"

namespace second_drop_test {
namespace {

using app::testing::TableDeal;
using app::testing::TableRun;

// Hearts and spades from 3 up, one big joker, no card of level 2; the own seat leads.
const TableDeal kOwnLeadDeal{
    "BJ Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s Ad Kd",
    std::nullopt, true};

// In the own turn the link drops; the relogin is accepted, and the link drops again 0 to 20 ms
// after the answer arrived. A new relogin follows within a few seconds, is accepted, and a whole
// hand is played after it.
TEST(SecondDrop, ALinkLostAgainAtTheReloginsAnswerIsReconnected) {
  for (uint32_t afterMs : {0u, 10u, 20u}) {
    SCOPED_TRACE(std::to_string(afterMs) + " ms after the answer");
    TableRun r(app::testing::TestDataFolder());
    r.sessionChecks = true;
    ASSERT_TRUE(r.Start(kOwnLeadDeal));
    ASSERT_TRUE(r.RunUntil([&] { return r.client.hand.ownTurn && r.client.hand.myTurn; }, 60000))
        << "the own turn did not come";
    r.holdReplies = true;
    r.LoseLink(false);
    ASSERT_TRUE(r.RunUntil([&] { return r.ReloginOut(); }, 10000)) << "no relogin went out";
    ASSERT_TRUE(r.AnswerRelogin(true));
    r.RunFor(afterMs);
    r.LoseLink(false);
    r.holdReplies = false;  // the next relogin is answered at once
    const int relogins = r.relogins;
    const bool back = r.RunUntil(
        [&] { return r.relogins > relogins && r.client.session.isOnline && r.t.LinkUp(); }, 10000);
    EXPECT_TRUE(back) << "the link dropped again just after the relogin was accepted, and no "
                         "relogin followed within 10 s: the player is stranded offline";
    if (!back) continue;
    r.CheckTable();
    r.CheckSession(TableRun::Expect::kSeated);
    r.Liveness();
    r.CollectFaults();
    std::string all;
    for (const std::string& f : r.faults) all += "\n  " + f;
    EXPECT_TRUE(r.faults.empty()) << all;
  }
}

}  // namespace
}  // namespace second_drop_test
