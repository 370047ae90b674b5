// What a received chat record does at the table: one table of cases over a seated table, seen
// from seat bit 1; the partner is bit 4, the left-hand player bit 2, the right-hand one bit 8.
#include "social/incoming_chat.h"

#include <gtest/gtest.h>

#include <functional>

namespace social {
namespace {

// Array index is the table seat, with the player at 0; the bits 1, 2, 4, 8 are what a record
// carries for those seats. Everything is set so that a plain record has its full effect, and a
// case's setUp then takes one thing away.
struct Table {
  cards::State cards;
  dispatch::State players;
  std::vector<std::string> phrases;
  bool windowNormal = true, soundOn = true, soundSystemOn = true;

  // Accounts and nicknames differ on purpose: the name in a record is matched against the account
  // in custom, while log lines are built from the nickname in Detail. Seat 3 has an empty dialect,
  // and its expected voice names still begin with v27101302, as those of seat 0 do with dialect 1
  // and the same sex.
  Table() {
    const char* accounts[] = {"player1", "bot1", "bot2", "bot3"};
    const char* nicknames[] = {"玩家", "东", "北", "西"};
    const char* dialects[] = {"1", "2", "7", ""};
    const uint8_t bits[] = {1, 2, 4, 8}, sexes[] = {1, 0, 2, 1};
    for (int i = 0; i < 4; ++i) {
      cards.custom[i].name = accounts[i];
      cards.custom[i].seat = bits[i];
      players.Detail[i].username = nicknames[i];
      players.Detail[i].dialect = dialects[i];
      players.Detail[i].sex = sexes[i];
    }
    // Twelve phrases, so 12 is the last valid number and 13 the first past the list. Their texts
    // differ from most carried ones, which shows that the bubble takes the local phrase and the
    // log the received text.
    for (int n = 1; n <= 12; ++n) phrases.push_back("短语" + std::to_string(n));
  }
  ChatOutcome Decide(const ChatRecord& chat) const {
    // The three switches are adjacent bools, so swapping two of them would still compile; keep
    // them in this order.
    return DecideChatMsg(chat, {cards, players, phrases, windowNormal, soundOn, soundSystemOn});
  }
};

// Writes down only what is set, in a fixed order, so an unwanted effect shows up as extra text and
// a bare "seat 2" means that nothing happens beyond finding the seat. A blink state other than the
// two named adds nothing.
std::string Describe(const ChatOutcome& o) {
  std::string s = "seat " + std::to_string(o.seat);
  if (o.bubble) s += " bubble[" + *o.bubble + "]";
  if (o.voiceFile) s += " voice[" + *o.voiceFile + "]";
  if (o.focusChat) s += " focus";
  if (o.placeEmoticons) s += " place";
  if (o.emoticonPicture) s += " picture " + std::to_string(*o.emoticonPicture);
  if (o.sysMsg) s += " sys[" + *o.sysMsg + "]";
  if (o.logLine) s += " log[" + *o.logLine + "]";
  if (o.blink == Blink::kStart) s += " blink";
  if (o.blink == Blink::kProlong) s += " blink-count";
  if (o.dialectCode) s += " dialect " + *o.dialectCode;
  return s;
}

// The name stays empty, as typed lines carry none, so the seat can come only from the seat bit.
// The target is a seat bit too, and 0 means everyone.
ChatRecord Line(uint8_t seatBit, std::string text, uint8_t target = 0) {
  return {seatBit, kChatLine, target, 0, std::move(text), "", 0, 0};
}
ChatRecord Phrase(uint8_t seatBit, uint8_t n, std::string text, std::string name) {
  return {seatBit, kChatPhrase, 0, n, std::move(text), std::move(name), 0, 0};
}
ChatRecord Emoticon(uint8_t seatBit, uint8_t n, std::string name) {
  return {seatBit, kChatEmoticon, 0, n, "", std::move(name), 0, 0};
}

// Each case compares the whole outcome as one string, so it also states what must not happen: the
// player's own records, for example, never blink.
TEST(ChatMsg, Cases) {
  struct Case {
    const char* what;
    ChatRecord chat;
    std::string want;
    std::function<void(Table&)> setUp = nullptr;
  };
  // Voice names end differently by sender: another seat's phrase number is padded to two digits
  // after 02 (3 gives 0203, 12 gives 0212), the player's own is put unpadded after 020 (1 gives
  // 0201, 12 gives 02012). Emoticon n from 1 to 18 shows picture 999 + n, so 18 gives 1017. A
  // matching name overrides the seat bit, except that the player's own name coming from another
  // seat leaves the bit's seat in force; otherwise that record would take the focus or show the
  // cost line.
  const Case cases[] = {
      {"a public line from the partner is logged as received and blinks", Line(4, "北说道： 你好"),
       "seat 2 log[北说道： 你好] blink"},
      {"the own line comes back with the nickname as 你, also inside the text",
       Line(1, "玩家说道： 玩家来了"), "seat 0 log[你说道： 你来了]"},
      {"a private line from the left to the player", Line(2, "hi", 1),
       "seat 1 log[东对你说道： hi] blink"},
      {"a private line from the player to the partner", Line(1, "hi", 4),
       "seat 0 log[你对北说道： hi]"},
      {"phrase 3 from the left: the local phrase, its voice, the text carried",
       Phrase(2, 3, "东说道： 别的话", "bot1"),
       "seat 1 bubble[短语3] voice[v2720020203.wav] log[东说道： 别的话] blink"},
      {"phrase 12 from another seat ends in 0212", Phrase(8, 12, "西说道： 短语12", "bot3"),
       "seat 3 bubble[短语12] voice[v2710130212.wav] log[西说道： 短语12] blink"},
      {"the own phrase 12 ends in 02012 and takes the focus",
       Phrase(1, 12, "玩家说道： 短语12", "player1"),
       "seat 0 bubble[短语12] voice[v27101302012.wav] focus log[你说道： 短语12]"},
      {"a phrase while the window is minimised: only the line",
       Phrase(2, 3, "东说道： 短语3", "bot1"), "seat 1 log[东说道： 短语3] blink",
       [](Table& t) { t.windowNormal = false; }},
      {"a phrase number past the list: only the line", Phrase(2, 13, "东说道： 什么", "bot1"),
       "seat 1 log[东说道： 什么] blink"},
      {"phrase number 0: only the line", Phrase(2, 0, "东说道： 什么", "bot1"),
       "seat 1 log[东说道： 什么] blink"},
      {"effects off: the bubble without the voice", Phrase(4, 1, "北说道： 短语1", "bot2"),
       "seat 2 bubble[短语1] log[北说道： 短语1] blink", [](Table& t) { t.soundOn = false; }},
      {"another seat's voice also needs the sound system", Phrase(4, 1, "x", "bot2"),
       "seat 2 bubble[短语1] log[x] blink", [](Table& t) { t.soundSystemOn = false; }},
      {"the own voice needs only the effects", Phrase(1, 1, "x", "player1"),
       "seat 0 bubble[短语1] voice[v2710130201.wav] focus log[x]",
       [](Table& t) { t.soundSystemOn = false; }},
      {"kind 2 is a plain line",
       {4, kChatPhraseAlt, 0, 3, "北说道： 嗯", "bot2", 0, 0},
       "seat 2 log[北说道： 嗯] blink"},
      {"an emoticon at the right-hand seat, no line", Emoticon(8, 18, "bot3"),
       "seat 3 place picture 1017 blink-count"},
      {"emoticon 0 only places the controls", Emoticon(8, 0, "bot3"), "seat 3 place"},
      {"emoticon 19 only places the controls", Emoticon(8, 19, "bot3"), "seat 3 place"},
      {"the own emoticon comes back as the cost line", Emoticon(1, 5, "player1"),
       "seat 0 sys[您使用动态表情，消耗50金币!]"},
      {"the name another seat wrote wins over byte 6", Emoticon(1, 2, "bot2"),
       "seat 2 place picture 1001 blink-count"},
      {"the own name from another seat is that seat's emoticon, no cost line",
       Emoticon(8, 2, "player1"), "seat 3 place picture 1001 blink-count"},
      {"the own name from another seat is that seat's phrase: no focus, that seat's voice",
       Phrase(8, 1, "玩家说道： 短语1", "player1"),
       "seat 3 bubble[短语1] voice[v2710130201.wav] log[玩家说道： 短语1] blink"},
      {"a name that matches no seat leaves byte 6", Phrase(4, 1, "x", "nobody"),
       "seat 2 bubble[短语1] voice[v2730220201.wav] log[x] blink"},
      {"before the own seat is known a phrase is only logged",
       Phrase(2, 3, "东说道： 短语3", "bot1"), "seat 1 log[东说道： 短语3] blink",
       [](Table& t) { t.cards.custom[0].seat = 0; }},
      {"before the own seat is known an emoticon shows nothing", Emoticon(4, 3, "bot2"), "seat 2",
       [](Table& t) { t.cards.custom[0].seat = 0; }},
      {"a phrase from a seat nobody sits at is only logged", Phrase(8, 3, "x", ""),
       "seat 3 log[x] blink", [](Table& t) { t.cards.custom[3] = {}; }},
      {"an emoticon from a seat nobody sits at shows nothing", Emoticon(8, 3, ""), "seat 3",
       [](Table& t) { t.cards.custom[3] = {}; }},
      {"an empty own nickname is not replaced", Line(2, "hi", 1), "seat 1 log[东对说道： hi] blink",
       [](Table& t) { t.players.Detail[0].username.clear(); }},
      {"the line passes the word filter", Line(4, "北说道： 王八羔子走开"),
       "seat 2 log[北说道： 走开] blink"},
      {"a dialect choice of 7",
       {4, 0, 0, 0, "", "", kDialectChoiceMarker, 7},
       "seat 2 dialect 0007"},
      {"a dialect choice of 0",
       {2, 0, 0, 0, "", "", kDialectChoiceMarker, 0},
       "seat 1 dialect 0010"},
      {"a dialect choice of 1234 changes nothing",
       {2, 0, 0, 0, "", "", kDialectChoiceMarker, 1234},
       "seat 1"},
  };
  for (const Case& c : cases) {
    // A fresh table for each case, because setUp changes it in place and a switch turned off must
    // not carry over to the next case.
    Table table;
    // Most cases have no setUp, and calling an empty std::function throws std::bad_function_call.
    if (c.setUp) c.setUp(table);
    EXPECT_EQ(Describe(table.Decide(c.chat)), c.want) << c.what;
  }
}

// The choice is padded with zeros to four characters: 99 gives 0099. 0 is the exception and gives
// the same code as 10, so 0000 is never produced here.
TEST(DialectCodeText, FourCharacters) {
  const std::pair<int32_t, const char*> cases[] = {{0, "0010"},  {7, "0007"},   {10, "0010"},
                                                   {99, "0099"}, {100, "0100"}, {999, "0999"}};
  for (const auto& [choice, code] : cases) EXPECT_EQ(DialectCodeText(choice), code) << choice;
  // Values from 1000 up and negative ones give no code at all rather than a cut one. In the table
  // above, the choice of 1234 therefore leaves the outcome without a dialect.
  for (int32_t unchanged : {1000, 1234, -1}) EXPECT_EQ(DialectCodeText(unchanged), std::nullopt);
}

}  // namespace
}  // namespace social
