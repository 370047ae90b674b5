// Hands end to end: the whole client, windows and all, started as the hall starts it, on the
// fake clock, against the test server in this process over loopback. The server deals, names
// the client to lead, takes the client's play, then runs the hand with its bots while the
// client's turns run out and play themselves, until the hand ends; then the results, the ready
// and the next hand, which begins with the tribute the last hand's places ask.
#include <algorithm>

#include "cards/card_code.h"
#include "cards/seat_hands.h"
#include "hand/records.h"
#include "hand/result_board.h"
#include "hand/tribute_rule.h"
#include "table/controls.h"
#include "tests/app/client_fixture.h"
#include "tests/hand/tick_counter.h"
#include "tests/flow/client_e2e_fixture.h"
#include "tools/server/rules.h"
#include "uikit/number_text.h"

namespace session_test {
namespace {

constexpr const char* kScenario =
    "login accept\n"
    "seat\n"
    "deal 3d level=2\n"
    "lead 4\n"
    "expect 7 play=3d\n"
    "auto hands=1\n";

// Hand 1 ends at once with seat 2 first and the client (4) last; once the client is ready, hand 2
// is dealt and the server's automatic play runs the tribute those places ask: the client pays
// seat 2, which returns a card, and then leads. The client's second hand is fixed with one big
// joker, so that the tribute is not resisted (the level is 4 now, so it holds no wild card).
constexpr const char* kTributeScenario =
    "login accept\n"
    "seat\n"
    "deal level=2\n"
    "result 2 1 8 4\n"
    "expect 16 15=1\n"
    "deal BJ SJ As Kd Qd Jd Td 9d 8d 7d 6d 5d 4d 3d Kc Qc Jc Tc 9c 8c 7c 6c 5c 4c 3c 3s 4s\n"
    "auto hands=1\n";

class HandEndToEnd : public GameEndToEnd {
 protected:
  HandEndToEnd() : GameEndToEnd("hand_e2e"), moves(table::Ui(*client.mainForm).trmMovePai) {}

  // The own slot of the card with this id, -1 none.
  int SlotOfId(int id) {
    const cards::SeatRecord& own = client.cards.custom[0];
    for (int i = 0; i < own.sum; ++i) {
      if (cards::CardId(own.cards[i].Value) == id) return i;
    }
    return -1;
  }

  hand_test::TickCounter moves;  // the deal's flying card
};

TEST_F(HandEndToEnd, AHandIsDealtPlayedAndEnded) {
  ASSERT_TRUE(StartServerAndHall(kScenario));
  ASSERT_TRUE(Start());
  app::Client& c = client;
  const cards::SeatRecord& own = c.cards.custom[0];

  // The deal: 27 cards with the animation, sorted by value, then the client leads at 25 s.
  ASSERT_TRUE(RunUntil([&] { return c.hand.ownTurn; }, 30000)) << srv->Failure();
  EXPECT_EQ(moves.ticks, 90);
  EXPECT_TRUE(c.economy.inHandForShop);
  ASSERT_EQ(own.sum, 27);
  cards::State sorted;
  sorted.custom[0] = own;
  cards::SortByValue(sorted, 0, 27, 2);
  for (int i = 0; i < 27; ++i) {
    EXPECT_EQ(own.cards[i].Value, sorted.custom[0].cards[i].Value) << i;
    EXPECT_TRUE(table::Ui(*c.mainForm).cardImage0[own.cards[i].ind].Visible()) << i;
  }
  EXPECT_EQ(c.hand.turnSecs, 25);
  EXPECT_TRUE(table::Ui(*c.mainForm).Operation[0].Visible());

  // A raised card played with the play action reaches the server and leaves the hand.
  const int slot = [&] {
    for (int i = 0; i < own.sum; ++i) {
      const cards::CardCode v = own.cards[i].Value;
      if (cards::CardRank(v) == 3 && cards::CardSuit(v) == cards::kSuitDiamonds) return i;
    }
    return -1;
  }();
  ASSERT_GE(slot, 0);
  const cards::CardCode three = own.cards[slot].Value;
  platform::Image& picture = table::Ui(*c.mainForm).cardImage0[own.cards[slot].ind];
  picture.SetTop(c.table.cardTop - picture.Height() / 5);
  c.game->PlaySelectedCards(c.mainForm->RaisedOwnCards(), false);
  ASSERT_TRUE(RunUntil([&] { return own.sum == 26; }, 5000)) << srv->Failure();
  const auto first = ClientMoves();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0][6], kServerSeat);
  EXPECT_NE(first[0][7], 0);  // the turn's check byte, which the server checked
  EXPECT_EQ(first[0][15], hand::kPlayStatusPlay);
  EXPECT_EQ(first[0][17], 1);
  EXPECT_EQ(first[0][18], cards::kSingle);
  EXPECT_EQ(first[0][20], cards::CardId(three));
  for (int i = 0; i < own.sum; ++i) EXPECT_NE(own.cards[i].Value, three);

  // The first turn with a play to beat: a right click with nothing raised passes.
  ASSERT_TRUE(RunUntil([&] { return c.hand.ownTurn && c.hand.lastPlayType != 0; }, 60000))
      << srv->Failure();
  c.game->PlaySelectedCards(c.mainForm->RaisedOwnCards(), true);
  ASSERT_TRUE(RunUntil([&] { return ClientMoves().size() == 2; }, 5000)) << srv->Failure();
  EXPECT_EQ(ClientMoves()[1][15], hand::kPlayStatusPass);

  // The other turns run out and play themselves; the bots play until the hand is over.
  ASSERT_TRUE(RunUntil([&] { return srv->game().HandsEnded() == 1; }, 1200000)) << srv->Failure();
  ASSERT_TRUE(RunUntil([&] { return srv->Finished(); }, 10000)) << srv->Failure();
  EXPECT_GT(ClientMoves().size(), 2u);
  for (const std::string& line : srv->TakeLog()) ADD_FAILURE() << line;
  EXPECT_FALSE(c.hand.ownTurn);
  EXPECT_EQ(shell.ends, 0);
}

TEST_F(HandEndToEnd, TheSecondHandStartsWithATributeTheClientPays) {
  ASSERT_TRUE(StartServerAndHall(kTributeScenario));
  ASSERT_TRUE(Start());
  app::Client& c = client;
  table::MainForm& f = *c.mainForm;
  const cards::SeatRecord& own = c.cards.custom[0];

  // Hand 1's result, the ready, hand 2's deal, then the pay button with a 20-second clock.
  ASSERT_TRUE(RunUntil([&] { return table::Ui(f).imggong.Visible(); }, 60000)) << srv->Failure();
  EXPECT_EQ(c.hand.handNo, 1);
  EXPECT_EQ(srv->game().Level(), 4);
  EXPECT_TRUE(c.hand.payTributeTurn);
  EXPECT_EQ(c.hand.tributeSecs, 20);
  EXPECT_TRUE(app::testing::ShowsPicture(table::Ui(f).imggong, 685));
  ASSERT_EQ(own.sum, 27);
  std::vector<cards::CardCode> held;
  for (int i = 0; i < own.sum; ++i) held.push_back(own.cards[i].Value);

  // The clock runs out: the highest legal card goes, the big joker the deal gave.
  const uint32_t shown = clock.TickMs();
  ASSERT_TRUE(RunUntil([&] { return CountReceived(session::kCmdTribute) == 1; }, 30000))
      << srv->Failure();
  EXPECT_GE(clock.TickMs() - shown, 20000u);
  const session::Record paid = *LastReceived(session::kCmdTribute);
  EXPECT_EQ(paid[6], kServerSeat);
  EXPECT_EQ(paid[8], hand::kTributePay);
  const auto given = std::find_if(held.begin(), held.end(),
                                  [&](cards::CardCode v) { return cards::CardId(v) == paid[9]; });
  ASSERT_NE(given, held.end());
  EXPECT_EQ(cards::CardRank(*given), cards::kRankBigJoker);
  EXPECT_TRUE(hand::TributeCardAllowed(held, *given, 4, true));
  EXPECT_EQ(own.sum, 26);
  EXPECT_FALSE(table::Ui(f).imggong.Visible());

  // The exchange: the own picture slides toward seat 3, which returned a card; the hand is back
  // at 27 with the card received under the given card's id.
  const double ownPlace = table::Ui(f).imggpai[0].Left();
  double slid = 0;
  const auto pump = clock.onPump;
  clock.onPump = [&] {
    pump();
    slid = std::max(slid, table::Ui(f).imggpai[0].Left() - ownPlace);
  };
  ASSERT_TRUE(RunUntil([&] { return own.sum == 27; }, 30000)) << srv->Failure();
  clock.onPump = pump;
  EXPECT_GT(slid, 200);
  for (int k = 0; k < 8; ++k) EXPECT_FALSE(table::Ui(f).imggpai[k].Visible()) << k;
  const int slot = SlotOfId(paid[9]);
  ASSERT_GE(slot, 0);
  const cards::CardCode received = own.cards[slot].Value;
  EXPECT_NE(cards::CardRank(received), cards::kRankBigJoker);
  EXPECT_EQ((received >> 16) & 0xFF, 16);
  EXPECT_TRUE(table::Ui(f).cardImage0[own.cards[slot].ind].Visible());

  // The client leads: the received card, played, goes out under that id.
  ASSERT_TRUE(RunUntil([&] { return c.hand.ownTurn; }, 30000)) << srv->Failure();
  platform::Image& picture = table::Ui(f).cardImage0[own.cards[SlotOfId(paid[9])].ind];
  picture.SetTop(c.table.cardTop - picture.Height() / 5);
  c.game->PlaySelectedCards(c.mainForm->RaisedOwnCards(), false);
  ASSERT_TRUE(RunUntil([&] { return ClientMoves().size() == 1; }, 5000)) << srv->Failure();
  EXPECT_EQ(ClientMoves()[0][17], 1);
  EXPECT_EQ(ClientMoves()[0][20], paid[9]);
  ASSERT_TRUE(RunUntil([&] { return own.sum == 26; }, 5000)) << srv->Failure();

  // The bots and the client's time-outs finish the hand; the server refused nothing.
  ASSERT_TRUE(RunUntil([&] { return srv->game().HandsEnded() == 2; }, 1200000)) << srv->Failure();
  for (const std::string& line : srv->TakeLog()) ADD_FAILURE() << line;
  EXPECT_EQ(shell.ends, 0);
}

TEST_F(HandEndToEnd, HandsFollowOneAnotherWithTheirResults) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\nauto hands=2\n"));
  ASSERT_TRUE(Start());
  app::Client& c = client;
  hand::ScoreWindows& windows = *c.scoreWindows;
  auto readies = [&] {
    int n = 0;
    for (const session::Record& r : srv->Received()) {
      n += r[session::kCmdOffset] == session::kCmdReadyOrLeave && r[15] == 1;
    }
    return n;
  };
  for (int n = 1; n <= 2; ++n) {
    ASSERT_TRUE(RunUntil([&] { return c.hand.handNo == n; }, 1500000)) << srv->Failure();
    const server::Game& game = srv->game();
    EXPECT_EQ(game.HandsEnded(), n);
    EXPECT_EQ(windows.Hero().Num.ListCount(), n);
    for (int s = 0; s < 4; ++s) {
      const int seat = server::SeatIndex(c.cards.custom[s].seat);
      ASSERT_GE(seat, 0);
      // What the others still hold lies face up; a single card is not laid out.
      const size_t held = game.hands()[seat].size();
      if (s > 0 && held > 1) {
        for (size_t k = 0; k < held; ++k) {
          EXPECT_TRUE((*form().SeatCards(s))[static_cast<int>(k)].Visible()) << s << " " << k;
        }
      }
      EXPECT_EQ(windows.Hero().Grade[s].ListCount(), n) << s;
      const double gold = game.score().gold[seat];
      EXPECT_EQ(c.dispatch.Detail[s].gold, gold) << s;
      EXPECT_EQ(ui().Cash[s].Caption(), uikit::NumberText(gold) + "金币") << s;
      EXPECT_EQ(ui().Level[s].Caption(),
                hand::SeatLevelCaption(std::min(40, 1 + game.score().wins[seat])))
          << s;
    }
    // The board comes up, the ready countdown runs out and readies, the next hand is dealt.
    ASSERT_TRUE(RunUntil([&] { return windows.Score().Visible(); }, 3000));
    ASSERT_TRUE(RunUntil([&] { return readies() == n; }, 20000)) << srv->Failure();
    if (n == 1) {
      ASSERT_TRUE(RunUntil([&] { return c.hand.InGame; }, 20000)) << srv->Failure();
      EXPECT_EQ(c.hand.handNo, 1);
    }
  }
  ASSERT_TRUE(RunUntil([&] { return srv->Finished(); }, 10000)) << srv->Failure();
  for (const std::string& line : srv->TakeLog()) ADD_FAILURE() << line;
  EXPECT_EQ(shell.ends, 0);
}

}  // namespace
}  // namespace session_test
