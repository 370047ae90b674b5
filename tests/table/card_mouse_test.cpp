// The own cards under the mouse, through the window system: clicks, double clicks, right presses,
// the press lift and the drag of a raised group, and what a hand that ends under a held button
// leaves behind.
#include <gtest/gtest.h>

#include <functional>

#include "cards/seat_hands.h"
#include "hand/records.h"
#include "table/controls.h"
#include "tests/table/card_table_fixture.h"

namespace table_test {
namespace {

using CardMouse = CardTable;

// Sounds() hands over what was logged since it was last called, so each expectation covers the
// latest click only; DealHand empties the log after the deal.
TEST_F(CardMouse, AClickRaisesAndASecondLowersWithTheirSounds) {
  DealHand();
  // Every own card, the copies of the first element too, shows the card pointer.
  for (int slot : {0, 5, 26}) EXPECT_EQ(Card(slot).Widget()->cursor().shape(), Qt::BitmapCursor);
  ClickCard(5);
  EXPECT_EQ(RaisedSlots(), std::vector<int>{5});
  EXPECT_EQ(client.table.raisedCount, 1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{Click("sys020.wav"), "SetSoundVolume 3000"}));

  ClickCard(5);
  EXPECT_TRUE(RaisedSlots().empty());
  EXPECT_EQ(client.table.raisedCount, 0);
  // What is remembered is the card's picture element, ind, and not its slot, which a sort can
  // change.
  EXPECT_EQ(client.table.lastClickedCard, own().cards[5].ind);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{Click("sys030.wav"), "SetSoundVolume 3000"}));

  // With the sound off the card must still go up; only the sound requests are left out.
  client.social.soundOn = false;
  ClickCard(6);
  EXPECT_EQ(RaisedSlots(), std::vector<int>{6});
  EXPECT_TRUE(Sounds().empty());
}

// Entry 1 is the picture for a raised card that may be paid and entry 0 the one for a selection
// that may not, so the picture tells how the last check came out.
TEST_F(CardMouse, WhileTheTributeButtonShowsEachReleaseChecksTheRaisedCard) {
  DealHand();
  client.hand.tributePhase = client.hand.payTributeTurn = true;
  ui().imggong.SetVisible(true);
  const auto shows = [&](int entry) {
    return app::testing::ShowsPicture(ui().imggong, form().PicIds().TributePicId[entry]);
  };
  ClickCard(SlotOf("BJ"));
  EXPECT_TRUE(shows(1));
  ClickCard(SlotOf("3c"));
  EXPECT_TRUE(shows(0));  // two raised
  ClickCard(SlotOf("BJ"));
  EXPECT_TRUE(shows(0));  // the 3 alone may not be paid
  // A hidden button is not checked.
  ui().imggong.SetVisible(false);
  // These two clicks leave BJ raised alone, which gave entry 1 above. The picture staying at entry
  // 0 shows that neither release ran the check.
  ClickCard(SlotOf("3c"));
  ClickCard(SlotOf("BJ"));
  EXPECT_TRUE(shows(0));
}

TEST_F(CardMouse, ADoubleClickRaisesARankOrInSuitOrderARankInItsSuit) {
  // Two 7h with one 7s and one 7d tell the modes apart: taking the whole rank raises four cards,
  // taking the rank within its suit raises two.
  constexpr std::string_view kSevens =
      "7h 7h 7s 7d 8c 8d 9s 9c Ts Td Jc Jd Qs Qc Kd Kc As Ad 3c 3d 4s 4c 5d 5s 6c 6d 2d";
  struct Case {
    int sortMode;
    const char* raised;
  } cases[] = {{cards::kByValue, "7h 7h 7s 7d"},
               {cards::kBySuit, "7h 7h"},
               {cards::kByGroupSize, "7h 7h 7s 7d"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sortMode);
    DealHand(kSevens);
    client.cards.sortMode = static_cast<int16_t>(c.sortMode);
    // Sorting moves cards between slots, so SlotOf has to be asked after it.
    form().SortOwnHand(c.sortMode);
    DoubleClickCard(SlotOf("7h"));
    std::vector<cards::CardCode> raised;
    for (int slot : RaisedSlots()) raised.push_back(own().cards[slot].Value);
    std::vector<cards::CardCode> want = cards::Cards(c.raised);
    auto byName = [](cards::CardCode a, cards::CardCode b) {
      return cards::CardName(a) < cards::CardName(b);
    };
    // The raised cards come in hand order and the wanted ones in notation order, so both are
    // sorted by name before they are compared pair by pair.
    std::sort(raised.begin(), raised.end(), byName);
    std::sort(want.begin(), want.end(), byName);
    // A wrong count has to stop the test here, because the loop below indexes both lists up to the
    // wanted size.
    ASSERT_EQ(raised.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
      EXPECT_EQ(cards::CardName(raised[i]), cards::CardName(want[i]));
    // The second release of the double click lowers nothing; the count is taken afresh.
    EXPECT_EQ(client.table.raisedCount, static_cast<int16_t>(want.size()));
    EXPECT_EQ(client.table.pressedButton, -1);
  }
}

TEST_F(CardMouse, ARightPressPlaysTheRaisedCardsOrPasses) {
  struct Case {
    const char* name;
    bool ownTurn, online, follow, raise, holdLeft;
    int sent;  // -1 nothing, else byte 15 of the record
  } cases[] = {
      {"lead, one card raised", true, true, false, true, false, hand::kPlayStatusPlay},
      {"following, nothing raised", true, true, true, false, false, hand::kPlayStatusPass},
      {"leading, nothing raised", true, true, false, false, false, -1},
      {"not the own turn", false, true, false, true, false, -1},
      {"offline", true, false, false, true, false, -1},
      {"the left button held", true, true, false, true, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealHand();
    // Throws away the records the deal queued, so that the later call returns only what this case
    // sends.
    Queued();
    client.hand.ownTurn = client.hand.myTurn = c.ownTurn;
    client.session.isOnline = c.online;
    // Type 0 means a lead, where a right press with nothing raised sends nothing. To follow, a
    // single card lies on the table and the same press passes.
    client.hand.lastPlayType = c.follow ? cards::kSingle : 0;
    client.hand.lastPlayCount = c.follow ? 1 : 0;
    client.hand.lastPlayCards[0] = 3 * 256 + cards::kSuitDiamonds;
    const int slot = SlotOf("Ks");
    // The raising click is made online in every row, so the offline row tests the right press
    // alone.
    if (c.raise) {
      client.session.isOnline = true;
      ClickCard(slot);
      client.session.isOnline = c.online;
    }
    // The left button goes down on another card and stays down through the whole right click; it
    // is let go before the records are read.
    if (c.holdLeft) Press(CardPoint(3));
    RightPressCard(10);
    if (c.holdLeft) Release(CardPoint(3));
    const std::vector<session::Record> sent = Queued();
    if (c.sent < 0) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][15], c.sent);
    if (c.sent == hand::kPlayStatusPlay) {
      // Byte 17 carries the number of cards and byte 20 the id of the first, so the one raised Ks
      // gives a 1 and its own id.
      EXPECT_EQ(sent[0][17], 1);
      EXPECT_EQ(sent[0][20], cards::CardId(own().cards[slot].Value));
    } else {
      EXPECT_TRUE(RaisedSlots().empty());
    }
    // A play and a pass both end the own turn as they are sent.
    EXPECT_FALSE(client.hand.ownTurn);
    EXPECT_FALSE(client.table.dragLock);
  }
}

TEST_F(CardMouse, AHeldLoweredCardLiftsAndALiftedCardThatLeftTheHandIsForgotten) {
  DealHand();
  // Top grows downwards, so a lifted card stands 5 above cardTopDrag. Its element is kept in
  // pendingCardIdx until the card is put back or replaced.
  const double lifted = client.table.cardTopDrag - 5;
  Press(CardPoint(4));
  MoveTo(Shifted(CardPoint(4), 1));
  EXPECT_DOUBLE_EQ(Card(4).Top(), lifted);
  EXPECT_EQ(client.table.pendingCardIdx, own().cards[4].ind);
  Release(Shifted(CardPoint(4), 1));
  EXPECT_EQ(RaisedSlots(), std::vector<int>{4});  // the release raises it as a click does

  // The lifted card was played meanwhile: it names no card of the hand any more.
  ClickCard(4);
  // The stale index is planted directly. The next press must lift card 8 and put its element here,
  // not hold back because another card seems to be lifted.
  table::Writable(*client.mainForm).pendingCardIdx = 30;
  table::Writable(*client.mainForm).lastClickedCard = -1;
  Press(CardPoint(8));
  MoveTo(Shifted(CardPoint(8), 1));
  EXPECT_DOUBLE_EQ(Card(8).Top(), lifted);
  EXPECT_EQ(client.table.pendingCardIdx, own().cards[8].ind);
  Release(Shifted(CardPoint(8), 1));
  ClickCard(8);  // down again: nothing raised

  // Once the turn is the own seat's, a lifted card goes back at the next move.
  Press(CardPoint(12));
  MoveTo(Shifted(CardPoint(12), 1));
  EXPECT_DOUBLE_EQ(Card(12).Top(), lifted);
  // Only this flag changes between the two moves, so it is what brings the card back to
  // cardTopDrag and sets pendingCardIdx to -1.
  table::Writable(*client.mainForm).swipeActive = true;
  MoveTo(Shifted(CardPoint(12), 2));
  EXPECT_DOUBLE_EQ(Card(12).Top(), client.table.cardTopDrag);
  EXPECT_EQ(client.table.pendingCardIdx, -1);
  Release(Shifted(CardPoint(12), 2));
}

// Drag leaves the button down, so a test can look at the floating picture first and then end the
// gesture with a Release at the same offset from pressedAt.
class CardDrag : public CardTable {
 protected:
  // Raises the slots by clicks, presses the first and moves the pointer dx pixels sideways.
  void Drag(std::vector<int> group, int dx) {
    // The group is whatever is raised, so the clicks come first. Their sounds are dropped to leave
    // only those of the drag and the release.
    for (int slot : group) ClickCard(slot);
    Sounds();
    pressedAt = CardPoint(group[0], 30);
    Press(pressedAt);
    // The division is in whole pixels and the last step lands exactly on dx: -300 goes by 30 at a
    // time, while 5 gives 0, 1, 1, 2, 2, 3, 3, 4, 4, 5.
    for (int step = 1; step <= 10; ++step) MoveTo(Shifted(pressedAt, dx * step / 10, 2));
  }
  bool GroupHidden(const std::vector<int>& group) {
    return std::none_of(group.begin(), group.end(), [&](int s) { return Card(s).Visible(); });
  }
  // Each slot in use must stand where OwnRowLeft puts it for the present count and be visible,
  // which catches a card that the drag left hidden or out of place.
  void ExpectRowLaidOut() {
    const double sx = form().TableScale().x;
    for (int d = 0; d < own().sum; ++d) {
      EXPECT_DOUBLE_EQ(Card(d).Left(), cards::OwnRowLeft(own().handX, own().sum, d,
                                                          Card(d).Width(), sx))
          << d;
      EXPECT_TRUE(Card(d).Visible()) << d;
    }
  }
  QPoint pressedAt;
};

TEST_F(CardDrag, AShortMoveOrAHandWithoutADragIsAClick) {
  struct Case {
    const char* name;
    std::function<void(CardDrag&)> setup;
    std::vector<int> raised;
    int dx;
  } cases[] = {
      {"less than 0.3 of the overlap", nullptr, {10, 11, 12}, 5},
      {"three cards in hand", [](CardDrag& t) { t.own().sum = 3; }, {0, 1}, -200},
      {"every card raised", [](CardDrag& t) { t.own().sum = 4; }, {0, 1, 2, 3}, -200},
      {"drag off after the deal", [](CardDrag& t) { t.client.hand.dragDisabled = true; },
       {10, 11}, -200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealHand();
    if (c.setup) c.setup(*this);
    // Read after the setup, because a smaller sum also shortens the list of names.
    const std::string before = HandNames();
    Drag(c.raised, c.dx);
    EXPECT_FALSE(ui().FrmMovePai.Visible());
    EXPECT_FALSE(ui().Shape1.Visible());
    Release(Shifted(pressedAt, c.dx, 2));
    // The release lowers the pressed card with its sound, the others stay up.
    std::vector<int> stay(c.raised.begin() + 1, c.raised.end());
    EXPECT_EQ(RaisedSlots(), stay);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{Click("sys030.wav"), "SetSoundVolume 3000"}));
    EXPECT_EQ(HandNames(), before);
  }
}

TEST_F(CardDrag, ADropPastEitherEndPutsTheGroupFirstOrLast) {
  struct Case {
    int dx;
    bool first;
  } cases[] = {{-300, true}, {450, false}};
  // Slots 9 and 10 adjoin and 14 stands apart, so the drop has to close the gap. The first and
  // last slots stay lowered and mark the ends of the row.
  const std::vector<int> group = {9, 10, 14};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    DealHand();
    // The names are split before the drag, since the drop puts other cards into the slots. Both
    // lists keep the hand order, which the drop must preserve.
    std::vector<std::string> moved, stay;
    for (int i = 0; i < own().sum; ++i) {
      const std::string name = cards::CardName(own().cards[i].Value);
      (std::count(group.begin(), group.end(), i) ? moved : stay).push_back(name);
    }
    const int sortMode = client.cards.sortMode;
    Drag(group, c.dx);

    // The group floats as one translucent picture over the table, a child of the table surface;
    // the marker stands at the end it would go to.
    const table::DragPicture& ghost = ui().FrmMovePai;
    EXPECT_TRUE(ghost.Visible());
    EXPECT_EQ(ghost.Parent(), &ui().Pic1);
    EXPECT_FALSE(ghost.Widget()->isWindow());
    // Three fanned cards: one overlap for each of the two covered ones and the full width of the
    // last.
    EXPECT_DOUBLE_EQ(ghost.Width(), 2 * client.table.cardOverlap + Card(0).Width());
    EXPECT_TRUE(GroupHidden(group));
    EXPECT_TRUE(ui().Shape1.Visible());
    const double overlap = client.table.cardOverlap;
    // The pointer goes farther than the picture may, which stops one overlap beyond the end card.
    // The marker is one overlap wide at the front, and a whole card wide at the end, where no card
    // covers the last one.
    if (c.first) {
      EXPECT_DOUBLE_EQ(ghost.Left(), Card(0).Left() - overlap);
      EXPECT_DOUBLE_EQ(ui().Shape1.Width(), overlap);
    } else {
      EXPECT_DOUBLE_EQ(ghost.Left(), Card(own().sum - 1).Left() + overlap);
      EXPECT_DOUBLE_EQ(ui().Shape1.Width(), Card(0).Width());
    }

    Release(Shifted(pressedAt, c.dx, 2));
    std::vector<std::string> order = c.first ? moved : stay;
    const std::vector<std::string>& rest = c.first ? stay : moved;
    order.insert(order.end(), rest.begin(), rest.end());
    std::string want;
    for (const std::string& name : order) want += (want.empty() ? "" : " ") + name;
    EXPECT_EQ(HandNames(), want);
    EXPECT_TRUE(RaisedSlots().empty());
    EXPECT_EQ(client.table.raisedCount, 0);
    // Rearranging by hand must leave the chosen sort mode as it was.
    EXPECT_EQ(client.cards.sortMode, sortMode);
    EXPECT_FALSE(ghost.Visible());
    EXPECT_FALSE(ui().Shape1.Visible());
    EXPECT_EQ(client.table.cardToRestore, -1);
    ExpectRowLaidOut();
  }
}

TEST_F(CardDrag, AHandThatEndsUnderAHeldButtonLeavesNoGhostAndSwallowsNoPress) {
  struct Case {
    const char* name;
    std::function<void(CardDrag&)> ends;
  } cases[] = {
      {"the result arrives, then the release", [](CardDrag& t) { t.client.hand.InGame = false; }},
      {"the table is reset for a new hand", [](CardDrag& t) { t.game().ResetTableForNewHand(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealHand();
    Drag({10, 11}, -300);
    ASSERT_TRUE(ui().FrmMovePai.Visible());
    c.ends(*this);
    // The button comes up only after the hand has ended, and the press must still be cleared: a
    // pressedButton left set would cost the next hand its first press.
    Release(Shifted(pressedAt, -300, 2));
    EXPECT_FALSE(ui().FrmMovePai.Visible());
    EXPECT_FALSE(ui().Shape1.Visible());
    EXPECT_EQ(client.table.pressedButton, -1);
    EXPECT_FALSE(client.table.dragging);

    // The next hand's first press works.
    DealHand();
    ClickCard(3);
    EXPECT_EQ(RaisedSlots(), std::vector<int>{3});
  }
}

TEST_F(CardDrag, ATurnThatRunsOutPutsTheDragBack) {
  DealHand();
  const double left = Card(10).Left();
  Drag({10, 11}, -300);
  ASSERT_TRUE(ui().FrmMovePai.Visible());
  // Called while the button is still held, so the move and the release further down arrive with no
  // drag to act on.
  client.handFlow->PutBackDraggedCards();
  EXPECT_FALSE(ui().FrmMovePai.Visible());
  EXPECT_DOUBLE_EQ(Card(10).Left(), left);
  EXPECT_TRUE(RaisedSlots().empty());
  for (int i = 0; i < own().sum; ++i) EXPECT_TRUE(Card(i).Visible()) << i;
  // The next move finds no drag.
  MoveTo(Shifted(pressedAt, -100, 2));
  EXPECT_FALSE(ui().FrmMovePai.Visible());
  // There is no group left to drop, yet the release still has to clear the pressed button.
  Release(Shifted(pressedAt, -100, 2));
  EXPECT_EQ(client.table.pressedButton, -1);
}

}  // namespace
}  // namespace table_test
