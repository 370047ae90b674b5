// The scripted test server, driven by a plain socket.
#include <gtest/gtest.h>

#include "cards/notation.h"
#include "dispatch/records.h"
#include "hand/hand_records.h"
#include "hand/move_records.h"
#include "session/records.h"
#include "tests/session/net_helpers.h"
#include "tests/session/record_bytes.h"
#include "tests/session/server_fixture.h"

namespace session::testing {
namespace {

using server::ParseScript;
using server::Step;

// The comment line gives no step, so the nine commands are steps 0 to 8. An accepted login is
// stored as result 1, a refusal as its code, or as 0 for the relogin refused without one.
TEST(ServerScript, ParsesEachKindOfStep) {
  const auto s = ParseScript(R"(
    # comment line
    login accept turn=12
    login refuse 3
    relogin refuse
    seat
    expect 24 6=0x02   # trailing comment
    send 23 15=1 259=0xff
    wait 500
    drop
    echo
  )");
  // Checked before any indexing, because a script with an error yields no steps.
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.steps.size(), 9u);
  EXPECT_EQ(s.steps[0].kind, Step::Kind::kLogin);
  EXPECT_EQ(s.steps[0].result, 1);
  EXPECT_EQ(s.steps[0].turnSeconds, 12);
  EXPECT_EQ(s.steps[1].result, 3);
  EXPECT_EQ(s.steps[2].kind, Step::Kind::kRelogin);
  EXPECT_EQ(s.steps[2].result, 0);
  EXPECT_EQ(s.steps[4].cmd, 24);
  EXPECT_EQ(s.steps[4].bytes, (std::vector<std::pair<size_t, uint8_t>>{{6, 2}}));
  EXPECT_EQ(s.steps[5].bytes, (std::vector<std::pair<size_t, uint8_t>>{{15, 1}, {259, 255}}));
  EXPECT_EQ(s.steps[6].ms, 500u);
  EXPECT_EQ(s.steps[8].kind, Step::Kind::kEcho);
}

TEST(ServerScript, MultiByteValuesLittleEndianAndGbkText) {
  // Wider values are split into single bytes while parsing: 513 is 0x0201 and becomes 01 02 00 00.
  // The u32 at 268 ends on byte 271, the last of the record.
  const auto s = ParseScript("send 72 16=u32:513 25=u16:0x1234 31=text:报名成功 268=u32:1\n");
  ASSERT_EQ(s.error, "");
  Record r{};
  for (const auto& [offset, value] : s.steps.at(0).bytes) r[offset] = value;
  EXPECT_EQ(
      Dump(r),
      Dump(Golden({{16, "01020000"}, {25, "3412"}, {31, "b1a8c3fbb3c9b9a6"}, {268, "01000000"}})));
}

TEST(ServerScript, RejectsBadLinesNamingThem) {
  // Several of these lie just past a limit: offset 272 is one past the record, 256 does not fit a
  // byte, 65536 does not fit a u16, and a u32 at 269 would reach byte 272.
  for (const char* bad : {"login maybe", "send", "send 300", "expect 24 272=1", "expect 24 6=256",
                          "expect 24 6", "wait soon", "seat 4", "dance", "send 72 269=u32:1",
                          "send 72 16=u16:65536", "send 72 16=u32:x", "send 72 16=text:"}) {
    const auto s = ParseScript(std::string("seat\n") + bad + "\n");
    EXPECT_EQ(s.error, std::string("line 2: ") + bad);
    EXPECT_TRUE(s.steps.empty());
  }
}

// The table's notices, starts, coin shortages and kicks are sends of the dispatcher's records.
TEST(ServerScript, TableStepsSendTheDispatchersRecords) {
  const auto s = ParseScript(
      "notice 2 牌局 将开始\nnotice 4 escaped 4:-1000 8:600\nnotice 9\n"
      "start page now multiple=-3\ncoins 12 rooms=4\nkick 您被请出了房间\n");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.steps.size(), 6u);
  // Rebuilds the record that a send step describes by laying its bytes over zeros, so that it can
  // be compared whole with what the dispatcher's writer makes.
  auto record = [&](size_t k) {
    EXPECT_EQ(s.steps[k].kind, Step::Kind::kSend);
    Record r{};
    r[kCmdOffset] = static_cast<uint8_t>(s.steps[k].cmd);
    for (const auto& [offset, value] : s.steps[k].bytes) r[offset] = value;
    return r;
  };
  EXPECT_EQ(Dump(record(0)), Dump(dispatch::WriteNotice({2, false, "牌局 将开始", {}})));
  dispatch::Notice escape{4, true, "", {}};
  // The sign goes into a flag beside the amount: 4:-1000 is 1000 with the flag set, for seat 4.
  escape.entries[0] = {1000, true, 4};
  escape.entries[1] = {600, false, 8};
  EXPECT_EQ(Dump(record(1)), Dump(dispatch::WriteNotice(escape)));
  EXPECT_EQ(record(2)[11], 9);
  EXPECT_EQ(Dump(record(3)), Dump(dispatch::WriteSeatState({0, 0, 1, true, -3})));
  EXPECT_EQ(Dump(record(4)), Dump(dispatch::WriteSeatState({3, 12, 4, false, 0})));
  EXPECT_EQ(Dump(record(5)), Dump(dispatch::WriteKick("您被请出了房间")));
  for (const char* bad :
       {"notice", "notice x", "notice 4 4:x", "notice 4 4", "start later", "start multiple=x",
        "coins", "coins 0", "coins 16", "coins 4 room=1", "coins 4 rooms=4 x"}) {
    EXPECT_NE(ParseScript(bad).error, "") << bad;
  }
}

TEST(ServerScript, ParsesTheGameSteps) {
  const auto s = ParseScript(R"(
    deal 7d 7c W level=J
    deal
    tribute 2 8 1 4
    lead 1 optcheck=0
    play 2 9s 9d next=1 status=1 optcheck=0x33
    pass 4
    expect 7 play=7d 7c
    expect 7 pass
    expect 7 15=1
    result 1 2 4 8 stake=200
    auto hands=3
    auto
  )");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.steps.size(), 12u);
  EXPECT_EQ(s.steps[0].kind, Step::Kind::kDeal);
  EXPECT_EQ(s.steps[0].cards, "7d 7c W");
  EXPECT_EQ(s.steps[0].level, 11);
  // A deal without level= keeps 0, while J is read as 11.
  EXPECT_EQ(s.steps[1].level, 0);
  EXPECT_EQ(s.steps[2].kind, Step::Kind::kTribute);
  EXPECT_EQ(s.steps[2].order, (std::array<uint8_t, 4>{2, 8, 1, 4}));
  EXPECT_EQ(s.steps[3].kind, Step::Kind::kLead);
  EXPECT_EQ(s.steps[3].marks.optcheck, 0);
  // A mark left out of the line tests false, as next does here and status does on the pass below.
  EXPECT_FALSE(s.steps[3].marks.next);
  EXPECT_EQ(s.steps[4].kind, Step::Kind::kPlay);
  EXPECT_EQ(s.steps[4].seat, 2);
  EXPECT_EQ(s.steps[4].cards, "9s 9d");
  EXPECT_EQ(s.steps[4].marks.next, 1);
  EXPECT_EQ(s.steps[4].marks.status, 1);
  EXPECT_EQ(s.steps[4].marks.optcheck, 0x33);
  EXPECT_EQ(s.steps[5].kind, Step::Kind::kPass);
  EXPECT_FALSE(s.steps[5].marks.status);
  EXPECT_EQ(s.steps[6].move, Step::Move::kPlay);
  EXPECT_EQ(s.steps[6].cards, "7d 7c");
  EXPECT_EQ(s.steps[7].move, Step::Move::kPass);
  // An expect that names no move accepts any and compares only the listed bytes.
  EXPECT_EQ(s.steps[8].move, Step::Move::kAny);
  EXPECT_EQ(s.steps[8].bytes, (std::vector<std::pair<size_t, uint8_t>>{{15, 1}}));
  EXPECT_EQ(s.steps[9].kind, Step::Kind::kResult);
  EXPECT_EQ(s.steps[9].stake, 200);
  EXPECT_EQ(s.steps[10].hands, 3);
  // A bare auto keeps hands at 0; writing hands=0 is an error, as the next test shows.
  EXPECT_EQ(s.steps[11].hands, 0);
}

TEST(ServerScript, RejectsBadGameSteps) {
  // A seat must be one of the bits 1, 2, 4 and 8, so lead 3 fails, and a tribute needs all four
  // once each. Each step also takes only its own marks: status= is good on a play but not on a
  // lead.
  for (const char* bad : {"deal 7x", "deal level=1", "deal level=B", "deal 7d optcheck=1",
                          "tribute 1 2 4", "tribute 1 1 4 8", "tribute 1 2 4 16", "lead 3",
                          "lead 2 status=1", "play 2", "play 2 7d speed=1", "play 2 7d next=256",
                          "pass 2 7d", "expect 7 play=", "expect 7 play=7d Zz", "expect 7 pass 9",
                          "result 1 2 4 8 stake=-1", "auto hands=0", "auto 3"}) {
    const auto s = ParseScript(std::string("seat\n") + bad + "\n");
    EXPECT_EQ(s.error, std::string("line 2: ") + bad);
  }
}

TEST_F(ServerTest, AcceptsTheLoginAndSeatsFourPlayers) {
  Start("login accept\nseat\n");
  Send(*BuildLoginMsg("abc", "key"));
  // The login's answer comes first, then one record for each of the four seats.
  const auto got = Read(5);
  // Byte 11 is 0x14, or 20, when the script gives no turn=. The tag 5aa5 at 260 is the one the
  // relogin test below passes to MakeReloginMsg.
  EXPECT_EQ(Dump(got[0]), Dump(Golden({{2, "0012"}, {11, "14"}, {15, "01"}, {260, "5aa5"}})));
  const uint8_t described[] = {1, 2, 4, 8};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(got[1 + i][kCmdOffset], 20);
    EXPECT_EQ(got[1 + i][6], 1);  // the client's seat
    // Byte 6 is the same in all four records; byte 226 tells which seat the record describes.
    EXPECT_EQ(got[1 + i][226], described[i]);
  }
  // Read as text up to the first 0 byte: the client's own record carries the name from its login.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&got[1][168])), "abc");
  EXPECT_TRUE(srv->Finished());
  EXPECT_FALSE(srv->Failed());
}

TEST_F(ServerTest, RefusesTheLoginWithTheScriptedCode) {
  Start("login refuse 2\n");
  Send(*BuildLoginMsg("abc", "key"));
  // The scripted code takes the place of the 1 that an accepted login has in byte 15.
  EXPECT_EQ(Read(1)[0][15], 2);
}

TEST_F(ServerTest, KeepAlivesAreSkippedUnlessExpected) {
  // The first 24 arrives while 40 is expected and is skipped; the second meets the step that asks
  // for it.
  Start("expect 40\nexpect 24\nsend 41\n");
  Send(Cmd(24));
  Send(Cmd(40));
  Send(Cmd(24));
  EXPECT_EQ(Read(1)[0][kCmdOffset], 41);
  // Skipped keep-alives are still kept among the received records.
  EXPECT_EQ(srv->Received().size(), 3u);
}

TEST_F(ServerTest, UnexpectedRecordFailsTheScenario) {
  Start("expect 18 14=1\nsend 41\n");
  Send(Cmd(18));
  ASSERT_TRUE(PumpUntil([&] { return srv->Failed(); }));
  EXPECT_EQ(srv->Failure(), "command 18: byte 14 is 0, expected 1");
  // After a failure the script stands still: another record gets no answer, and the send of 41 is
  // never reached.
  Send(Cmd(7));
  PumpReady();
  EXPECT_EQ(client->bytesAvailable(), 0);
}

TEST_F(ServerTest, WaitsOnTheClockAndDropsTheConnection) {
  Start("wait 1000\nsend 41\ndrop\nrelogin accept\n");
  // The wait has to begin before the clock moves, or the 999 ms below would not count towards it.
  PumpReady();
  srv->Poll();
  clock.Advance(999);
  srv->Poll();
  PumpReady();
  EXPECT_EQ(client->bytesAvailable(), 0);
  // This completes the 1000 ms. The record must still arrive although the script drops the link
  // right after sending it.
  clock.Advance(1);
  srv->Poll();
  EXPECT_EQ(Read(1)[0][kCmdOffset], 41);
  ASSERT_TRUE(PumpUntil([&] { return client->state() == QAbstractSocket::UnconnectedState; }));

  // The reconnection is a new connection; the script goes on there.
  Connect();
  Record relogin = *BuildLoginMsg("abc", "key");
  MakeReloginMsg(relogin, {0x5A, 0xA5}, 384);
  Send(relogin);
  const Record reply = Read(1)[0];
  EXPECT_EQ(reply[kCmdOffset], 29);
  EXPECT_EQ(reply[15], 1);
}

// The client is seat 1: the server plays the other seats itself and stops at each expect until the
// client's move comes. The wild card W is dealt as the heart of the level, so level=5 makes it 5h.
constexpr const char* kHandScript = R"(
    login accept
    seat
    deal 7d 7c 8d 8c W 9s level=5
    lead 1
    expect 7 play=7d 7c
    play 2 9h 9d
    pass 4
    pass 8
    expect 7 pass
    result 2 1 4 8
)";

TEST_F(ServerTest, AScriptedHandRunsThroughTheGame) {
  Start(kHandScript);
  Send(*BuildLoginMsg("abc", "key"));
  // Five records for login and seats, then the deal at index 5 and the lead at index 6.
  const std::vector<Record> seated = Read(7);
  const auto deal = hand::ReadDeal(seated[5]);
  ASSERT_TRUE(deal);
  EXPECT_EQ(deal->dealLevel, 5);
  EXPECT_EQ(deal->dealOurLevel, 5);
  EXPECT_EQ(cards::CardNames(deal->dealCards.data(), 6), "7d 7c 8d 8c 5h 9s");
  const auto opening = hand::ReadPlayed(seated[6]);
  EXPECT_EQ(opening->playNextSeat, 1);
  EXPECT_EQ(opening->playStatus, 1);
  // The client has to echo this byte in its play; the server refuses a play with a different one.
  ASSERT_NE(opening->optcheck, 0);

  Send(Play(*deal, {0, 1}, opening->optcheck, cards::kPair));
  // The client's own play comes back first, then the pair of seat 2 and the passes of seats 4 and
  // 8.
  const std::vector<Record> round = Read(4);
  const auto own = hand::ReadPlayed(round[0]);
  EXPECT_EQ(own->seatBit, 1);
  EXPECT_EQ(own->playCards,
            std::vector<cards::CardCode>(deal->dealCards.begin(), deal->dealCards.begin() + 2));
  EXPECT_EQ(own->playNextSeat, 2);
  const auto pair = hand::ReadPlayed(round[1]);
  EXPECT_EQ(pair->seatBit, 2);
  EXPECT_EQ(pair->playType, cards::kPair);
  EXPECT_EQ(cards::CardNames(pair->playCards.data(), 2), "9h 9d");
  const auto toClient = hand::ReadPlayed(round[3]);
  EXPECT_EQ(toClient->seatBit, 8);
  EXPECT_EQ(toClient->playNextSeat, 1);
  ASSERT_NE(toClient->optcheck, 0);

  hand::PlayRecord pass = hand::PassRecord(1);
  pass.optcheck = toClient->optcheck;
  Send(hand::WritePlayRecord(pass));
  const std::vector<Record> end = Read(5);
  const auto closed = hand::ReadPlayed(end[0]);
  EXPECT_EQ(closed->seatBit, 1);
  // Seats 4, 8 and 1 have now passed on the pair of seat 2, so the record of the client's pass
  // closes the trick and gives seat 2 the lead.
  EXPECT_EQ(closed->playStatus, 1);
  EXPECT_EQ(closed->playNextSeat, 2);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(end[i][kCmdOffset], 9);
  // The result step lists the seats in finishing order, 2 1 4 8, which puts the client second. It
  // played 2 of its 27 cards and has 25 left.
  EXPECT_EQ(hand::ReadHandResult(end[1])->place, 2);
  EXPECT_EQ(hand::ReadHandResult(end[1])->cardCount, 25);
  ASSERT_TRUE(PumpUntil([&] { return srv->Finished(); }));
  EXPECT_FALSE(srv->Failed()) << srv->Failure();
}

TEST_F(ServerTest, AnExpectedPlayFailsOnOtherCardsOrAWrongCheckByte) {
  for (int variant = 0; variant < 2; ++variant) {
    // A failed scenario does not go on, so each variant gets a new server and connection.
    Start(kHandScript);
    Send(*BuildLoginMsg("abc", "key"));
    const std::vector<Record> seated = Read(7);
    const auto deal = hand::ReadDeal(seated[5]);
    // Byte 7 of the lead record is the check byte to echo.
    const uint8_t check = seated[6][7];
    if (variant == 0) {
      // A real pair with the right check byte, so only the choice of cards can fail it.
      Send(Play(*deal, {2, 3}, check, cards::kPair));
    } else {
      // The right cards; flipping every bit gives a byte that differs from the expected one
      // whatever its value.
      Send(Play(*deal, {0, 1}, static_cast<uint8_t>(check ^ 0xFF), cards::kPair));
    }
    ASSERT_TRUE(PumpUntil([&] { return srv->Failed(); }));
    EXPECT_EQ(srv->Failure(), variant == 0 ? "command 7: play 8d 8c, expected play 7d 7c"
                                           : "command 7 refused: play record echoes optcheck " +
                                                 std::to_string(check ^ 0xFF) + ", expected " +
                                                 std::to_string(check));
  }
}

// The tribute step gives the finishing order: seat 1 is last and pays seat 2, which was first. The
// deal names all 27 cards so that the big joker is sure to be at place 0.
TEST_F(ServerTest, ATributeStepTakesTheClientsCardAndEndsWithTheExchange) {
  Start(R"(
    login accept
    seat
    deal BJ SJ As Ad Kc Kd Qs Qh Jc Jd Ts 9h 9c 8s 8d 7c 7h 6s 6d 5c 5h 4s 4d 3c 3h 2c 2d
    tribute 2 4 8 1
    lead 1
  )");
  Send(*BuildLoginMsg("abc", "key"));
  const std::vector<Record> dealt = Read(7);
  const auto deal = hand::ReadDeal(dealt[5]);
  // The request names seat 1 in bytes 8 and 12; once the client has paid, the same command names
  // seat 2.
  EXPECT_EQ(Dump(dealt[6]), Dump(Golden({{2, "0002"}, {8, "01"}, {12, "01"}, {260, "5aa5"}})));
  // The client pays its big joker; seat 2 is to return it a card.
  Send(hand::WriteTributeCard(
      {1, hand::kTributePay, static_cast<uint8_t>(cards::CardId(deal->dealCards[0]))}));
  const std::vector<Record> paid = Read(2);
  EXPECT_EQ(Dump(paid[0]), Dump(Golden({{2, "0003"}, {6, "01"}, {10, "10"}, {260, "5aa5"}})));
  EXPECT_EQ(Dump(paid[1]), Dump(Golden({{2, "0002"}, {8, "02"}, {12, "02"}, {260, "5aa5"}})));
  // Seat 2 returns its card on the server's clock, so nothing more comes until the time has moved
  // on and the server is polled.
  clock.Advance(800);
  srv->Poll();
  // The exchange ends the tribute step, and the script's lead follows at once.
  const std::vector<Record> exchange = Read(2);
  const auto ex = hand::ReadTributeExchange(exchange[0]);
  EXPECT_EQ(ex->seatBit, 2);
  EXPECT_EQ(ex->exchangeNow, 1);
  EXPECT_EQ(ex->exchangePairs, 1);
  EXPECT_EQ(ex->pairSeat1, 1);
  EXPECT_EQ(ex->pairSeat2, 2);
  EXPECT_EQ(hand::ReadPlayed(exchange[1])->playNextSeat, 1);
  EXPECT_TRUE(srv->Finished());
  EXPECT_FALSE(srv->Failed()) << srv->Failure();
}

TEST_F(ServerTest, AutoPlaysHandsOnTheClockAndReturnsToTheScript) {
  Start("login accept\nseat\nauto hands=1\nsend 41\n");
  Send(*BuildLoginMsg("abc", "key"));
  Read(5);
  // A silent client: its turns time out and a bot plays for it.
  for (int i = 0; i < 20000 && !srv->Finished(); ++i) {
    // One second at a time lets each of the client's turns run out; the loop's limit ends the test
    // if the hand never does.
    clock.Advance(1000);
    srv->Poll();
    if (i % 50 == 0) PumpReady();
  }
  ASSERT_TRUE(srv->Finished());
  EXPECT_FALSE(srv->Failed()) << srv->Failure();
  const std::vector<std::string> log = srv->TakeLog();
  EXPECT_FALSE(log.empty());
  // Any other line, such as a refused move, would mean that the automatic play went wrong.
  for (const std::string& line : log) EXPECT_EQ(line, "the client's turn timed out");
  std::vector<Record> got;
  // The length of a hand is not known beforehand, so records are read one by one up to the 41 that
  // the script sends after auto. The limit of 2000 stops an endless read.
  while (got.empty() || got.back()[kCmdOffset] != 41) {
    got.push_back(Read(1)[0]);
    ASSERT_LT(got.size(), 2000u);
  }
  EXPECT_EQ(got.front()[kCmdOffset], 1);
  EXPECT_EQ(got.back()[kCmdOffset], 41);
  int results = 0;
  for (const Record& r : got) results += r[kCmdOffset] == 9;
  // A hand ends with one result record for each seat, so 4 means that exactly one hand was played.
  EXPECT_EQ(results, 4);
}

}  // namespace
}  // namespace session::testing
