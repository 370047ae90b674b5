/*
 * Checks the bytes of the tournament's outgoing requests and the way a notice is spread over chat
 * log and ticker. The request tests send through a MatchSendPath into the session's send ring and
 * compare the queued records with golden ones. The AddSysMsg tests write to an in-memory view and
 * read back its log and ticker.
 */
#include "tournament/senders.h"

#include <gtest/gtest.h>

#include "tests/session/record_bytes.h"
#include "tests/tournament/notices.h"

namespace tournament {
namespace {

using session::Record;
using session::testing::Dump;
using session::testing::Golden;

class SendersTest : public ::testing::Test {
 protected:
  // Takes records 0 to k from a copy of the ring, so looking at one leaves the real queue
  // untouched and the records can be read in any order.
  Record Queued(size_t k) {
    session::ByteRing copy = net.SendRing;
    Record r{};
    for (size_t i = 0; i <= k; ++i) copy.TakeRecord(r);
    return r;
  }
  session::State net;
  session::SessionTagBytes tag{0xAB, 0xCD};
  MatchSendPath out{net, tag};
  State st;
};

// The command stands big-endian in bytes 2 and 3 (0x48 = 72, 0x4f = 79, 0x51 = 81), but the match
// id at 16 is little-endian: 513 = 0x0201 becomes 01 02 00 00. The session tag goes in at 260.
TEST_F(SendersTest, RequestsAgainstGoldenRecords) {
  SendMatchSignUp(out, 513);
  SendMatchRankRequest(out, 0x01020304);
  SendServerTimeRequest(out, st, 1234);
  EXPECT_EQ(Dump(Queued(0)), Dump(Golden({{2, "0048"}, {16, "01020000"}, {260, "abcd"}})));
  EXPECT_EQ(Dump(Queued(1)), Dump(Golden({{2, "004f"}, {16, "04030201"}, {260, "abcd"}})));
  EXPECT_EQ(Dump(Queued(2)), Dump(Golden({{2, "0051"}, {260, "abcd"}})));
  EXPECT_TRUE(net.sendPending);
  EXPECT_EQ(st.timeRequestTick, 1234u);
}

// The request's tick is noted once the record is queued; a tick that reads 0 is still a tick.
TEST_F(SendersTest, ServerTimeRequestAtTickZeroIsOutstanding) {
  SendServerTimeRequest(out, st, 0);
  ASSERT_TRUE(st.timeRequestTick.has_value());
  EXPECT_EQ(*st.timeRequestTick, 0u);
  EXPECT_EQ(net.SendRing.Waiting(), session::kRecordSize);
}

using Screen = testing::Notices;

TEST(AddSysMsg, LogWrappedAt44TickerCutTo45) {
  Screen screen;
  std::string text;
  for (int i = 0; i < 60; ++i) text += static_cast<char>('a' + i % 26);
  AddSysMsg(screen, text);
  ASSERT_GE(screen.log.size(), 2u);
  EXPECT_EQ(screen.log[0], text.substr(0, 45));  // 44 columns and the one character more
  // The remaining 15 characters continue on a second log line, indented by one space; the ticker
  // drops them instead of using its lower line.
  EXPECT_EQ(screen.log[1], " " + text.substr(45));
  EXPECT_EQ(screen.ticker.upper, text.substr(0, 45));
  EXPECT_FALSE(screen.ticker.lower);

  // Double-byte characters count two columns in the log; the ticker counts characters.
  Screen chinese;
  std::string wide;
  for (int i = 0; i < 50; ++i) wide += "赛";
  AddSysMsg(chinese, wide);
  EXPECT_EQ(chinese.log.size(), 3u);
  // Each character takes 3 bytes in UTF-8, so 45 characters are 135 bytes; a cut at 45 bytes would
  // keep only 15.
  EXPECT_EQ(chinese.ticker.upper->size(), 45u * 3);
}

// The upper line fills first, then the lower; a third notice moves the lower one up. A notice of
// spaces alone reaches neither the ticker nor the log.
TEST(AddSysMsg, TheTickerShowsTheLastTwoNotices) {
  Screen screen;
  AddSysMsg(screen, "A");
  EXPECT_EQ(screen.ticker, (social::Ticker{"A", std::nullopt}));
  AddSysMsg(screen, "B");
  EXPECT_EQ(screen.ticker, (social::Ticker{"A", "B"}));
  AddSysMsg(screen, "C");
  EXPECT_EQ(screen.ticker, (social::Ticker{"B", "C"}));
  AddSysMsg(screen, "    ");
  EXPECT_EQ(screen.ticker, (social::Ticker{"B", "C"}));
  EXPECT_EQ(screen.log, (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
}  // namespace tournament
