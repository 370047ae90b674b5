// The notice (88), table-start and coin-shortage (16) and forced-exit (22) records against golden
// records, with the bounds of their texts; and what the dispatcher decides from them.
#include <gtest/gtest.h>

#include <algorithm>

#include "dispatch/notice_rules.h"
#include "dispatch/records.h"
#include "hand/hand_rules.h"
#include "tests/session/record_bytes.h"
#include "uikit/gbk.h"

namespace dispatch {
namespace {

using session::testing::Dump;
using session::testing::Golden;

TEST(NoticeRecord, TextKindsBothWays) {
  // "好a": GBK BA C3 61.
  const Record golden = Golden({{2, "0058"}, {11, "02"}, {16, "bac361"}});
  EXPECT_EQ(Dump(WriteNotice({kNoticeText, false, "好a", {}})), Dump(golden));
  const auto read = ReadNotice(golden);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->kind, kNoticeText);
  EXPECT_EQ(read->text, "好a");
  EXPECT_FALSE(ReadNotice(Golden({{2, "0059"}, {11, "02"}})));
}

// No character starts at byte 256 or later; one starting at 255 takes 256 as its second byte.
TEST(NoticeRecord, TextStopsBeforeByte256) {
  Record r = Golden({{2, "0058"}, {11, "03"}});
  for (size_t i = 16; i < 272; ++i) r[i] = 'x';
  EXPECT_EQ(ReadNotice(r)->text, std::string(240, 'x'));
  r[255] = 0xBA;
  r[256] = 0xC3;
  EXPECT_EQ(ReadNotice(r)->text, std::string(239, 'x') + "好");
}

TEST(NoticeRecord, SettlementEntriesBothWays) {
  Notice n{kNoticeEscape, true, "", {}};
  n.entries[0] = {1000, true, 4};
  n.entries[1] = {0x0102030405060708ull, false, 8};
  const Record golden = Golden({{2, "0058"},
                                {11, "04"},
                                {15, "01"},
                                {16, "e803000000000000 02 04"},
                                {26, "0807060504030201 01 08"},
                                {36, "0000000000000000 01 00"},
                                {46, "0000000000000000 01 00"}});
  EXPECT_EQ(Dump(WriteNotice(n)), Dump(golden));
  const auto read = ReadNotice(golden);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->escapedInGame);
  EXPECT_EQ(read->entries[0].amount, 1000u);
  EXPECT_TRUE(read->entries[0].debit);
  EXPECT_EQ(read->entries[1].amount, 0x0102030405060708ull);
  EXPECT_FALSE(read->entries[1].debit);
  EXPECT_EQ(read->entries[1].seatBit, 8);
}

TEST(SeatStateRecord, BothWaysWithASignedMultiplier) {
  const Record golden =
      Golden({{2, "0010"}, {6, "05"}, {11, "01"}, {13, "01"}, {15, "00"}, {16, "feffffff"}});
  EXPECT_EQ(Dump(WriteSeatState({0, 5, 1, true, -2})), Dump(golden));
  const auto read = ReadSeatState(golden);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->wealthMultiple, -2);
  EXPECT_EQ(read->outSeats, 5);
  EXPECT_TRUE(read->shuffleNow);
  Record high = golden;
  high[6] = 0xF3;  // only the low four bits name seats
  EXPECT_EQ(ReadSeatState(high)->outSeats, 3);
}

TEST(KickRecord, TextStopsBeforeByte216) {
  EXPECT_EQ(Dump(WriteKick("踢")), Dump(Golden({{2, "0016"}, {16, "ccdf"}})));
  Record r = Golden({{2, "0016"}});
  for (size_t i = 16; i < 272; ++i) r[i] = 'y';
  EXPECT_EQ(*ReadKick(r), std::string(200, 'y'));
  // 200 two-byte characters, bytes 16 to 215, read whole; byte 216 starts none.
  for (size_t i = 16; i < 216; i += 2) {
    r[i] = 0xCC;
    r[i + 1] = 0xDF;
  }
  std::string kicks;
  for (int i = 0; i < 100; ++i) kicks += "踢";
  EXPECT_EQ(*ReadKick(r), kicks);
  // A two-byte character starting at 215 takes 216 as its second byte.
  r[214] = 'y';
  r[215] = 0xCC;
  r[216] = 0xDF;
  EXPECT_EQ(*ReadKick(r), kicks.substr(0, kicks.size() - 3) + "y踢");
  EXPECT_EQ(*ReadKick(Golden({{2, "0016"}})), "");
}

std::array<PlayerDetail, 4> Players() {
  std::array<PlayerDetail, 4> d;
  const char* names[] = {"我", "东", "北", "西"};
  for (int i = 0; i < 4; ++i) {
    d[i].username = names[i];
    d[i].gold = 5000;
  }
  return d;
}

// Seen from seat bit 4: bit 4 is seat 0, 8 seat 1, 1 seat 2, 2 seat 3.
TEST(EscapeSettlement, ListsPerSeat) {
  Notice n{kNoticeEscape, true, "", {}};
  n.entries[0] = {1000, true, 4};
  n.entries[1] = {600, false, 8};
  n.entries[2] = {400, false, 1};
  n.entries[3] = {0, false, 2};
  const EscapeSettlement out = DecideEscapeSettlement(n, 4, Players());
  EXPECT_EQ(out.amount, (std::array<double, 4>{-1000, 600, 400, 0}));
  EXPECT_EQ(out.gold, (std::array<double, 4>{4000, 5600, 5400, 5000}));
  EXPECT_EQ(out.upper[0], (std::vector<std::string>{"", "游戏中逃跑扣分", "      -1000金币"}));
  EXPECT_EQ(out.lower[0], std::vector<std::string>{"最终分：-1000金币"});
  EXPECT_EQ(out.upper[1], (std::vector<std::string>{"", "玩家逃跑获赔", "      600金币"}));
  EXPECT_EQ(out.upperColour, (std::array<uint32_t, 4>{0, 128, 128, 0}));
  EXPECT_EQ(out.upper[3], (std::vector<std::string>{"", "", "", "      0金币"}));
  n.escapedInGame = false;
  EXPECT_EQ(DecideEscapeSettlement(n, 4, Players()).upper[0][1], "未打完一轮退出扣分");
}

// Every entry is read: a seat named twice takes both in its gold and keeps the later amount.
TEST(EscapeSettlement, ASeatNamedTwice) {
  Notice n{kNoticeEscape, false, "", {}};
  n.entries[0] = {300, false, 8};
  n.entries[1] = {100, true, 8};
  n.entries[2] = {0, false, 4};
  n.entries[3] = {0, false, 4};
  const EscapeSettlement out = DecideEscapeSettlement(n, 4, Players());
  EXPECT_EQ(out.amount[1], -100);
  EXPECT_EQ(out.gold[1], 5200);
  EXPECT_EQ(out.settled, (std::array<bool, 4>{true, true, false, false}));
}

TEST(TableStart, ShuffleAndWealth) {
  struct Case {
    const char* what;
    SeatState s;
    bool timeLimit, watch;
    int32_t multipleBefore;
    bool shuffle, pageOk, raiseNow;
    std::optional<int32_t> multiple;
    bool shown;
  } cases[] = {
      {"no time limit, no multiplier",
       {0, 0, 1, true, 5},
       false,
       false,
       0,
       false,
       false,
       false,
       std::nullopt,
       false},
      {"announced, page", {0, 0, 1, false, 3}, true, false, 1, true, true, false, 3, true},
      {"announced at once", {0, 0, 0, true, 2}, true, false, 1, true, false, true, 2, true},
      {"watch mode", {0, 0, 1, true, 1}, true, true, 1, false, false, false, 1, false},
      {"multiplier 0 kept", {0, 0, 0, false, 0}, false, false, 4, false, false, false, 0, false},
      {"negative kept, hidden",
       {0, 0, 0, false, -5},
       false,
       false,
       4,
       false,
       false,
       false,
       -5,
       false},
  };
  for (const auto& c : cases) {
    const hand::TableStart out =
        hand::DecideTableStart(c.s, c.timeLimit, c.watch, c.multipleBefore);
    EXPECT_EQ(out.timeLimitEnded, c.timeLimit) << c.what;
    EXPECT_EQ(out.shuffle, c.shuffle) << c.what;
    EXPECT_EQ(out.pageOk, c.pageOk) << c.what;
    EXPECT_EQ(out.raiseNow, c.raiseNow) << c.what;
    EXPECT_EQ(out.multiple, c.multiple) << c.what;
    EXPECT_EQ(out.wealthShown, c.shown) << c.what;
  }
}

TEST(CoinShortage, LinesInBitOrderWithTheNamesAsTheyCame) {
  // Bits 4 (own) and 8 (seat 1): the own seat first.
  CoinShortage out = DecideCoinShortage({3, 12, 4, false, 0}, 4, Players());
  ASSERT_EQ(out.seats.size(), 2u);
  EXPECT_EQ(out.seats[0].line, "玩家我金币不够，退出游戏！");
  EXPECT_TRUE(out.seats[0].own);
  EXPECT_EQ(out.seats[1].line, "玩家东金币不够，退出游戏！");
  EXPECT_FALSE(out.seats[1].own);
  EXPECT_EQ(out.dialogText, "您的金币不够，请更换房间或充值后继续游戏！");
  out = DecideCoinShortage({3, 4, 8, false, 0}, 4, Players());
  EXPECT_EQ(out.dialogText, "您的金币不够，请领取低保或充值后继续游戏！");
  out = DecideCoinShortage({3, 1, 0, false, 0}, 4, Players());
  EXPECT_EQ(out.dialogText, "");
  EXPECT_FALSE(out.seats[0].own);
}

// The hand's engine leaves the hand to the session's end exactly when the dispatcher ends the
// session: both read the own seat out of the same record the same way, also before the own seat
// is known (0).
TEST(CoinShortage, TheEngineAndTheDispatcherAgreeOnTheOwnSeat) {
  for (const uint8_t own : {0, 1, 2, 4, 8}) {
    for (uint8_t seats = 0; seats < 16; ++seats) {
      const hand::SeatState s{3, seats, 0, false, 0};
      const CoinShortage out = DecideCoinShortage(s, own, Players());
      const bool ended = std::ranges::any_of(out.seats, [](const auto& seat) { return seat.own; });
      EXPECT_EQ(hand::OwnSeatOutOfCoins(s, own), ended)
          << "own " << int{own} << " out " << int{seats};
    }
  }
}

}  // namespace
}  // namespace dispatch
