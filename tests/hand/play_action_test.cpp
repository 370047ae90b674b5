// The play action's records, byte for byte, and what it leaves on the table.
#include <gtest/gtest.h>

#include "table/controls.h"
#include "tests/hand/hand_fixture.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace hand_test {
namespace {

// 27 cards; the notation gives them ids 1, 2, ... in this order.
constexpr std::string_view kLevel5Hand =
    "W W Jd Qd Kd SJ SJ BJ BJ Ah 3c 3d 4c 4d 6c 6d 7c 7d 8c 8d 9c 9d Tc Ts Js Qs Ks";

// The whole record: the first 56 bytes as hex, then zeros up to the session tag 5A A5.
session::Record Golden(std::string_view hex) {
  // The braces zero the whole record, so bytes that the hex does not reach compare as zero.
  session::Record r{};
  size_t at = 0;
  // A byte takes two digits and a space, hence the step of 3. The test on i + 1 lets the last pair
  // in without a space after it: "00 07" has size 5, so i = 0 and 3 are read and 6 ends the loop.
  for (size_t i = 0; i + 1 < hex.size(); i += 3)
    r[at++] = static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  r[260] = 0x5A;
  r[261] = 0xA5;
  return r;
}

// Every test starts with the level 5 hand dealt, the own turn running and nothing raised. Tests
// that need another state change it before they call the play action.
class PlayAction : public HandTable {
 protected:
  PlayAction() {
    // These two settings come back in the golden records: the tag at bytes 260 and 261, optcheck
    // as the 33 at byte 7.
    client.dispatch.SessionTag = {0x5A, 0xA5};
    client.dispatch.optcheck = 0x33;
    Deal(kLevel5Hand, 5);
    client.hand.InGame = true;
    GiveTurn();
  }
  // Sending a play clears these three flags, so a test that plays more than once has to call this
  // before each further play.
  void GiveTurn() {
    client.hand.myTurn = client.hand.ownTurn = true;
    client.hand.turnCountdownOn = true;
  }
};

struct GoldenCase {
  const char* name;
  const char* raised;
  bool rightClick;
  int16_t tableType;  // the play to beat: 0 a lead
  const char* hex;    // empty: nothing is sent
};

// The ids in the hex follow from the order of kLevel5Hand: the ace of hearts is the tenth card, so
// byte 20 is 0a, and the two wild cards are 01 and 02. A row with another hand order would need
// other ids.
TEST_F(PlayAction, RecordsGoOutByteForByte) {
  const GoldenCase cases[] = {
      {"single", "Ah", false, 0, "00 00 00 07 00 00 04 33 00 00 00 00 00 00 00 02 00 01 01 00 0a"},
      {"straight flush with both wild cards", "Jd Qd Kd W W", false, 0,
       "00 00 00 07 00 00 04 33 00 00 00 00 00 00 00 02 02 05 0a 00 01 03 04 05 02 00 00 00 00 00 "
       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 0a 00 01 01 0e 00 02"},
      {"four jokers", "SJ SJ BJ BJ", false, 0,
       "00 00 00 07 00 00 04 33 00 00 00 00 00 00 00 02 00 04 10 00 06 07 08 09"},
      {"pass on a right click with nothing raised", "", true, 1,
       "00 00 00 07 00 00 04 33 00 00 00 00 00 00 00 01"},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.name);
    GiveTurn();
    // A type of 0 makes the row a lead. The count and card below are set for all rows alike, but
    // the pass is the one row with a play to answer.
    client.hand.lastPlayType = c.tableType;
    client.hand.lastPlayCount = 1;
    client.hand.lastPlayCards[0] = 3 * 256 + 1;  // a 3 of diamonds to beat
    Raise(c.raised, 5);
    game().PlaySelectedCards(client.mainForm->RaisedOwnCards(), c.rightClick);
    const auto queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0], Golden(c.hex));
    EXPECT_FALSE(client.hand.myTurn);  // whatever was queued ends the turn
    EXPECT_FALSE(client.hand.ownTurn);
    EXPECT_FALSE(client.hand.turnCountdownOn);
    // The played cards stay raised until the server's record takes them off the hand.
    for (int i = 0; i < own().sum; ++i) {
      // Whether a card is raised is judged by its Top, so putting it back on cardTop lowers it.
      // Otherwise it would be counted with the cards of the next row.
      if (IsRaised(i)) ui().cardImage0[own().cards[i].ind].SetTop(client.table.cardTop);
    }
  }
}

TEST_F(PlayAction, FourJokersMarkThePlay) {
  Raise("SJ SJ BJ BJ", 5);
  game().PlaySelectedCards(client.mainForm->RaisedOwnCards(), false);
  EXPECT_TRUE(client.hand.fourJokersPlayed);
}

// A refused play must leave the player where they were: nothing queued, the turn still theirs, and
// the cards still enabled so that another choice can be made.
TEST_F(PlayAction, NothingGoesOutForWhatCannotBePlayed) {
  struct Case {
    const char* name;
    const char* raised;
    bool rightClick;
    int16_t tableType;
    bool staysRaised;
  };
  const Case cases[] = {
      {"eleven raised cards", "3c 3d 4c 4d 6c 6d 7c 7d 8c 8d 9c", false, 0, true},
      {"no set", "3c 4d", false, 0, true},
      {"a single that does not beat an ace", "3c", false, 1, true},
      {"a right click with nothing raised on a lead", "", true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.hand.lastPlayType = c.tableType;
    client.hand.lastPlayCount = 1;
    // A card to beat is rank * 256 + suit, so this is 14 * 256 + 8 = 3592; the 3 of diamonds in
    // the golden test is 3 * 256 + 1 = 769.
    client.hand.lastPlayCards[0] = 14 * 256 + 8;  // the ace of spades
    Raise(c.raised, 5);
    game().PlaySelectedCards(client.mainForm->RaisedOwnCards(), c.rightClick);
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(client.hand.myTurn);
    EXPECT_TRUE(client.hand.ownTurn);
    int raised = 0;
    for (int i = 0; i < own().sum; ++i) raised += IsRaised(i);
    // The last row expects none raised simply because it raised none; the other three must keep
    // their selection.
    EXPECT_EQ(raised > 0, c.staysRaised);
    for (int i = 0; i < own().sum; ++i) {
      EXPECT_TRUE(ui().cardImage0[own().cards[i].ind].Enabled());
      ui().cardImage0[own().cards[i].ind].SetTop(client.table.cardTop);
    }
  }
}

// The turn clock may be another seat's when the play action runs outside the own turn.
TEST_F(PlayAction, OnlyAPlayThatGoesOutSetsTheNextClock) {
  // 200 does not fit a signed byte. Taken as one it would become -56, and the check on turnSecs
  // below would fail.
  table::Writable(*client.mainForm).turnSeconds = 200;  // a login reply may give any byte
  for (const bool myTurn : {true, false}) {
    SCOPED_TRACE(myTurn ? "the own turn" : "outside it");
    client.hand.myTurn = myTurn;
    client.hand.turnSecs = 12;
    Raise("Ah", 5);
    game().PlaySelectedCards(client.mainForm->RaisedOwnCards(), false);
    // Queued() takes the records out as it returns them: the second pass expects 0 although the
    // first one sent a play.
    EXPECT_EQ(Queued().size(), myTurn ? 1u : 0u);
    EXPECT_EQ(client.hand.turnSecs, myTurn ? 200 : 12);
    ui().cardImage0[own().cards[SlotOf("Ah", 5)].ind].SetTop(client.table.cardTop);
  }
}

// The right click is an argument of a single call. Were it remembered from the first play, the
// empty press that follows would go out as a pass.
TEST_F(PlayAction, AnEarlierRightClickPlayDoesNotTurnAnEmptyPressIntoAPass) {
  Raise("Ah", 5);
  game().PlaySelectedCards(client.mainForm->RaisedOwnCards(), true);
  ASSERT_EQ(Queued().size(), 1u);
  ui().cardImage0[own().cards[SlotOf("Ah")].ind].SetTop(client.table.cardTop);
  GiveTurn();
  // There has to be a play to beat here, since on a lead an empty press sends nothing even with a
  // right click and the test would show nothing.
  client.hand.lastPlayType = 1;
  game().PlaySelectedCards(client.mainForm->RaisedOwnCards(),
                           false);  // the play button with nothing raised
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(client.hand.myTurn);
}

TEST_F(PlayAction, ALeadMovesThePlayAndHintButtonsLeft) {
  // The positions are read before the play because the shifts are relative, measured in widths of
  // the pass button. If that button were 80 wide, play would move 40 to the left and hint 64.
  const double play = ui().Operation[0].Left(), hint = ui().Operation[1].Left();
  const double pass = ui().Operation[2].Width();
  Raise("Ah", 5);
  game().PlaySelectedCards(client.mainForm->RaisedOwnCards(), false);
  EXPECT_DOUBLE_EQ(ui().Operation[0].Left(), play - 0.5 * pass);
  EXPECT_DOUBLE_EQ(ui().Operation[1].Left(), hint - 0.8 * pass);
  EXPECT_FALSE(ui().Operation[0].Visible());
}

// Nothing is raised, so no play goes out. After such a refusal the cards are normally enabled, and
// auto play is what keeps them disabled.
TEST_F(PlayAction, WithAutoPlayTheCardsStayDisabled) {
  table::Writable(*client.mainForm).autoPlayOn = true;
  game().PlaySelectedCards(client.mainForm->RaisedOwnCards(), false);
  for (int i = 0; i < own().sum; ++i) EXPECT_FALSE(ui().cardImage0[own().cards[i].ind].Enabled());
}

// A closed socket must stop the action before it ends the turn or touches the selection, or the
// player would lose a turn that the server never heard of.
TEST_F(PlayAction, WithoutAConnectionNothingHappens) {
  socket.state = platform::Socket::kClosed;
  Raise("Ah", 5);
  game().PlaySelectedCards(client.mainForm->RaisedOwnCards(), false);
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(client.hand.ownTurn);
  EXPECT_TRUE(IsRaised(SlotOf("Ah", 5)));
}

TEST_F(PlayAction, ThePlayButtonShowsWhetherTheRaisedCardsCanGo) {
  // QImage equality also compares the pixel format, so both the button's picture and the
  // catalogue's are brought to ARGB32 first.
  auto picture = [&](int entry) {
    return uikit::GetGifResPicture(uikit::PicNumber(form().PicIds().PlayButtonPicId[entry]),
                                   uikit::kPictureResourceType)
        .convertToFormat(QImage::Format_ARGB32);
  };
  client.hand.lastPlayType = 1;
  client.hand.lastPlayCount = 1;
  client.hand.lastPlayCards[0] = 9 * 256 + 1;  // a 9 to beat
  Raise("Ah", 5);
  game().UpdatePlayButton();
  // Entry 1 is the picture for cards that can go, here an ace over a 9. Entry 0, checked below, is
  // the one for cards that cannot, a 3 under the same 9.
  EXPECT_EQ(ui().Operation[0].GetPicture().convertToFormat(QImage::Format_ARGB32), picture(1));
  ui().cardImage0[own().cards[SlotOf("Ah", 5)].ind].SetTop(client.table.cardTop);
  Raise("3c", 5);  // the ace put down, the three raised
  game().UpdatePlayButton();
  EXPECT_EQ(ui().Operation[0].GetPicture().convertToFormat(QImage::Format_ARGB32), picture(0));
}

}  // namespace
}  // namespace hand_test
