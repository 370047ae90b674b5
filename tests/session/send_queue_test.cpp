/*
 * Checks how outgoing records are stamped, filtered and laid in the send ring, and how session
 * events later drop, hold or release them. The fixture pairs the session State, which has the
 * rings and send flags, with the states of the other modules, which SendMsg gets through
 * others.refs. A test sets these up, sends a record and compares a copy of the ring with golden
 * hex. The send flags and the refusal count then tell whether the send step was armed.
 */
#include "session/send_queue.h"

#include <gtest/gtest.h>

#include "session/records.h"
#include "tests/session/record_bytes.h"
#include "tests/support/other_states.h"

namespace session {
namespace {

using testing::Dump;
using testing::Golden;

class SendQueueTest : public ::testing::Test {
 protected:
  // These values can be recognised in the golden records: the name is 616263 from byte 217 of a
  // chat, the tag is 1234 at byte 260.
  SendQueueTest() {
    others.cards.custom[0].name = "abc";
    others.cards.custom[0].seat = 4;
    others.dispatch.SessionTag = {0x12, 0x34};
  }
  // The records waiting in the send ring, oldest first; the ring is left as it was.
  std::vector<Record> Queued() {
    // Records are taken from a copy because TakeRecord uses up what it reads. A tail shorter than
    // one record is left out of the result.
    ByteRing copy = st.SendRing;
    std::vector<Record> out;
    while (copy.Waiting() >= kRecordSize) copy.TakeRecord(out.emplace_back());
    return out;
  }
  State st;
  testing::OtherStates others;
};

TEST_F(SendQueueTest, KeepAliveGetsTagAndArmsTheSendStep) {
  // Starts at a non-zero count so that the 0 below proves the send reset it.
  st.sendTicks = 5;
  Record r = KeepAliveRecord(others.cards.custom[0].seat);
  SendMsg(st, others.refs, r);
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Dump(Queued()[0]), Dump(Golden({{2, "0018"}, {6, "04"}, {260, "1234"}})));
  EXPECT_TRUE(st.sendPending);
  EXPECT_EQ(st.sendTicks, 0);
}

TEST_F(SendQueueTest, PlayAndTributeOnlyInAHand) {
  for (uint8_t cmd : {kCmdPlay, kCmdTribute}) {
    Record r{};
    r[kCmdOffset] = cmd;
    SendMsg(st, others.refs, r);
  }
  // The write position still at 0 shows that not even part of a record was written.
  EXPECT_EQ(st.SendRing.writePos, 0u);
  EXPECT_FALSE(st.sendPending);

  others.hand.InGame = true;
  // SendMsg puts this check byte into byte 7 of a play, which the record below leaves at 0.
  others.dispatch.optcheck = 0x5A;
  Record play = Golden({{2, "0007"}, {6, "04"}, {15, "01"}});
  SendMsg(st, others.refs, play);
  EXPECT_EQ(Dump(Queued().at(0)),
            Dump(Golden({{2, "0007"}, {6, "04"}, {7, "5a"}, {15, "01"}, {260, "1234"}})));
}

TEST_F(SendQueueTest, ChatWithNameAndZeroedTail) {
  others.social.ChatText = "你好";
  // The ffff at 240 stands for leftover bytes behind the name; the queued record must have zeros
  // there.
  Record r = Golden({{2, "0013"}, {6, "04"}, {9, "01"}, {240, "ffff"}});
  SendMsg(st, others.refs, r);
  EXPECT_EQ(
      Dump(Queued().at(0)),
      Dump(Golden(
          {{2, "0013"}, {6, "04"}, {9, "01"}, {16, "c4e3bac3"}, {217, "616263"}, {260, "1234"}})));
  // The text is used up by the send, so another chat record without new text would be dropped.
  EXPECT_EQ(others.social.ChatText, "");
}

TEST_F(SendQueueTest, ChatTextIsCutToOneHundredCharacters) {
  others.social.ChatText = std::string(150, 'x');
  Record r = Golden({{2, "0013"}});
  SendMsg(st, others.refs, r);
  const Record q = Queued().at(0);
  EXPECT_EQ(q[16 + 99], 'x');
  EXPECT_EQ(q[16 + 100], 0);

  // 100 double-byte characters fill 16 to 215; the name follows at 217, zeros after it.
  std::string text;
  // The limit counts characters, not bytes: of these 110, 100 are kept and take 200 bytes.
  for (int i = 0; i < 110; ++i) text += "中";
  others.social.ChatText = text;
  Record r2 = Golden({{2, "0013"}, {9, "02"}, {250, "77"}});
  SendMsg(st, others.refs, r2);
  const Record q2 = Queued().at(1);
  // D6 D0 is the GBK code of the repeated character, so the hundredth one is whole at bytes 214
  // and 215.
  EXPECT_EQ(q2[214], 0xD6);
  EXPECT_EQ(q2[215], 0xD0);
  EXPECT_EQ(q2[216], 0);
  EXPECT_EQ(std::string(q2.begin() + 217, q2.begin() + 220), "abc");
  EXPECT_EQ(q2[250], 0);
}

TEST_F(SendQueueTest, ChatWithoutTextIsDropped) {
  Record r = Golden({{2, "0013"}, {9, "01"}});
  SendMsg(st, others.refs, r);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(SendQueueTest, PluginChatRecordsPassUntouched) {
  others.social.ChatText = "waiting";
  // The bytes 00000110 at 236 mark a plug-in's chat. Its text at 16 is kept, no name is written at
  // 217, and only the tag is added.
  Record r = Golden({{2, "0013"}, {9, "01"}, {16, "aabbcc"}, {236, "00000110"}});
  SendMsg(st, others.refs, r);
  EXPECT_EQ(
      Dump(Queued().at(0)),
      Dump(Golden({{2, "0013"}, {9, "01"}, {16, "aabbcc"}, {236, "00000110"}, {260, "1234"}})));
  EXPECT_EQ(others.social.ChatText, "waiting");
}

// Each argument takes two bytes from offset 8, high byte first: -1 becomes ffff and 300 becomes
// 012c. The command is a word too, so 300 fills bytes 2 and 3.
TEST_F(SendQueueTest, CmdRecordArgumentsAreBigEndianWords) {
  CmdRecord c;
  c.cmd = 300;
  c.hdr5 = 5;
  c.seat = 4;
  c.hdr7 = 7;
  c.arg = {-1, 300, 0, 1};
  SendCmdRecord(st, others.refs, c);
  EXPECT_EQ(Dump(Queued().at(0)),
            Dump(Golden({{2, "012c"}, {5, "050407"}, {8, "ffff012c00000001"}, {260, "1234"}})));
}

TEST_F(SendQueueTest, CmdRecordChat) {
  CmdRecord c;
  c.cmd = kCmdChat;
  c.arg = {3, 0, 0, 0};
  SendCmdRecord(st, others.refs, c);  // no text: nothing queued
  EXPECT_TRUE(Queued().empty());

  // A single zero character still counts as text, so the record is queued, though byte 16 stays 0.
  // The argument 3 at byte 8 survives the chat rewriting.
  others.social.ChatText = std::string(1, '\0');
  SendCmdRecord(st, others.refs, c);
  EXPECT_EQ(Dump(Queued().at(0)),
            Dump(Golden({{2, "0013"}, {8, "0003"}, {217, "616263"}, {260, "1234"}})));
  EXPECT_EQ(others.social.ChatText, "");
}

TEST_F(SendQueueTest, RecordAtTheRingEndWrapsToZero) {
  // 138992 is 511 * 272, the last record slot. A record written there ends exactly at the ring's
  // end, so the write position goes back to 0 while the read position stays high.
  st.SendRing.readPos = st.SendRing.writePos = 138992;
  Record r = KeepAliveRecord(1);
  SendMsg(st, others.refs, r);
  EXPECT_EQ(st.SendRing.writePos, 0u);
  EXPECT_EQ(st.SendRing.bytes[138992 + 3], kCmdKeepAlive);
  EXPECT_EQ(st.SendRing.bytes[138992 + 260], 0x12);
  ASSERT_EQ(Queued().size(), 1u);
}

TEST_F(SendQueueTest, FullRingRefusesInsteadOfOverwriting) {
  // 511 records fill the ring: one more would bring the write position round to the read position,
  // which means empty. Each record carries its number so that the order can be checked below.
  for (int i = 0; i < 511; ++i) {
    CmdRecord c;
    c.cmd = 24;
    c.arg[0] = static_cast<int16_t>(i);
    SendCmdRecord(st, others.refs, c);
  }
  EXPECT_EQ(st.SendRing.Waiting(), 511u * kRecordSize);
  EXPECT_EQ(st.sendRefused, 0u);
  // The sends above armed the flag; it is cleared to show that a refused record does not arm it
  // again.
  st.sendPending = false;
  Record extra = KeepAliveRecord(1);
  SendMsg(st, others.refs, extra);
  EXPECT_EQ(st.sendRefused, 1u);
  EXPECT_FALSE(st.sendPending);
  const auto q = Queued();
  ASSERT_EQ(q.size(), 511u);
  // First 0 and last 510 show that the refused record replaced neither the oldest nor the newest
  // one.
  EXPECT_EQ(ReadBe16(q.front(), 8), 0);
  EXPECT_EQ(ReadBe16(q.back(), 8), 510);
}

// The tournament's sender stamps the tag and nothing else: no chat rewriting, and the send step
// armed even when the full ring refuses the record.
TEST_F(SendQueueTest, MatchMsgOnlyStampsTheTag) {
  st.sendTicks = 7;
  others.social.ChatText = "waiting";
  Record r = Golden({{2, "0013"}, {9, "01"}, {16, "aabbcc"}});
  SendMatchMsg(st, others.dispatch.SessionTag, r);
  EXPECT_EQ(Dump(r), Dump(Golden({{2, "0013"}, {9, "01"}, {16, "aabbcc"}, {260, "1234"}})));
  EXPECT_EQ(Dump(Queued().at(0)), Dump(r));
  EXPECT_EQ(others.social.ChatText, "waiting");
  EXPECT_TRUE(st.sendPending);
  EXPECT_EQ(st.sendTicks, 0);

  // Sets the positions of a full ring by hand; the bytes between them don't matter, as only the
  // refusal is checked.
  st.SendRing.writePos = st.SendRing.readPos + 511 * kRecordSize;
  st.sendPending = false;
  SendMatchMsg(st, others.dispatch.SessionTag, r);
  EXPECT_EQ(st.sendRefused, 1u);
  EXPECT_TRUE(st.sendPending);
}

// Only the play and the tribute card are moves, the same two commands that SendMsg lets through
// only during a hand.
TEST(QueueKinds, EachRecordHasItsKind) {
  struct Case {
    const char* name;
    Record r;
    QueueKind kind;
  };
  Record pluginChat = Golden({{2, "0013"}, {236, "00000110"}});
  const Case cases[] = {
      {"a play", Golden({{2, "0007"}}), QueueKind::kMoves},
      {"a tribute card", Golden({{2, "0003"}}), QueueKind::kMoves},
      {"the ready", ReadyRecord(4), QueueKind::kOther},
      {"a leave", LeaveRecord(4), QueueKind::kOther},
      {"a bet", Golden({{2, "005d"}, {16, "03"}}), QueueKind::kOther},
      {"a chat line", Golden({{2, "0013"}, {9, "01"}}), QueueKind::kOther},
      {"the plug-in's chat", pluginChat, QueueKind::kOther},
      {"the keep-alive", KeepAliveRecord(4), QueueKind::kOther},
      {"a tournament request", Golden({{2, "0048"}}), QueueKind::kOther},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOf(c.r), c.kind) << c.name;
}

// A session event meets the queue: a play, a ready, a bet, a chat line and a keep-alive wait in
// it, with part of a record behind them.
TEST_F(SendQueueTest, AnEventDropsHoldsOrReleasesTheQueuedRecords) {
  constexpr Fate E = Fate::kEnds, C = Fate::kCarriesOn, W = Fate::kWaits, G = Fate::kGoesOut;
  const Record play = Golden({{2, "0007"}, {6, "04"}, {7, "5a"}, {15, "01"}, {260, "1234"}});
  const Record ready = ReadyRecord(4);
  const Record bet = Golden({{2, "005d"}, {16, "03"}});
  const Record chat = Golden({{2, "0013"}, {9, "01"}, {16, "6869"}});
  const Record keepAlive = KeepAliveRecord(4);
  struct Case {
    const char* name;
    bool heldBefore;
    // The first fate is for moves, the second for everything else: {E, C} drops the play and keeps
    // the other four records.
    QueueFates fates;
    // Outside a hand a queued move is dropped even when its fate is to go out.
    bool inGame;
    std::vector<Record> left;  // in order
    bool held;                 // sendHeld after
    bool pending;              // sendPending after (false before)
  };
  const std::vector<Case> cases = {
      {"the link lost: all wait", false, {W, W}, true,
       {play, ready, bet, chat, keepAlive}, true, false},
      {"the relogin accepted in a hand: all go out", true, {G, G}, true,
       {play, ready, bet, chat, keepAlive}, false, true},
      {"the relogin accepted after the hand: the move is dropped", true, {G, G}, false,
       {ready, bet, chat, keepAlive}, false, true},
      {"a leave: all end", false, {E, E}, false, {}, false, false},
      // Only the link's return lets out what comes later; an event that ends the whole queue
      // leaves nothing to hold.
      {"a leave while the link is lost: all end, nothing is held", true, {E, E}, true,
       {}, false, false},
      {"the next deal: the move of the hand before ends", false, {E, C}, true,
       {ready, bet, chat, keepAlive}, false, true},
      {"a move ending while the link is lost: the rest still waits", true, {E, C}, true,
       {ready, bet, chat, keepAlive}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one State, so each starts from empty rings.
    ResetNetQueues(st);
    for (const Record& r : {play, ready, bet, chat, keepAlive}) QueueRecord(st, r);
    // One stray byte stands for a record cut short. ApplyToQueue must remove it, or the ring would
    // hold 1 byte more than whole records and later ones would be read out of step.
    st.SendRing.PutByte(0x77);
    st.sendHeld = c.heldBefore;
    st.sendPending = false;
    ApplyToQueue(st, c.fates, c.inGame);
    const std::vector<Record> left = Queued();
    ASSERT_EQ(left.size(), c.left.size());
    for (size_t i = 0; i < left.size(); ++i) EXPECT_EQ(Dump(left[i]), Dump(c.left[i]));
    EXPECT_EQ(st.SendRing.Waiting() % kRecordSize, 0u);
    EXPECT_EQ(st.sendHeld, c.held);
    EXPECT_EQ(st.sendPending, c.pending);
  }
}

TEST_F(SendQueueTest, ResetNetQueuesEmptiesBothRings) {
  st.SendRing.writePos = 544;
  // Leaves 28 received bytes waiting, less than a record, which the reset must discard too.
  st.RecvRing.readPos = 272;
  st.RecvRing.writePos = 300;
  ResetNetQueues(st);
  EXPECT_EQ(st.SendRing.Waiting() + st.RecvRing.Waiting(), 0u);
  EXPECT_EQ(st.SendRing.readPos + st.SendRing.writePos + st.RecvRing.readPos, 0u);
}

}  // namespace
}  // namespace session
