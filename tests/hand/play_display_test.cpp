// Showing a play of any seat: voice, animation, the cards on the table, the play to beat, the
// counts and the few-cards warning.
#include <gtest/gtest.h>

#include <functional>

#include "cards/seat_hands.h"
#include "tests/hand/hand_fixture.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace hand_test {
namespace {

// A play of a seat bit with the cards of the notation, as its record carries it.
struct Play {
  Play(uint8_t seatBit, std::string_view notation, int type, uint8_t status = 0)
      : cards(cards::Cards(notation)), seatBit(seatBit), type(type), status(status) {}
  // The count travels apart from the cards, so a test can make the two disagree, as a damaged
  // record would.
  hand::ShownPlay Shown() const {
    return {seatBit, status, count < 0 ? static_cast<int>(cards.size()) : count, type, cards};
  }
  std::vector<cards::CardCode> cards;
  uint8_t seatBit;
  int type;
  uint8_t status;
  int count = -1;  // the count the record gives; the cards' number when not set
};

// The fixture deals 27 cards to a hand in progress. Show runs a play through DaPai, and the tests
// then read the result from the hand state, the controls and the sound log.
class PlayDisplay : public HandTable {
 protected:
  PlayDisplay() {
    Deal(kHand);
    client.hand.InGame = true;
    // The result is dropped on purpose: the call empties the log, so sounds made while dealing are
    // not counted in a test.
    Sounds();
  }
  int WarningSounds(const std::vector<std::string>& sounds) {
    return static_cast<int>(
        std::count(sounds.begin(), sounds.end(),
                   std::string("PlaySoundFile ") + kGameFolder + "baojing.wav once"));
  }
  // The own play of these cards, with the ids the own hand holds them by.
  Play OwnPlay(std::string_view notation, int type, uint8_t status = 0) {
    Play play(kOwnSeat, notation, type, status);
    // A card of the own hand is found by the id inside its code. The notation gives ids of its
    // own, so each code is replaced with the one that the hand holds for the card of that name.
    for (cards::CardCode& c : play.cards) c = own().cards[SlotOf(cards::CardName(c))].Value;
    return play;
  }
  void Show(const Play& play) { CardsOnTableOf(client).DaPai(play.Shown()); }
  // This goes through all the elements of the seat, not just those up to sum, so a card left
  // visible by mistake is counted too.
  int VisibleCards(int seat) {
    int n = 0;
    for (int i = 0; i < cards::kElementCount; ++i) n += (*form().SeatCards(seat))[i].Visible();
    return n;
  }
};

// A play names its seat by a bit, while the client state is indexed by relative seat. On this
// table bit 4 is the own seat 0, 8 is seat 1, 1 is seat 2 and 2 is seat 3, and a row must give
// both in agreement.
struct DisplayCase {
  const char* name;
  std::function<void(PlayDisplay&)> before;
  uint8_t seatBit;
  const char* cards;
  uint8_t type, status;
  const char* voice;  // file in the game folder; empty for none
  int animation;      // GIF number on bombPlayer; 0 none
  int seat;           // relative seat of the play
  int16_t sumAfter;
  int16_t lastPlayTypeAfter;
  int warnings;  // few-cards warning sounds
};

// Sums start from the 27 cards dealt unless a row's before step sets another: a triple leaves 24,
// and a 9 played from 11 cards leaves 10, which is where the warning sounds.
TEST_F(PlayDisplay, EachSeatsPlay) {
  const DisplayCase cases[] = {
      {"a triple of seat 1", {}, 8, "9c 9d 9s", 3, 0, "v27100206.wav", 0, 1, 24, 3, 0},
      {"a pair has no voice", {}, 1, "9c 9d", 2, 0, "", 0, 2, 25, 2, 0},
      {"a straight of seat 3", {}, 2, "3c 4d 5c 6c 7d", 7, 0, "v27100203.wav", 0, 3, 22, 7, 0},
      {"two triples show their animation",
       {},
       2,
       "3c 3d 3s 4c 4d 4s",
       5,
       0,
       "v27100203.wav",
       810,
       3,
       21,
       5,
       0},
      {"a bomb of four", {}, 8, "9c 9d 9s 9h", 8, 0, "v27100201.wav", 812, 1, 23, 8, 0},
      {"down to ten: the warning once", [](PlayDisplay& t) { t.client.cards.custom[1].sum = 11; },
       8, "9c", 1, 0, "", 0, 1, 10, 1, 1},
      {"below ten with the lamp on: no second warning",
       [](PlayDisplay& t) {
         t.client.cards.custom[1].sum = 10;
         t.client.hand.fewCardsWarning[1] = true;  // its lamp came on in this hand
       },
       8, "9c", 1, 0, "", 0, 1, 9, 1, 0},
      {"the partner's warning is due once a hand",
       [](PlayDisplay& t) {
         // With fewCardsWarned false the partner goes from 8 cards to 7 without a warning sound.
         t.client.cards.custom[2].sum = 8;
         t.client.hand.fewCardsWarned = false;
       },
       1, "9c", 1, 0, "", 0, 2, 7, 1, 0},
      {"a play that closes the trick leaves a free lead",
       {},
       8,
       "BJ BJ SJ SJ",
       16,
       1,
       "v27100208.wav",
       813,
       1,
       23,
       0,
       0},
      {"the own play that closes the trick", {}, 4, "Ah", 1, 1, "", 0, 0, 26, 0, 0},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(kHand);
    // This is set ahead of the before step so that a row can override it.
    client.hand.fewCardsWarned = true;
    if (c.before) c.before(*this);
    Sounds();
    // The player is hidden and emptied for each row; otherwise the animation of an earlier row
    // would still be visible in a row that expects none.
    ui().bombPlayer.SetVisible(false);
    ui().bombPlayer.ClearAnimatedGIF();
    Show(c.seat == 0 ? OwnPlay(c.cards, c.type, c.status)
                     : Play(c.seatBit, c.cards, c.type, c.status));
    const auto sounds = Sounds();
    const std::string voice = std::string("PlaySoundFile ") + kGameFolder + c.voice + " once";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), voice), *c.voice ? 1 : 0);
    EXPECT_EQ(WarningSounds(sounds), c.warnings);
    EXPECT_EQ(ui().bombPlayer.Visible(), c.animation != 0);
    if (c.animation) {
      // The animation is recognised by its number of frames, compared with the catalogue entry of
      // the expected GIF.
      EXPECT_EQ(ui().bombPlayer.FrameCount(), uikit::FindPicture(c.animation)->frames);
    }
    EXPECT_EQ(client.hand.lastActedSeat, c.seat);
    EXPECT_EQ(client.cards.custom[c.seat].sum, c.sumAfter);
    // A status of 1 closes the trick, so the type to beat becomes 0 and the next play is a lead.
    // The count of the closing play stays in lastPlayCount.
    EXPECT_EQ(client.hand.lastPlayType, c.lastPlayTypeAfter);
    const int n = static_cast<int>(cards::Cards(c.cards).size());
    EXPECT_EQ(client.hand.lastPlayCount, n);
    EXPECT_EQ(client.hand.tableCards[c.seat][hand::kTableCountEntry], n);
    // The own played cards are elements of the same set as the hand, so both are counted: 26 left
    // and 1 played make 27. For another seat just the played cards are visible.
    EXPECT_EQ(VisibleCards(c.seat), c.seat == 0 ? c.sumAfter + n : n);
    if (c.seat != 0) {
      EXPECT_EQ(client.hand.seatCardStart[c.seat], n);
    }
  }
}

// The lamps and count badges exist for the other seats, so their index is the relative seat less
// one: Waring[0] and lblNumpai[0] belong to seat 1.
TEST_F(PlayDisplay, TheWarningLampComesOnceAndGoesWithTheSeat) {
  client.cards.custom[1].sum = 11;
  Show(Play(8, "9c", 1));
  EXPECT_TRUE(ui().Waring[0].Visible());
  EXPECT_EQ(ui().Waring[0].FrameCount(), uikit::FindPicture(845)->frames);
  EXPECT_FALSE(ui().Waring[0].Animation().DecodingPending()) << "a frame left to decode later";
  Show(Play(8, "9d", 1));
  // The log covers both plays, from 11 to 10 and from 10 to 9, so a count of 1 means that the
  // second one was silent.
  EXPECT_EQ(WarningSounds(Sounds()), 1);
  // Its last cards: the seat is out, its lamp and count badge go.
  client.cards.custom[1].sum = 2;
  Show(Play(8, "5c 5d", 2));
  EXPECT_EQ(client.cards.custom[1].sum, 0);
  EXPECT_EQ(client.hand.finishedSeat, 1);
  EXPECT_FALSE(ui().Waring[0].Visible());
  EXPECT_FALSE(ui().lblNumpai[0].Visible());
}

// 2 - 3 would give -1. The sum has to stop at 0, since it is used as the number of cards in the
// seat's slots.
TEST_F(PlayDisplay, ACountNeverGoesBelowZero) {
  client.cards.custom[3].sum = 2;
  Show(Play(2, "5c 5d 5s", 3));
  EXPECT_EQ(client.cards.custom[3].sum, 0);
}

TEST_F(PlayDisplay, TheOwnPlayLeavesTheHandAndSlidesOntoTheTable) {
  const int slot = SlotOf("Kh");
  // The element is the index of the card's image and stays with the card, while slots are filled
  // up again when a card leaves. It has to be read before the play.
  const int16_t element = own().cards[slot].ind;
  const int pumps = clock.pumpCount;
  Show(OwnPlay("Kh", 1));
  EXPECT_EQ(clock.pumpCount - pumps, 3);  // a single slides in three frames
  EXPECT_EQ(own().sum, 26);
  for (int i = 0; i < own().sum; ++i) EXPECT_NE(own().cards[i].ind, element);
  const platform::Image& card = ui().cardImage0[element];
  EXPECT_TRUE(card.Visible());
  EXPECT_FALSE(card.Enabled());  // no longer the hand's: a press on it reaches the table
  EXPECT_DOUBLE_EQ(card.Top(), own().handY);
  EXPECT_EQ(client.hand.tableCards[0][0], element);
  EXPECT_EQ(client.hand.realOrder[0].ind, element);
  // The play to beat is kept as rank and suit without the card's id: 13 * 256 + 4 = 3332 for the
  // king of hearts.
  EXPECT_EQ(client.hand.lastPlayCards[0], 13 * 256 + 4);
  // The rest of the row closes up around its anchor and is enabled again.
  EXPECT_DOUBLE_EQ(ui().cardImage0[own().cards[0].ind].Left(),
                   cards::OwnRowLeft(own().handX, 26, 0, 86, 1.0));
  EXPECT_TRUE(ui().cardImage0[own().cards[0].ind].Enabled());
}

// The bookkeeping goes on as usual and the king leaves the hand; what stopCountdown suppresses is
// the card's appearance on the table.
TEST_F(PlayDisplay, WithTheCountdownStoppedTheOwnCardsAreLaidButNotShown) {
  client.dispatch.stopCountdown = true;
  const int slot = SlotOf("Kh");
  const int16_t element = own().cards[slot].ind;
  Show(OwnPlay("Kh", 1));
  EXPECT_FALSE(ui().cardImage0[element].Visible());
  EXPECT_EQ(own().sum, 26);
}

// A count that cannot be right drops the play whole, and the sum stays at 27. A single bad card is
// left out while the other one is shown. Then another seat still loses both, 27 - 2 = 25, but the
// own hand loses just the card that was found, 27 - 1 = 26.
TEST_F(PlayDisplay, WhatARecordCannotMeanIsNotShown) {
  struct Case {
    const char* name;
    std::function<void(Play&)> spoil;
    uint8_t seatBit;
    int seat;
    int16_t sumAfter;
    int shown;
  };
  const Case cases[] = {
      {"no cards", [](Play& p) { p.count = 0; }, 8, 1, 27, 0},
      {"eleven cards", [](Play& p) { p.count = 11; }, 8, 1, 27, 0},
      {"255 cards", [](Play& p) { p.count = 255; }, 8, 1, 27, 0},
      {"more cards counted than carried", [](Play& p) { p.count = 3; }, 8, 1, 27, 0},
      {"a card outside the deck", [](Play& p) { p.cards[1] = cards::MakeCard(13, 3); }, 8, 1, 25,
       1},
      {"an own card id that names no own card",
       [](Play& p) { p.cards[1] = cards::MakeCard(13, 4, 0, 200); }, kOwnSeat, 0, 26, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(kHand);
    // Each row starts from the same valid pair and spoils one thing in it, so the outcome can be
    // put down to that change.
    Play play = c.seat == 0 ? OwnPlay("Ah Kh", 2) : Play(c.seatBit, "Ah Kh", 2);
    c.spoil(play);
    Show(play);
    EXPECT_EQ(client.cards.custom[c.seat].sum, c.sumAfter);
    EXPECT_EQ(client.hand.tableCards[c.seat][hand::kTableCountEntry], c.shown);
    EXPECT_EQ(form().WindowState(), 0);
  }
}

// Once the partner's row is face up, cards are taken out by what they are and the row closes up,
// so the queen moves into slot 1. The count still drops by both cards, 5 - 2 = 3, while the table
// gets the king alone.
TEST_F(PlayDisplay, ThePartnersFaceUpRowGivesUpThePlayedCards) {
  client.hand.partnerCardsShown = true;
  cards::SeatRecord& partner = client.cards.custom[2];
  const auto faceUp = cards::Cards("Ac Kc Qc Jc Tc");
  partner.sum = 5;
  for (int i = 0; i < 5; ++i) partner.cards[i] = {faceUp[i], static_cast<int16_t>(i)};
  Show(Play(1, "Kc 9d", 2));  // the 9 of diamonds is not in the row
  EXPECT_EQ(partner.sum, 3);
  EXPECT_EQ(cards::CardNames(&partner.cards[0].Value, 1), "Ac");
  EXPECT_EQ(cards::CardNames(&partner.cards[1].Value, 1), "Qc");
  EXPECT_EQ(client.hand.tableCards[2][hand::kTableCountEntry], 1);
  EXPECT_TRUE(shell.boxes.empty());
  EXPECT_FALSE(ui().Waring[1].Visible());  // the face-up row warns on its own
}

TEST_F(PlayDisplay, AResetDuringTheAnimationDelayEndsThePlay) {
  // The hook runs inside the wait for the animation, so the reset happens while DaPai is still on
  // the stack. On return DaPai must notice it and stop: going on would take four cards from the
  // new hand, 27 - 4 = 23, and lay them on a cleared table.
  clock.onPump = [this] { game().ResetTableForNewHand(); };
  Show(Play(8, "9c 9d 9s 9h", 8));
  clock.onPump = nullptr;
  EXPECT_EQ(client.cards.custom[1].sum, 27);
  EXPECT_EQ(client.hand.tableCards[1][hand::kTableCountEntry], 0);
  EXPECT_FALSE(ui().bombPlayer.Visible());
}

TEST_F(SmallHandTable, ABombOfSixOnTheSmallTableStandsAtItsOwnLeft) {
  Deal(kHand);
  // This fixture is the small table and not PlayDisplay, so DaPai is called directly. The 9 of
  // clubs and the 9 of diamonds appear twice because the game is played with two of each card.
  CardsOnTableOf(client).DaPai(Play(2, "9c 9d 9s 9h 9c 9d", 11).Shown());
  EXPECT_TRUE(ui().bombPlayer.Visible());
  EXPECT_DOUBLE_EQ(ui().bombPlayer.Left(), 130);
  EXPECT_EQ(ui().bombPlayer.Stretch(), 4);
  EXPECT_EQ(ui().bombPlayer.FrameCount(), uikit::FindPicture(813)->frames);
}

}  // namespace
}  // namespace hand_test
