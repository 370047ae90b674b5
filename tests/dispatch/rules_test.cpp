// The decisions of the login, relogin and seat records, as tables of cases.
#include <gtest/gtest.h>

#include "dispatch/login_rules.h"
#include "dispatch/seat_rules.h"
#include "hand/hand_rules.h"

namespace dispatch {
namespace {

// The second field of the reply decides: 1 accepts, 2 gives the start-failure text, and the other
// values tried, 0 and 3, give the refusal text. A refusal also drops the turn time, so 15 becomes
// 0. The suffix .gamead is added to a page address only when there is one; an empty address stays
// empty.
TEST(LoginReply, Outcomes) {
  struct Case {
    const char* name;
    LoginReply reply;
    // Automatic play replaces the turn time of an accepted reply: 15 becomes 2.
    bool autoTurn;
    LoginOutcome out;
  } cases[] = {
      {"accepted", {15, 1, "http://ad/p"}, false, {true, 15, "", "http://ad/p.gamead"}},
      {"accepted, automatic play", {15, 1, ""}, true, {true, 2, "", ""}},
      {"accepted, turn time 0", {0, 1, ""}, false, {true, 0, "", ""}},
      {"the game failed to start", {15, 2, ""}, false, {false, 0, kStartFailedText, ""}},
      {"refused with 0", {15, 0, ""}, false, {false, 0, kRefusedText, ""}},
      {"refused with 3", {15, 3, ""}, false, {false, 0, kRefusedText, ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(DecideLoginReply(c.reply, c.autoTurn), c.out) << c.name;
}

// Result 1 sets the first flag alone, even with PropState 2 and the window open. For 0 and 2 the
// other two flags are independent: the second is set when PropState is above 0, the third when the
// window is not minimised.
TEST(ReloginResult, Outcomes) {
  struct Case {
    uint8_t result;
    int16_t PropState;
    bool minimised;
    ReloginOutcome out;
  } cases[] = {
      {1, 2, false, {true, false, false}}, {0, 0, false, {false, false, true}},
      {2, 1, false, {false, true, true}},  {0, -1, true, {false, false, false}},
      {0, 2, true, {false, true, false}},
  };
  for (const auto& c : cases) {
    // A uint8_t would be streamed as a character, so it is widened to int to be readable in a
    // failure message.
    EXPECT_EQ(DecideReloginResult(c.result, c.PropState, c.minimised), c.out)
        << int{c.result} << " " << c.PropState << " " << c.minimised;
  }
}

// The described seat is counted in bit positions from the own seat, wrapping after four. From own
// bit 4, bit 8 is seat 1, bit 1 is seat 2 and bit 2 is seat 3. With 0x14 and 0x28 the low four
// bits leave 4 and 8, hence seat 1. While the own seat is 0 (unknown), both bytes must hold
// exactly one seat bit, or nothing is learned.
TEST(PlayerInfoSeat, LearnsTheOwnSeatFromASingleSeatBitOnly) {
  struct Case {
    uint8_t own, byte6, byte226;
    std::optional<InfoSeat> seat;
  } cases[] = {
      {0, 4, 4, InfoSeat{4, 0}}, {4, 4, 8, InfoSeat{4, 1}},       {4, 4, 1, InfoSeat{4, 2}},
      {4, 4, 2, InfoSeat{4, 3}}, {0, 0x14, 0x28, InfoSeat{4, 1}},  // the low four bits name the
                                                                   // seats
      {0, 3, 4, std::nullopt},   {0, 5, 4, std::nullopt},         {0, 15, 4, std::nullopt},
      {0, 0, 4, std::nullopt},   {0, 4, 0, std::nullopt},         {0, 4, 12, std::nullopt},
      {4, 3, 4, InfoSeat{4, 0}},  // once known, byte 6 is not read
      {4, 4, 3, InfoSeat{4, 3}},  // nor is byte 226 checked: 3 counts as 2
  };
  for (const auto& c : cases) {
    PlayerInfo info;
    info.receiverSeat = c.byte6;
    info.describedSeat = c.byte226;
    EXPECT_EQ(SeatOfPlayerInfo(info, c.own), c.seat)
        << int{c.own} << " " << int{c.byte6} << " " << int{c.byte226};
  }
}

// Codes m1 to m10 give 0 to 9 and w1 to w10 give 10 to 19; w05 is 10 + 5 - 1 = 14. A missing,
// unreadable or out-of-range number falls back to the first of its group. The letter is
// case-sensitive: W3 counts from 0 like x3 and gives 2, not 12.
TEST(PlayerCard, AvatarIndex) {
  struct Case {
    const char* code;
    int index;
  } cases[] = {
      {"m1", 0}, {"m10", 9},   {"w1", 10},  {"w10", 19}, {"m11", 0}, {"w11", 10},
      {"m0", 0}, {"w0", 10},   {"mX", 0},   {"wX", 10},  {"m", 0},   {"w", 10},
      {"", 0},   {"w100", 10}, {"w05", 14}, {"m99", 0},  {"x3", 2},  {"W3", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(AvatarIndex(c.code), c.index) << c.code;
}

// Each tier includes its lower bound. Colours keep red in the lowest byte, so 235, 36, 36 becomes
// 0x2424EB.
TEST(PlayerCard, GoldTierAndNameColour) {
  EXPECT_EQ(GoldTier(0), 0);
  EXPECT_EQ(GoldTier(19999), 0);
  EXPECT_EQ(GoldTier(20000), 1);
  EXPECT_EQ(GoldTier(59999), 1);
  EXPECT_EQ(GoldTier(60000), 2);
  EXPECT_EQ(NameColour(0), 0xFFFF80u);  // 128, 255, 255
  EXPECT_EQ(NameColour(4), 0x2424EBu);  // 235, 36, 36
  EXPECT_EQ(NameColour(6), 0x0084FFu);  // 255, 132, 0
  EXPECT_EQ(NameColour(7), std::nullopt);
  EXPECT_EQ(NameColour(-1), std::nullopt);
}

// The record is for seat 2. A positive multiple is stored there first, then the least positive of
// all four seats is shown: {0, 2, 0, 5} with 3 becomes {0, 2, 3, 5} and shows 2.
TEST(PlayerInfoWealth, TheMultipleAndItsLabel) {
  struct Case {
    const char* name;
    uint8_t byte6;
    int32_t multiple;
    std::array<int32_t, 4> before;
    std::optional<WealthDisplay> display;
    std::array<int32_t, 4> after;
    int32_t isWealthMutiple;
  } cases[] = {
      {"1 in every seat", 4, 1, {1, 1, 0, 1}, WealthDisplay{"1", false}, {1, 1, 1, 1}, 1},
      {"the least positive shows", 4, 3, {0, 2, 0, 5}, WealthDisplay{"2", true}, {0, 2, 3, 5}, 3},
      {"0 hides, seats untouched", 4, 0, {0, 2, 0, 5}, WealthDisplay{}, {0, 2, 0, 5}, 0},
      {"byte 6 above 16 changes nothing", 17, 3, {0, 2, 0, 5}, std::nullopt, {0, 2, 0, 5}, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerInfo info;
    info.receiverSeat = c.byte6;
    info.wealthMultiple = c.multiple;
    cards::State cards;
    cards.seatWealth = c.before;
    // Starts at 9, a value no record here carries, so the case that must change nothing can be
    // told from one that writes 0.
    int32_t isWealthMutiple = 9;
    EXPECT_EQ(TakeWealthMultiple(info, 2, isWealthMutiple, cards), c.display);
    EXPECT_EQ(cards.seatWealth, c.after);
    EXPECT_EQ(isWealthMutiple, c.isWealthMutiple);
  }
}

TEST(PlayerLeftRule, SeatsEndingAndCountdown) {
  cards::State cards;
  // Two seats share a name on purpose: a record naming east must mark seats 1 and 3.
  const char* names[] = {"me", "east", "north", "east"};
  for (int i = 0; i < 4; ++i) cards.custom[i].name = names[i];
  struct Case {
    const char* name;
    PlayerLeft left;
    // With a time limit the countdown is 12 s, or 10 s when the record's second flag is set.
    // Hidden cuts it to 1, and watch mode to 0.
    bool timeLimit, watch, hidden;
    LeftOutcome out;
  } cases[] = {
      {"a seat, 12 s",
       {false, false, "north"},
       true,
       false,
       false,
       {false, {0, 0, 1, 0}, true, 12}},
      {"two seats of one name, 10 s",
       {false, true, "east"},
       true,
       false,
       false,
       {false, {0, 1, 0, 1}, true, 10}},
      {"hidden for automatic play",
       {false, false, "north"},
       true,
       false,
       true,
       {false, {0, 0, 1, 0}, true, 1}},
      {"no time limit: no countdown",
       {false, true, "north"},
       false,
       false,
       false,
       {false, {0, 0, 1, 0}, false, 0}},
      {"watch mode: no countdown",
       {false, true, "north"},
       true,
       true,
       false,
       {false, {0, 0, 1, 0}, true, 0}},
      {"the own account", {false, false, "me"}, true, false, false, {true, {}, true, 12}},
      {"nobody", {false, false, ""}, true, false, false, {false, {}, true, 12}},
      {"a name at no seat", {false, false, "west"}, false, false, false, {false, {}, false, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecidePlayerLeft(c.left, cards, c.timeLimit, c.watch, c.hidden), c.out) << c.name;
  }
  // After a reset every seat is empty: an empty name still names nobody.
  EXPECT_EQ(DecidePlayerLeft({}, cards::State{}, false, false, false), LeftOutcome{});
}

TEST(PlayerReadyRule, SeatsOfThatAccount) {
  cards::State cards;
  const char* names[] = {"me", "east", "east", ""};
  for (int i = 0; i < 4; ++i) cards.custom[i].name = names[i];
  using Marks = std::array<bool, 4>;
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(hand::ReadySeats({true, "east"}, cards), (Marks{false, true, true, false}));
  EXPECT_EQ(hand::ReadySeats({false, "east"}, cards), Marks{});
  EXPECT_EQ(hand::ReadySeats({true, ""}, cards), Marks{});  // nobody sits at seat 3
}

}  // namespace
}  // namespace dispatch
