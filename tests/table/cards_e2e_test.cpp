// Whole hands end to end by a player's hand on the mouse: the client, windows and all, started
// as the hall starts it, against the test server's bots in this process. One hand is played with
// the action buttons only (hint, play, pass), another with the cards only (clicks, a drag and
// right presses), every own turn answered before its clock runs out.
#include <functional>

#include "cards/hints.h"
#include "hand/play_building.h"
#include "table/controls.h"
#include "tests/flow/client_e2e_fixture.h"
#include "tests/table/card_table_fixture.h"

namespace table_test {
namespace {

using session_test::GameEndToEnd;

constexpr const char* kScenario =
    "login accept\n"
    "seat\n"
    "deal level=2\n"
    "lead 4\n"
    "auto hands=1\n";

constexpr int kPlay = 0, kHint = 1, kPass = 2;

class CardsEndToEnd : public GameEndToEnd {
 protected:
  CardsEndToEnd()
      : GameEndToEnd("cards_e2e"), mouse(*client.mainForm, client.table, client.cards.custom[0]) {}

  bool HandOver() { return srv->game().HandsEnded() == 1; }

  // Plays the hand to its end with `answer` on every own turn; each answer must reach the
  // server well before the turn's clock would answer for the player.
  void PlayHand(const std::function<void()>& answer) {
    ASSERT_TRUE(StartServerAndHall(kScenario));
    ASSERT_TRUE(Start());
    int turns = 0;
    for (;;) {
      ASSERT_TRUE(RunUntil([&] { return (client.hand.ownTurn && client.hand.myTurn) || HandOver(); },
                           1200000))
          << srv->Failure();
      if (HandOver()) break;
      const size_t before = ClientMoves().size();
      answer();
      ++turns;
      ASSERT_TRUE(RunUntil([&] { return ClientMoves().size() > before; }, 5000))
          << "turn " << turns << ": nothing sent; " << srv->Failure();
    }
    ASSERT_TRUE(RunUntil([&] { return srv->Finished(); }, 10000)) << srv->Failure();
    for (const std::string& line : srv->TakeLog()) ADD_FAILURE() << line;
    EXPECT_GT(turns, 1);
    EXPECT_EQ(ClientMoves().size(), static_cast<size_t>(turns));  // no turn ran out
    EXPECT_EQ(client.session.cd.timeOutAuto_Num, 0);
    EXPECT_EQ(shell.ends, 0);
  }

  // The hint table's candidates for the own turn as it stands.
  cards::State Candidates() {
    cards::State list = client.cards;
    const hand::State& h = client.hand;
    cards::ClearHints(list);
    if (h.lastPlayType == 0) {
      cards::PromptLead(list);
    } else {
      cards::PromptFollow(list, h.lastPlayType, h.lastPlayCount,
                          std::span<const cards::CardCode>(h.lastPlayCards.data(), h.lastPlayCount));
    }
    return list;
  }
  int SlotOfCode(cards::CardCode code) {
    const cards::SeatRecord& own = client.cards.custom[0];
    for (int i = 0; i < own.sum; ++i) {
      if (own.cards[i].Value == code) return i;
    }
    return -1;
  }

  TableMouse mouse;
};

TEST_F(CardsEndToEnd, AHandPlayedWithTheButtonsOnly) {
  table::MainForm& f = form();
  int hintPasses = 0, plays = 0;
  PlayHand([&] {
    // Hint, then play; a refused candidate takes the next hint; nothing that beats the table
    // and the hint passes by itself.
    for (int attempt = 0; attempt < 40 && client.hand.ownTurn; ++attempt) {
      mouse.ClickControl(table::Ui(f).Operation[kHint]);
      if (!client.hand.ownTurn) {
        ++hintPasses;
        return;
      }
      mouse.ClickControl(table::Ui(f).Operation[kPlay]);
      if (!client.hand.ownTurn) ++plays;
    }
    if (client.hand.ownTurn) mouse.ClickControl(table::Ui(f).Operation[kPass]);
  });
  EXPECT_GT(plays, 0);
}

TEST_F(CardsEndToEnd, AHandPlayedWithTheCardsOnly) {
  bool dragged = false;
  int plays = 0;
  PlayHand([&] {
    cards::SeatRecord& own = client.cards.custom[0];
    if (!dragged && own.sum > 8) {
      // Rearrange first: two raised cards dragged past the left end land first, lowered.
      dragged = true;
      const std::string second = cards::CardName(own.cards[5].Value);
      const std::string first = cards::CardName(own.cards[4].Value);
      mouse.ClickCard(4);
      mouse.ClickCard(5);
      const QPoint at = mouse.CardPoint(4, 30);
      mouse.Press(at);
      for (int step = 1; step <= 10; ++step) mouse.MoveTo(TableMouse::Shifted(at, -30 * step, 2));
      mouse.Release(TableMouse::Shifted(at, -300, 2));
      EXPECT_EQ(cards::CardName(own.cards[0].Value), first);
      EXPECT_EQ(cards::CardName(own.cards[1].Value), second);
      EXPECT_TRUE(mouse.RaisedSlots().empty());
    }
    // The first candidate of the hint search that may be played, raised card by card.
    const cards::State list = Candidates();
    for (int row = 1; row <= list.hintCount; ++row) {
      const std::span<const int32_t> codes = cards::HintCards(list, row);
      const std::vector<cards::CardCode> selection(codes.begin(), codes.end());
      if (!hand::PlayButtonUsable(selection, client.hand, client.cards.LevelCards[0])) continue;
      for (cards::CardCode code : selection) mouse.ClickCard(SlotOfCode(code));
      mouse.RightPressCard(SlotOfCode(selection[0]));
      ++plays;
      return;
    }
    // Nothing to follow with: a right press with nothing raised passes.
    mouse.RightPressCard(0);
  });
  EXPECT_TRUE(dragged);
  EXPECT_GT(plays, 0);
}

}  // namespace
}  // namespace table_test
