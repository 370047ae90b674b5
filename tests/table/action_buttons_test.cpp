// The action buttons and the straight-flush button, pressed through the window system: their
// guard, the hint's cycle and its pass, the pass, the previous trick's display, the sort orders
// and the straight flushes.
#include <gtest/gtest.h>

#include <functional>

#include "cards/hints.h"
#include "cards/seat_hands.h"
#include "hand/move_records.h"
#include "table/controls.h"
#include "tests/support/game_steps.h"
#include "tests/table/card_table_fixture.h"

namespace table_test {
namespace {

// The numbers index Operation and opButtonLit. Loops over 0 to 2 and over kBySuit to kByGroupSize
// rely on each group being consecutive.
constexpr int kPlay = 0, kHint = 1, kPass = 2, kPreviousTrick = 3, kBySuit = 4, kByValue = 5,
              kByGroupSize = 6, kRestore = 7;

// Opens an own turn on the dealt table, presses the buttons as real clicks and works out the
// expected hints with the same searches the game offers, run on a copy.
class ActionButtons : public CardTable {
 protected:
  // The deal and the own turn as the dispatcher opens them: every button shown.
  void OwnTurn(std::string_view notation = kHand) {
    DealHand(notation);
    // Taking the queue empties it, so a later count holds only what the test's own presses sent.
    Queued();
    for (int i = 0; i < 8; ++i) {
      ui().Operation[i].SetVisible(true);
      ui().Operation[i].SetEnabled(true);
    }
    ui().imgTongHuaShun.SetVisible(true);
    // The state a previous-trick display returns to when it ends; setting it here starts the turn
    // with no display running.
    table::Writable(*client.mainForm).prevTrickReady = true;
    client.hand.ownTurn = client.hand.myTurn = true;
    client.hand.turnCountdownOn = true;
  }
  void Press(int button) { ClickControl(ui().Operation[button]); }
  void PressFlush() { ClickControl(ui().imgTongHuaShun); }
  // The play to beat, from the notation.
  void Follow(std::string_view notation, int type) {
    const std::vector<cards::CardCode> played = cards::Cards(notation);
    client.hand.lastPlayType = static_cast<int16_t>(type);
    client.hand.lastPlayCount = static_cast<int16_t>(played.size());
    // Only the first lastPlayCount entries are written. Older cards may remain behind them, so a
    // reader must stop at the count.
    for (size_t k = 0; k < played.size(); ++k)
      client.hand.lastPlayCards[k] = cards::ShortCard(played[k]);
  }
  // The codes of the raised own cards and of a hint row, each sorted.
  std::vector<cards::CardCode> RaisedCodes() {
    std::vector<cards::CardCode> codes;
    for (int slot : RaisedSlots()) codes.push_back(own().cards[slot].Value);
    // Slots and hint rows may list the same cards in different orders. Sorting both removes that
    // difference and still counts duplicates, which a set would lose.
    std::sort(codes.begin(), codes.end());
    return codes;
  }
  // Rows are numbered from 1, as the callers' "press % hintCount + 1" shows.
  static std::vector<cards::CardCode> Row(const cards::State& list, int row) {
    const std::span<const int32_t> cells = cards::HintCards(list, row);
    std::vector<cards::CardCode> codes(cells.begin(), cells.end());
    std::sort(codes.begin(), codes.end());
    return codes;
  }
  // The hint table a search makes of the own hand as it stands.
  cards::State Hints(const std::function<void(cards::State&)>& search) {
    // Searching a copy leaves the client's own hint list and its place in the cycle untouched;
    // otherwise working out the expectation would disturb the presses under test.
    cards::State copy = client.cards;
    // Rows left by an earlier press would otherwise still be in the copied table and could be
    // counted as candidates.
    cards::ClearHints(copy);
    search(copy);
    return copy;
  }
};

TEST_F(ActionButtons, TheGuardLetsNothingThroughOfflineOrOutsideTheTurnOrTheHand) {
  struct Case {
    const char* name;
    int button;
    bool online, inGame, myTurn;
    // Only the press outside a hand changes the flag: it goes from true to false. Offline it stays
    // true, and in the last two cases it was false already.
    bool myTurnAfter;
  } cases[] = {
      {"offline", kBySuit, false, true, true, true},
      {"outside a hand", kBySuit, true, false, true, false},
      {"pass outside the turn", kPass, true, true, false, false},
      {"hint outside the turn", kHint, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnTurn();
    // A lead cannot be passed, so without a play to beat the pass case would be refused for that
    // reason and say nothing about the turn guard.
    Follow("3d", cards::kSingle);
    const std::string hand = HandNames();
    // Set after the deal, and all three in every case, so no flag carries over from the case
    // before or from OwnTurn.
    client.session.isOnline = c.online;
    client.hand.InGame = c.inGame;
    client.hand.myTurn = c.myTurn;
    Press(c.button);
    EXPECT_EQ(client.hand.myTurn, c.myTurnAfter);
    EXPECT_EQ(HandNames(), hand);
    EXPECT_EQ(client.cards.sortMode, cards::kByValue);
    EXPECT_FALSE(client.table.opButtonLit[kBySuit]);
    // A pass that got through would have hidden this button.
    EXPECT_TRUE(ui().Operation[kPass].Visible());
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(Sounds().empty());
  }
}

TEST_F(ActionButtons, PlayAndPassTakeTheRaisedCardsOrGiveUpTheTurn) {
  OwnTurn();
  // The lead cannot be passed: only the time-out count goes.
  client.session.cd.timeOutAuto_Num = 1;
  // No Follow came before this press, so the player is leading.
  Press(kPass);
  EXPECT_EQ(client.session.cd.timeOutAuto_Num, 0);
  EXPECT_TRUE(client.hand.ownTurn);
  EXPECT_TRUE(Queued().empty());

  ClickCard(SlotOf("Kc"));
  // Set by hand so that the check after the play proves the play released it, not that it was
  // clear all along.
  table::Writable(*client.mainForm).dragLock = true;
  Press(kPlay);
  std::vector<session::Record> sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  // Byte 15 of the record carries the play status, which tells a play from a pass.
  EXPECT_EQ(sent[0][15], hand::kPlayStatusPlay);
  EXPECT_FALSE(client.table.dragLock);

  OwnTurn();
  Follow("3d", cards::kSingle);
  // Raises a card first, so the pass has something to lower and a count to reset.
  ClickCard(SlotOf("Kc"));
  Press(kPass);
  sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][15], hand::kPlayStatusPass);
  EXPECT_TRUE(RaisedSlots().empty());
  EXPECT_EQ(client.table.raisedCount, 0);
  EXPECT_FALSE(client.hand.ownTurn || client.hand.myTurn);
  EXPECT_FALSE(client.hand.turnCountdownOn);
  // Play, hint and pass go away with the turn; the previous-trick and sort buttons are not part of
  // that.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(ui().Operation[i].Visible()) << i;
    EXPECT_FALSE(ui().Operation[i].Enabled()) << i;
  }
}

TEST_F(ActionButtons, HintPressesCycleThroughTheCandidatesAndWrap) {
  struct Case {
    const char* name;
    const char* follow;
    int type;
  } cases[] = {{"leading", nullptr, 0}, {"following a pair", "4s 4c", cards::kPair}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnTurn();
    if (c.follow) Follow(c.follow, c.type);
    const hand::State& h = client.hand;
    // Built before the first press, from the same hand and the same play to beat, so its rows come
    // in the order the presses should raise them.
    const cards::State list = Hints([&](cards::State& s) {
      // Type 0 means there is no play to beat, so the lead search applies.
      if (h.lastPlayType == 0) {
        cards::PromptLead(s);
      } else {
        cards::PromptFollow(s, h.lastPlayType, h.lastPlayCount,
                            std::span<const cards::CardCode>(h.lastPlayCards.data(),
                                                             h.lastPlayCount));
      }
    });
    // With a single candidate a wrap would look the same as a hint that never moves on.
    ASSERT_GE(list.hintCount, 2);
    // Runs one press beyond the list: with three candidates, presses 0 to 3 expect rows 1, 2, 3
    // and 1 again.
    for (int press = 0; press <= list.hintCount; ++press) {
      SCOPED_TRACE(press);
      Press(kHint);
      const std::vector<cards::CardCode> want = Row(list, press % list.hintCount + 1);
      EXPECT_EQ(RaisedCodes(), want);
      EXPECT_EQ(client.table.raisedCount, static_cast<int16_t>(want.size()));
    }
    EXPECT_EQ(Sounds().front(), Click("sys110.wav"));
    EXPECT_TRUE(Queued().empty());
  }
}

TEST_F(ActionButtons, AHintThatFindsNothingToFollowPassesOnce) {
  OwnTurn();
  Follow("9s Ts Js Qs Ks", cards::kStraightFlush);  // the hand holds no bomb of six or more
  // A card raised beforehand shows that the hint's pass lowers the hand as the pass button does.
  ClickCard(3);
  Press(kHint);
  // The first press has already given up the turn, so this one must not send a second pass.
  Press(kHint);
  const std::vector<session::Record> sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][15], hand::kPlayStatusPass);
  EXPECT_TRUE(RaisedSlots().empty());
  EXPECT_FALSE(client.hand.ownTurn);
  EXPECT_FALSE(client.hand.turnCountdownOn);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(ui().Operation[i].Visible()) << i;
    EXPECT_FALSE(ui().Operation[i].Enabled()) << i;
  }
}

TEST_F(ActionButtons, SortButtonsMarkTheirOrderAndRestoreClearsIt) {
  OwnTurn();
  // Sorting moves cards between slots, so a raised card must come down first; this gives the press
  // one to lower.
  ClickCard(4);
  Press(kBySuit);
  EXPECT_EQ(client.cards.sortMode, cards::kBySuit);
  EXPECT_TRUE(RaisedSlots().empty());
  EXPECT_EQ(client.table.raisedCount, 0);
  // Copied after the press, so sorting it again must change nothing: the comparison holds only if
  // the hand is already in suit order.
  cards::State sorted = client.cards;
  cards::SortBySuit(sorted, 0, 27, 2);
  for (int i = 0; i < 27; ++i) EXPECT_EQ(own().cards[i].Value, sorted.custom[0].cards[i].Value);
  EXPECT_TRUE(client.table.opButtonLit[kBySuit]);

  Press(kByGroupSize);
  EXPECT_EQ(client.cards.sortMode, cards::kByGroupSize);
  EXPECT_TRUE(client.table.opButtonLit[kByGroupSize]);
  EXPECT_FALSE(client.table.opButtonLit[kBySuit]);

  Press(kRestore);
  EXPECT_EQ(client.cards.sortMode, cards::kByValue);
  // Restore also ends in value order, but leaves the three sort buttons dark, whereas pressing
  // kByValue lights its own.
  for (int i = kBySuit; i <= kByGroupSize; ++i) EXPECT_FALSE(client.table.opButtonLit[i]);

  // With fewer than two cards only the button changes.
  own().sum = 1;
  Press(kByValue);
  EXPECT_TRUE(client.table.opButtonLit[kByValue]);
  EXPECT_EQ(client.cards.sortMode, cards::kByValue);
  // The mode was by value before the previous press too, so only this press shows that a one-card
  // hand keeps its mode.
  Press(kBySuit);
  EXPECT_EQ(client.cards.sortMode, cards::kByValue);
}

TEST_F(ActionButtons, ThePreviousTrickShowsOnceAndNothingStaleComesBack) {
  constexpr uint8_t kLeft = 8;  // the seat bit at relative seat 1
  struct Case {
    const char* name;
    // Runs one second into the display, between the ignored press and the display's end.
    std::function<void(ActionButtons&)> meanwhile;
    bool currentBack;
  } cases[] = {
      {"nothing happens", nullptr, true},
      {"the trick ends", [](ActionButtons& t) { t.flow().HideCurrentTrick(1); }, false},
      {"the seat plays again",
       [](ActionButtons& t) {
         const auto c = cards::Cards("7d");
         hand_test::CardsOnTableOf(t.client).DaPai({kLeft, 0, 1, cards::kSingle, c});
       },
       false},
      {"the hand's result", [](ActionButtons& t) { t.client.hand.InGame = false; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnTurn();
    const auto five = cards::Cards("5d"), six = cards::Cards("6d");
    // Two plays by the same seat: the second turns the 5d into the previous trick and leaves the
    // 6d as the current one.
    hand_test::CardsOnTableOf(client).DaPai({kLeft, 0, 1, cards::kSingle, five});
    hand_test::CardsOnTableOf(client).DaPai({kLeft, 0, 1, cards::kSingle, six});
    platform::Image& previous = ui().cardImage1[client.hand.prevTableCards[1][0]];
    // The reference stays on the 6d's picture even when the seat plays again and tableCards names
    // another, so the last check really asks whether the old card came back.
    platform::Image& current = ui().cardImage1[client.hand.tableCards[1][0]];
    ASSERT_TRUE(current.Visible());
    ASSERT_FALSE(previous.Visible());

    Press(kPreviousTrick);
    EXPECT_TRUE(previous.Visible());
    EXPECT_FALSE(current.Visible());
    clock.Advance(1000);
    Press(kPreviousTrick);  // a second press while it shows is ignored
    if (c.meanwhile) c.meanwhile(*this);
    // 1000 + 2000 ms reaches the display's three seconds counted from the first press. Had the
    // second press restarted the time, the previous card would still be showing here.
    clock.Advance(2000);
    EXPECT_FALSE(previous.Visible());
    EXPECT_EQ(current.Visible(), c.currentBack);
    EXPECT_TRUE(client.table.prevTrickReady);
    // A count left above zero would make the ended display still claim cards at this seat.
    EXPECT_EQ(client.hand.shownTrickCards[1][hand::kTableCountEntry], 0);
    clock.Advance(3000);
    EXPECT_FALSE(previous.Visible());  // shown once
  }
}

TEST_F(ActionButtons, AnOwnPlayDuringThePreviousTrickKeepsTheOwnOldCardsDown) {
  OwnTurn();
  const cards::CardCode king = own().cards[SlotOf("Kc")].Value;
  const std::vector<cards::CardCode> played = {king};
  hand_test::CardsOnTableOf(client).DaPai({hand_test::kOwnSeat, 0, 1, cards::kSingle, played});
  // Bound now because the next own play changes tableCards; the checks below must keep watching
  // the king.
  platform::Image& kingOnTable = ui().cardImage0[client.hand.tableCards[0][0]];
  ASSERT_TRUE(kingOnTable.Visible());
  // The king was put straight on the table without a press, so the own turn is opened again by
  // hand for the second play.
  ui().Operation[kPlay].SetVisible(true);
  client.hand.ownTurn = client.hand.myTurn = true;

  Press(kPreviousTrick);
  EXPECT_FALSE(kingOnTable.Visible());
  ClickCard(SlotOf("Ah"));
  Press(kPlay);  // the play hides the play button: the display's end must not bring the king back
  ASSERT_EQ(Queued().size(), 1u);
  clock.Advance(3000);
  EXPECT_FALSE(kingOnTable.Visible());
}

TEST_F(ActionButtons, TheStraightFlushButtonCyclesAndRebuildsForANewDeal) {
  // The six hearts from 3 to 8 hold two straight flushes, 3 to 7 and 4 to 8, enough to see the
  // cycle move and wrap.
  constexpr std::string_view kFlushes =
      "3h 4h 5h 6h 7h 8h 9s 9c Ts Td Jc Jd Qs Qc Kd Kc As Ad 3c 3d 4s 4c 5d 5s 6c 6d 2d";
  // The run is now in clubs, 9 to ace, so a list kept from the first deal would raise cards that
  // do not match.
  constexpr std::string_view kOtherFlushes =
      "9c Tc Jc Qc Kc Ac 9s 9d Ts Td Jh Jd Qs Qd Kd Kh As Ad 3c 3d 4s 4c 5d 5s 6c 6d 2d";
  OwnTurn(kFlushes);
  cards::State list = Hints([](cards::State& s) { cards::PromptStraightFlush(s); });
  ASSERT_GE(list.hintCount, 2);
  for (int press = 0; press <= list.hintCount; ++press) {
    SCOPED_TRACE(press);
    PressFlush();
    const std::vector<cards::CardCode> want = Row(list, press % list.hintCount + 1);
    EXPECT_EQ(RaisedCodes(), want);
    EXPECT_EQ(client.table.raisedCount, static_cast<int16_t>(want.size()));
  }
  EXPECT_FALSE(client.table.hintBuilt);

  // A hint press between two presses starts the straight flushes again at the first.
  Press(kHint);
  // The loop ended on row 1 after its wrap, so an undisturbed cycle would go on to row 2. Row 1
  // again proves the restart.
  PressFlush();
  EXPECT_EQ(RaisedCodes(), Row(list, 1));

  // The next deal: the first press lists the new hand's straight flushes.
  OwnTurn(kOtherFlushes);
  list = Hints([](cards::State& s) { cards::PromptStraightFlush(s); });
  ASSERT_GE(list.hintCount, 1);
  PressFlush();
  EXPECT_EQ(RaisedCodes(), Row(list, 1));

  // During auto-play the button does nothing, not even lower the cards.
  table::Writable(*client.mainForm).autoPlayOn = true;
  // The clubs hold a second straight flush, 10 to ace, so a press that worked would have changed
  // the raised cards.
  PressFlush();
  EXPECT_EQ(RaisedCodes(), Row(list, 1));

  // Without a straight flush a press only lowers the raised cards.
  table::Writable(*client.mainForm).autoPlayOn = false;
  OwnTurn();
  ClickCard(2);
  PressFlush();
  EXPECT_TRUE(RaisedSlots().empty());
}

TEST_F(ActionButtons, ThePointerOverAButtonLightsIt) {
  OwnTurn();
  // The flags are read after all the moves, so this also shows that a button stays lit once the
  // pointer has gone on to another.
  for (int i : {kHint, kPass, kPreviousTrick, kRestore, kBySuit}) {
    MoveTo(forms_test::At(ui().Operation[i], 3, 3));
  }
  MoveTo(forms_test::At(ui().imgTongHuaShun, 3, 3));
  EXPECT_TRUE(client.table.opButtonLit[kHint]);
  EXPECT_TRUE(client.table.opButtonLit[kPass]);
  EXPECT_TRUE(client.table.opButtonLit[kPreviousTrick]);
  EXPECT_TRUE(client.table.opButtonLit[kRestore]);
  EXPECT_FALSE(client.table.opButtonLit[kBySuit]);  // the sort buttons only show their order
  // This picture has no entry in opButtonLit; its lit state is kept in the tag.
  EXPECT_EQ(ui().imgTongHuaShun.Tag(), "1");
}

}  // namespace
}  // namespace table_test
