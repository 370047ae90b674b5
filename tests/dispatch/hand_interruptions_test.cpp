// The interruptions of a hand on the whole client: a relogin, the hall's reconnect and leave, a
// kick, records out of order and a result in the own turn. Each case checks what must end and
// what must carry on. Seen from seat bit 4: 8 sits at seat 1, 1 opposite, 2 at seat 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cards/seat_hands.h"
#include "dispatch/records.h"
#include "table/controls.h"
#include "tests/dispatch/seated_client.h"
#include "tests/platform/forms_test_util.h"

namespace dispatch_test {
namespace {

using app::testing::Left;
using app::testing::ResultsOf;

constexpr uint8_t kOrdinary = 0, kTrickOver = 1;
constexpr int kHallReconnect = 22;

class HandInterruptions : public SeatedClient {
 public:
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  table::MainForm& form() { return *client.mainForm; }
  cards::SeatRecord& own() { return client.cards.custom[0]; }

  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 10) clock.Advance(10);
  }
  void Deal() {
    Receive(DealOf(kHand), 3000);
    ASSERT_TRUE(client.hand.InGame);
    SentRecords();
  }
  void OwnTurn() {
    Deal();
    Seat3LeadsToTheOwnTurn();
    SentRecords();
  }
  // The own seat pays tribute.
  void TributeTurn() {
    Deal();
    Receive(Tagged(hand::WriteTributePhase({hand::kTributeKindPay, kOwnSeat, 0})));
    ASSERT_TRUE(client.hand.payTributeTurn);
    ASSERT_TRUE(ui().imggong.Visible());
    SentRecords();
  }
  // The link drops and comes back a few seconds later: the relogin goes out and is accepted.
  void Relogin() {
    socket.state = platform::Socket::kClosed;
    Run(3400);
    const std::vector<session::Record> sent = SentRecords();
    ASSERT_FALSE(sent.empty());
    ASSERT_EQ(sent.back()[session::kCmdOffset], session::kCmdRelogin);
    Receive(Tagged(dispatch::WriteReloginResult(1)));
    ASSERT_TRUE(client.session.isOnline);
  }
  // Logged in again after the hall's reconnect, and seated.
  void LoginAgain() {
    Run(400);
    SentRecords();
    socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
    for (int i = 0; i < 4; ++i) {
      socket.Deliver(app::testing::Player(app::testing::kSeats[i], app::testing::kNames[i],
                                          app::testing::kAccounts[i]));
    }
    Run(1000);
    ASSERT_TRUE(client.session.LoggedIn);
  }
  void RaiseOwn(int rank, int suit) {
    for (int i = 0; i < own().sum; ++i) {
      const cards::CardCode v = own().cards[i].Value;
      if (cards::CardRank(v) != rank || cards::CardSuit(v) != suit) continue;
      platform::Image& card = ui().cardImage0[own().cards[i].ind];
      card.SetTop(client.table.cardTop - card.Height() / 5);
    }
  }
  void PressPlay() {
    const QPoint at = forms_test::At(ui().Operation[0], 3, 3);
    forms_test::MoveTo(form(), at);
    forms_test::Press(form(), at);
    forms_test::Release(form(), at);
  }
  void RightPressOnTable() {
    const QPoint at = forms_test::At(ui().Pic1, 500, 300);
    forms_test::Press(form(), at, Qt::RightButton);
    forms_test::Release(form(), at, Qt::RightButton);
  }
  static size_t Count(const std::vector<session::Record>& sent, uint8_t cmd) {
    return static_cast<size_t>(std::count_if(
        sent.begin(), sent.end(), [cmd](const auto& r) { return r[session::kCmdOffset] == cmd; }));
  }
  static size_t Readies(const std::vector<session::Record>& sent) {
    return static_cast<size_t>(std::count_if(sent.begin(), sent.end(), [](const auto& r) {
      return r[session::kCmdOffset] == session::kCmdReadyOrLeave && r[15] == 1;
    }));
  }
  bool ActionRowShown() {
    for (int i = 0; i < 3; ++i) {
      if (ui().Operation[i].Visible() || ui().Operation[i].Enabled()) return true;
    }
    return false;
  }
  bool WatchNoticeShown() {
    return ui().imgWatchCards.Visible() || ui().lbWatchCards.Visible() ||
           ui().shapeWatchCards.Visible();
  }
  std::vector<std::string> OwnCards() {
    std::vector<std::string> out;
    for (int i = 0; i < own().sum; ++i) out.push_back(cards::CardName(own().cards[i].Value));
    std::sort(out.begin(), out.end());
    return out;
  }
};

// A client of its own for each case of a table (the fixture's would share its data folder).
class Fresh : public HandInterruptions {
 public:
  Fresh() { SetUp(); }
  void TestBody() override {}
};

// A relogin in the own turn: the server still waits for the player, and sends nothing more for
// the turn. The turn and its clock carry on: a press plays, or the clock passes for the player.
TEST(HandInterruptionCases, AReloginInTheOwnTurnLetsTheTurnGoOn) {
  for (const bool press : {true, false}) {
    SCOPED_TRACE(press ? "the player presses Play" : "the clock runs out");
    Fresh t;
    t.OwnTurn();
    t.Relogin();
    EXPECT_TRUE(t.client.hand.myTurn);
    EXPECT_TRUE(t.ui().Operation[0].Visible());
    EXPECT_TRUE(t.client.hand.turnCountdownOn);
    if (press) {
      t.RaiseOwn(14, cards::kSuitHearts);
      t.PressPlay();
      t.Run(200);
    } else {
      t.Run(21000);
    }
    const std::vector<session::Record> sent = t.SentRecords();
    ASSERT_EQ(Fresh::Count(sent, session::kCmdPlay), 1u);
    const session::Record& play = *std::find_if(sent.begin(), sent.end(), [](const auto& r) {
      return r[session::kCmdOffset] == session::kCmdPlay;
    });
    EXPECT_EQ(play[15], press ? hand::kPlayStatusPlay : hand::kPlayStatusPass);
    EXPECT_FALSE(t.client.hand.myTurn);
  }
}

// The link drops right after the press, before the play went out: the play waits for the relogin
// and goes out once it is accepted, not ahead of it.
TEST_F(HandInterruptions, APlayQueuedWhenTheLinkDropsGoesOutAfterTheRelogin) {
  OwnTurn();
  RaiseOwn(14, cards::kSuitHearts);
  PressPlay();
  ASSERT_FALSE(client.hand.myTurn);
  socket.state = platform::Socket::kClosed;
  Run(3400);
  std::vector<session::Record> sent = SentRecords();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()[session::kCmdOffset], session::kCmdRelogin);
  EXPECT_EQ(Count(sent, session::kCmdPlay), 0u);
  Receive(Tagged(dispatch::WriteReloginResult(1)));
  sent = SentRecords();
  ASSERT_EQ(Count(sent, session::kCmdPlay), 1u);
  EXPECT_EQ(sent[0][15], hand::kPlayStatusPlay);
}

// A relogin in the own tribute turn after the server gave the card (its clock ran out while the
// link was down, and the record of the card went with the old link). The records that follow
// show the tribute given: the card the server's clock gives leaves the row, the card returned
// enters, the tribute turn ends, and no card is sent.
TEST_F(HandInterruptions, AReloginInTheTributeTurnFollowsTheRecordsThatShowItGiven) {
  TributeTurn();
  Relogin();
  EXPECT_TRUE(client.hand.payTributeTurn);  // nothing says otherwise yet
  Receive(Tagged(hand::WriteTributePhase({hand::kTributeKindReturn, kSeat3, 0})));
  EXPECT_FALSE(client.hand.payTributeTurn || client.hand.tributePhase);
  Receive(Shown(kSeat3, 3, cards::kSuitClubs, 1, kOwnSeat, kSeat3), 4000);
  std::vector<std::string> expected;
  for (const cards::CardCode c : cards::Cards(kHand)) {
    if (cards::CardName(c) != "As") expected.push_back(cards::CardName(c));
  }
  expected.push_back("3c");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(OwnCards(), expected);
  EXPECT_FALSE(ui().imggong.Visible());
  // Neither the clock nor a right press gives another card.
  RaiseOwn(14, cards::kSuitHearts);
  RightPressOnTable();
  Run(25000);
  EXPECT_EQ(Count(SentRecords(), session::kCmdTribute), 0u);
}

// The hall's reconnect in the own turn or the own tribute turn: the hand ends with its buttons,
// which stay down through the new login.
TEST(HandInterruptionCases, TheHallsReconnectTakesTheHandsButtonsDown) {
  for (const bool tribute : {false, true}) {
    SCOPED_TRACE(tribute ? "the tribute turn" : "the own turn");
    Fresh t;
    if (tribute) {
      t.TributeTurn();
    } else {
      t.OwnTurn();
    }
    t.hall.Deliver(kHallReconnect);
    EXPECT_FALSE(t.ActionRowShown());
    EXPECT_FALSE(t.ui().imggong.Visible());
    t.LoginAgain();
    EXPECT_FALSE(t.ActionRowShown());
    EXPECT_FALSE(t.ui().imggong.Visible() || t.ui().Shape2.Visible());
    EXPECT_FALSE(t.client.hand.myTurn || t.client.hand.payTributeTurn);
  }
}

// The seconds to look at the dealt hand end with the hand: the hall's reconnect, its leave, a
// kick whose dialog is left open.
TEST(HandInterruptionCases, TheWatchCardsCountdownEndsWithTheHand) {
  const struct {
    const char* name;
    std::function<void(Fresh&)> end;
  } cases[] = {
      {"the hall's reconnect", [](Fresh& t) { t.hall.Deliver(kHallReconnect); }},
      {"the hall's leave", [](Fresh& t) { t.hall.Deliver(kHallLeave); }},
      {"a kick", [](Fresh& t) { t.Receive(Tagged(dispatch::WriteKick("再见")), 3000); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh t;
    t.Deal();
    t.Run(3000);
    ASSERT_TRUE(t.client.hand.watchCardsOn);
    c.end(t);
    EXPECT_FALSE(t.client.hand.watchCardsOn);
    EXPECT_FALSE(t.WatchNoticeShown());
    t.Run(10000);
    EXPECT_FALSE(t.WatchNoticeShown());
  }
}

// The ready countdown after a hand's result ends with the hall's reconnect: no ready goes out
// after the new login, and the start button is offered again.
TEST_F(HandInterruptions, TheHallsReconnectEndsTheReadyCountdown) {
  OwnTurn();
  for (const session::Record& r : ResultsOf(100)) Receive(r);
  ASSERT_TRUE(client.hand.readyCountdownOn);
  Run(2000);
  hall.Deliver(kHallReconnect);
  EXPECT_FALSE(client.hand.readyCountdownOn);
  EXPECT_FALSE(ui().imgNum.Visible());
  LoginAgain();
  Run(20000);
  EXPECT_EQ(Readies(SentRecords()), 0u);
  EXPECT_FALSE(client.table.AnNiuUsed[2]);
}

// Leaving takes the tournament clock down, and it stays down when the hall calls back.
TEST(HandInterruptionCases, LeavingTakesTheTournamentClockDown) {
  const struct {
    const char* name;
    std::function<void(Fresh&)> leave;
  } cases[] = {
      {"the exit dialog", [](Fresh& t) { t.client.flow->exits.ConfirmLeave(); }},
      {"the hall's leave", [](Fresh& t) { t.hall.Deliver(kHallLeave); }},
      {"a kick's OK",
       [](Fresh& t) {
         t.Receive(Tagged(dispatch::WriteKick("再见")), 3000);
         t.client.flow->exits.OtherExitOk();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh t;
    t.ui().lbl_matchtime.SetCaption("12:00:00");
    t.ui().lbl_matchtime.SetVisible(true);
    c.leave(t);
    t.Run(1000);
    EXPECT_FALSE(t.ui().lbl_matchtime.Visible());
    EXPECT_EQ(t.ui().lbl_matchtime.Caption(), "");
    t.hall.Deliver(kHallReconnect);
    t.Run(400);
    EXPECT_FALSE(t.ui().lbl_matchtime.Visible());
  }
}

// Out of order: the next seat and the partner act with no record of the own seat, and the third
// hands the turn back. A press in that record's first events sends nothing; once the turn is
// open, one press sends one play.
TEST_F(HandInterruptions, AnotherSeatActingClosesTheOwnTurn) {
  OwnTurn();
  Receive(PlayedOf(kSeat1, kPartner, kOrdinary, kCheck));
  EXPECT_FALSE(client.hand.myTurn);
  Receive(PlayedOf(kPartner, kSeat3, kOrdinary, kCheck));
  RaiseOwn(14, cards::kSuitHearts);
  bool pressed = false;
  clock.onPump = [&] {
    if (pressed) return;
    pressed = true;
    PressPlay();
  };
  Receive(PlayedOf(kSeat3, kOwnSeat, kOrdinary, kCheck + 1));
  clock.onPump = nullptr;
  ASSERT_TRUE(pressed);
  Run(200);
  EXPECT_EQ(Count(SentRecords(), session::kCmdPlay), 0u);
  ASSERT_TRUE(client.hand.myTurn);
  PressPlay();
  PressPlay();
  Run(200);
  EXPECT_EQ(Count(SentRecords(), session::kCmdPlay), 1u);
}

// A result record in the own turn ends it: a right press afterwards sends nothing.
TEST_F(HandInterruptions, AResultEndsTheOwnTurn) {
  OwnTurn();
  Receive(ResultsOf(100)[1]);
  EXPECT_FALSE(client.hand.myTurn || ActionRowShown() || ui().Shape2.Visible());
  Run(600);
  RaiseOwn(14, cards::kSuitHearts);
  RightPressOnTable();
  Run(200);
  EXPECT_EQ(Count(SentRecords(), session::kCmdPlay), 0u);
}

// Each countdown counts its own seconds: the ready countdown runs its fifteen seconds whatever
// ran before it, and ten beside the seconds to look at the hand.
TEST(HandInterruptionCases, EachCountdownCountsItsOwnSeconds) {
  const struct {
    const char* name;
    std::function<void(Fresh&)> before;
    std::function<void(Fresh&)> start;
    uint32_t seconds;
  } cases[] = {
      {"the results during the seconds to look at the hand",
       [](Fresh& t) {
         t.Deal();
         t.Run(1000);
       },
       [](Fresh& t) {
         for (const session::Record& r : ResultsOf(100)) t.Receive(r);
       },
       15},
      {"the results during the own tribute turn",
       [](Fresh& t) {
         t.TributeTurn();
         t.Run(15000);
       },
       [](Fresh& t) {
         for (const session::Record& r : ResultsOf(100)) t.Receive(r);
       },
       15},
      {"a player leaves during the seconds to look at the hand",
       [](Fresh& t) {
         t.Deal();
         t.Run(1000);
       },
       [](Fresh& t) { t.Receive(Left("bot2", true)); }, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh t;
    c.before(t);
    c.start(t);
    ASSERT_TRUE(t.client.hand.readyCountdownOn);
    t.SentRecords();
    t.Run(c.seconds * 1000 - 500);
    EXPECT_EQ(Fresh::Readies(t.SentRecords()), 0u);
    t.Run(2000);
    EXPECT_EQ(Fresh::Readies(t.SentRecords()), 1u);
  }
}

}  // namespace
}  // namespace dispatch_test
