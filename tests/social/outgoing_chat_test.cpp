// What the player sends: typed lines and phrases, public and private; the prefix of a portrait
// click; the emoticon picker's pages and the gold and interval tests of a click.
#include "social/outgoing_chat.h"

#include <gtest/gtest.h>

namespace social {
namespace {

constexpr const char* kMe = "玩家";

// The state a portrait click leaves behind: the prefix put into the box and the seat bit it is
// meant for. The two belong together, since the target counts only while the box still holds the
// prefix.
State WithPrefix(std::string prefix, int16_t target) {
  State s;
  s.chatReplyPrefix = std::move(prefix);
  s.chatReplyTarget = target;
  return s;
}

// The result pairs the text with the addressee's seat bit, 0 for everyone. A private text goes out
// bare, whereas a public one has the player's name put in front here.
TEST(TypedLine, Cases) {
  const std::string toPartner = PrivatePrefix("北");
  const std::string toNobody = PrivatePrefix("某");
  struct Case {
    const char* what;
    std::string box;
    State state;
    std::optional<OutgoingText> want;
  };
  // The prefix for 某 is 对某说 ：, as the line to everyone shows: 玩家, the prefix, then 你好. Deleting
  // just its first character leaves 北说 ：, which no longer matches, so that line goes out as public
  // with the remains in it. The target 0x104 keeps only its low byte, 4.
  const Case cases[] = {
      {"an empty box sends nothing", "", {}, std::nullopt},
      {"spaces alone send nothing", "   ", {}, std::nullopt},
      {"a public line names the player", "你好", {}, OutgoingText{"玩家说道： 你好", 0}},
      {"the prefix alone sends nothing", "  " + toPartner + " ", WithPrefix(toPartner, 4),
       std::nullopt},
      {"with the prefix in front: the text alone to the addressee", toPartner + "你好",
       WithPrefix(toPartner, 4), OutgoingText{"你好", 4}},
      {"a prefix in the middle keeps the text before and after it", "嗯，" + toPartner + "你好",
       WithPrefix(toPartner, 4), OutgoingText{"嗯，你好", 4}},
      {"only the first occurrence goes", toPartner + "x" + toPartner, WithPrefix(toPartner, 4),
       OutgoingText{"x" + toPartner, 4}},
      {"an addressee of 0 goes to everyone, naming the player and the prefix", toNobody + "你好",
       WithPrefix(toNobody, 0), OutgoingText{"玩家对某说 ：你好", 0}},
      {"a prefix removed by hand makes the line public", "北说 ：你好", WithPrefix(toPartner, 4),
       OutgoingText{"玩家说道： 北说 ：你好", 0}},
      {"the addressee is the low byte of the target", toPartner + "a", WithPrefix(toPartner, 0x104),
       OutgoingText{"a", 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedLine(c.box, c.state, kMe), c.want) << c.what;
}

// The box only decides who gets the phrase; its other text is not sent, so x and y around the
// prefix vanish. With abc in the box the stored target 2 is ignored, because the prefix is not
// there.
TEST(PhraseLine, PrivateOnlyWhileTheBoxHoldsThePrefix) {
  const std::string prefix = PrivatePrefix("东");
  EXPECT_EQ(PhraseLine("大家好！", "", {}, kMe), (OutgoingText{"玩家说道： 大家好！", 0}));
  EXPECT_EQ(PhraseLine("大家好！", "abc", WithPrefix(prefix, 2), kMe),
            (OutgoingText{"玩家说道： 大家好！", 0}));
  EXPECT_EQ(PhraseLine("大家好！", "x" + prefix + "y", WithPrefix(prefix, 2), kMe),
            (OutgoingText{"大家好！", 2}));
  EXPECT_EQ(PhraseLine("大家好！", prefix, WithPrefix(prefix, 0), kMe),
            (OutgoingText{"玩家对东说 ：大家好！", 0}));
}

TEST(PortraitClick, Cases) {
  const std::string toLeft = PrivatePrefix("东");
  const std::string toRight = PrivatePrefix("西");
  struct Case {
    const char* what;
    int seat;
    bool online;
    const char* nickname;
    std::string box;
    State state;
    std::optional<PortraitChange> want;
  };
  // A change holds the new prefix, the addressee's seat bit and the new box text. The old prefix
  // is taken out before the new one goes in front, so 嗯, the old prefix and 你好 become the new
  // prefix and 嗯你好; without that step the earlier prefix would be sent as part of the text.
  const Case cases[] = {
      {"the prefix goes in front of what was typed",
       1,
       true,
       "东",
       "你好",
       {},
       PortraitChange{toLeft, 2, toLeft + "你好"}},
      {"a second portrait replaces the first prefix wherever it stands", 3, true, "西",
       "嗯" + toLeft + "你好", WithPrefix(toLeft, 2),
       PortraitChange{toRight, 8, toRight + "嗯你好"}},
      {"the own portrait changes nothing", 0, true, "玩家", "", {}, std::nullopt},
      {"an empty seat changes nothing", 2, true, "", "", {}, std::nullopt},
      {"offline nothing changes", 1, false, "东", "", {}, std::nullopt},
  };
  // Turns the seat index into the bit the target holds: seat 3 gives 8.
  const uint8_t bits[] = {1, 2, 4, 8};
  for (const Case& c : cases) {
    EXPECT_EQ(PortraitClick(c.seat, c.online, c.nickname, bits[c.seat], c.box, c.state), c.want)
        << c.what;
  }
}

// Pages count from 1 and squares from 0, so the number is (page - 1) * 8 + square + 1: page 2,
// square 7 gives 16. The number is worked out for squares without a picture too, such as 22 on
// page 3.
TEST(EmoticonPicker, PagesOfEight) {
  EXPECT_EQ(PickerNumber(1, 0), 1);
  EXPECT_EQ(PickerNumber(2, 7), 16);
  EXPECT_EQ(PickerNumber(3, 5), 22);
  const PickerPage first = PickerPageView(1);
  EXPECT_EQ(first.pictures, (std::array<int, 8>{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007}));
  EXPECT_FALSE(first.prevEnabled);
  EXPECT_EQ(first.prevPicture, 1095);
  EXPECT_TRUE(first.nextEnabled);
  EXPECT_EQ(first.nextPicture, 1096);
  const PickerPage second = PickerPageView(2);
  EXPECT_EQ(second.pictures[0], 1008);
  EXPECT_EQ(second.pictures[7], 1015);
  EXPECT_EQ(std::make_pair(second.prevPicture, second.nextPicture), std::make_pair(1092, 1096));
  const PickerPage third = PickerPageView(3);
  // Emoticons 17 and 18 are the last, with pictures 1016 and 1017; a picture of 0 marks an empty
  // square.
  EXPECT_EQ(third.pictures, (std::array<int, 8>{1016, 1017, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(third.prevEnabled);
  EXPECT_FALSE(third.nextEnabled);
  EXPECT_EQ(third.nextPicture, 1099);
}

// DecideEmoticonClick both answers and notes the time in the state, so each case checks the two
// together. A refused click must leave the old time standing, or repeated clicking would keep
// pushing the end of the interval away.
TEST(EmoticonClick, GoldAndInterval) {
  struct Case {
    const char* what;
    double gold;
    std::optional<uint32_t> last;  // the last accepted click
    uint32_t now;
    int number;
    EmoticonClick want;
    uint32_t storedAfter;
  };
  // The interval is an unsigned difference, which stays right across the wrap: from 0xFFFFF000 to
  // 2000 is 4096 + 2000 = 6096 ms, too soon, and to 2904 exactly 7000, which passes. A signed
  // comparison would go wrong from 0x80000000 on. Gold is compared without rounding, so 999.5
  // falls short of 1000.
  const Case cases[] = {
      {"gold 1000 passes; the first click is never held back", 1000, std::nullopt, 5, 3,
       EmoticonClick::kSend, 5},
      {"gold 999.5 is refused and notes nothing", 999.5, std::nullopt, 5, 3, EmoticonClick::kNoGold,
       0},
      {"6999 ms after the last is too soon", 5000, 10000, 16999, 3, EmoticonClick::kTooSoon, 10000},
      {"7000 ms after the last goes", 5000, 10000, 17000, 3, EmoticonClick::kSend, 17000},
      {"the interval holds across the counter's wrap", 5000, 0xFFFFF000u, 2000, 3,
       EmoticonClick::kTooSoon, 0xFFFFF000u},
      {"and ends across it", 5000, 0xFFFFF000u, 2904, 3, EmoticonClick::kSend, 2904},
      {"a tick count that reads negative as signed is a time like any other", 5000, 0x80000000u,
       0x80000010u, 3, EmoticonClick::kTooSoon, 0x80000000u},
      {"an empty square sends nothing but starts the interval", 5000, std::nullopt, 100, 22,
       EmoticonClick::kEmpty, 100},
  };
  for (const Case& c : cases) {
    State s;
    // Whether there was an earlier click is a flag of its own, since 0 is a valid tick count.
    // Judged by the time alone, a first click at 5 would seem to come 5 ms after one at 0 and be
    // held back.
    if (c.last) {
      s.DBQ_click_time = *c.last;
      s.DBQ_clicked = true;
    }
    EXPECT_EQ(DecideEmoticonClick(c.gold, c.now, c.number, s), c.want) << c.what;
    EXPECT_EQ(s.DBQ_click_time, c.storedAfter) << c.what;
  }
}

}  // namespace
}  // namespace social
