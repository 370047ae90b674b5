// The hand's engine on a recording display, the fake clock and the real send ring: every input in
// every phase of the hand (the phase it leaves, the records it sends, the own turn after it), and
// what each input tells the display in the phase it belongs to. The interruptions, the records
// that bring the hand in line after a relogin, the countdowns side by side and the interruptions
// of a wait are rows too.
#include "hand/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cards/notation.h"
#include "hand/hand_records.h"
#include "hand/move_records.h"
#include "tests/hand/seat_bits.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_socket.h"
#include "tests/support/other_states.h"

namespace hand {
namespace {

constexpr uint8_t kCheck = 0x21;
constexpr uint8_t kOrdinary = 0;  // a play status that leaves the trick open
constexpr const char* kHand =
    "Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s Ad Kd Qd";

PlayedRecord Played(uint8_t seat, uint8_t next, uint8_t status, const char* notation = "",
                    uint8_t type = 0) {
  PlayedRecord r;
  r.seatBit = seat;
  r.playNextSeat = next;
  r.playStatus = status;
  r.optcheck = kCheck;
  r.playCards = cards::Cards(notation);
  r.playCount = static_cast<uint8_t>(r.playCards.size());
  r.playType = type;
  return r;
}

DealRecord FullDeal() {
  DealRecord d;
  d.seatBit = kOwn;
  d.dealCount = cards::kHandSize;
  d.dealLevel = d.dealOurLevel = d.dealTheirLevel = 2;
  const std::vector<cards::CardCode> dealt = cards::Cards(kHand);
  std::copy(dealt.begin(), dealt.end(), d.dealCards.begin());
  return d;
}

// A tribute card shown at a seat; with exchange, the pair of the own seat and seat 3 swaps.
TributeExchange Shown(uint8_t giver, const char* card, bool exchange = false) {
  const cards::CardCode c = cards::Cards(card).at(0);
  TributeExchange r;
  r.seatBit = giver;
  r.tributeRank = static_cast<uint8_t>(cards::CardRank(c));
  r.tributeSuit = static_cast<uint8_t>(cards::CardSuit(c));
  if (exchange) {
    r.exchangeNow = 1;
    r.exchangePairs = 1;
    r.pairSeat1 = kOwn;
    r.pairSeat2 = kSeat3;
  }
  return r;
}

session::Record Result(uint8_t seat) {
  HandResult r;
  r.seatBit = seat;
  return WriteHandResult(r);
}

std::string PhaseName(HandPhase p) {
  switch (p) {
    case HandPhase::kNone:
      return "none";
    case HandPhase::kDealt:
      return "dealt";
    case HandPhase::kTribute:
      return "tribute";
    case HandPhase::kPlaying:
      return "playing";
    case HandPhase::kResult:
      return "result";
  }
  return "?";
}

std::string Join(const std::vector<std::string>& words) {
  if (words.empty()) return "-";
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
  return out;
}

class GameTest : public ::testing::Test {
 public:
  GameTest() {
    socket.state = platform::Socket::kConnected;
    st.loginOut = true;  // the link has carried its login
    st.isOnline = true;
    s.cards.custom[0].seat = kOwn;
    s.cards.LevelCards[0] = 2;
    s.table.turnSeconds = 20;
    game.StartUp();
  }

  // The records the engine queued since the last call, as words: "play 1", "pass", "tribute 1".
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    while (st.SendRing.Waiting() >= session::kRecordSize) {
      session::Record r;
      st.SendRing.TakeRecord(r);
      if (r[session::kCmdOffset] == session::kCmdTribute) {
        out.push_back("tribute " + std::to_string(r[8]));
      } else if (r[session::kCmdOffset] == session::kCmdPlay) {
        out.push_back(r[15] == kPlayStatusPass ? "pass" : "play " + std::to_string(r[17]));
      } else {
        out.push_back("command " + std::to_string(r[session::kCmdOffset]));
      }
    }
    return out;
  }
  // The picture element of the own card of this notation; -1 when the hand has none.
  int Element(const char* card) {
    const cards::CardCode c = cards::Cards(card).at(0);
    const cards::SeatRecord& own = s.cards.custom[0];
    for (int i = 0; i < own.sum; ++i) {
      if (cards::CardRank(own.cards[i].Value) == cards::CardRank(c) &&
          cards::CardSuit(own.cards[i].Value) == cards::CardSuit(c))
        return own.cards[i].ind;
    }
    return -1;
  }
  // The player raises a card, as the table tells the engine.
  void Raise(const char* card) {
    const int element = Element(card);
    if (element < 0) return;  // not in the hand: nothing to raise
    raised.set(static_cast<size_t>(element));
    game.RaisedCardsSet(raised);
  }
  // One second on the clock, then the main loop's countdowns.
  void Tick() {
    clock.Advance(1000);
    game.CountdownsTick();
  }
  std::string Turn() const {
    if (game.IsOpen()) return "open";
    return game.MayAct() ? "may" : "closed";
  }
  // The phase, the records sent and the own turn, as a matrix cell shows them.
  std::string Cell() { return PhaseName(game.Phase()) + " | " + Join(Sent()) + " | " + Turn(); }

  session::State st;
  platform::FakeClock clock;
  platform::FakeSocket socket;
  session::testing::OtherStates s{st, clock, socket};
  Game& game = s.game;
  hand_test::RecordingDisplay& display = s.display;
  cards::RaisedCards raised;
};

using Step = std::function<void(GameTest&)>;

// The phases the rows start from, each reached through the engine's inputs.
void Dealt(GameTest& t) { t.game.OnDeal(FullDeal()); }
// The opening record names seat 3: its clock runs.
void Watching(GameTest& t) {
  Dealt(t);
  t.game.OnPlayed(Played(kSeat1, kSeat3, kOrdinary));
}
// Seat 3 plays a single nine: the own turn opens, with pass.
void OwnTurn(GameTest& t) {
  Watching(t);
  t.game.OnPlayed(Played(kSeat3, kOwn, kOrdinary, "9c", cards::kSingle));
}
// The own seat pays tribute.
void Tribute(GameTest& t) {
  Dealt(t);
  t.game.OnTributePhase({kTributeKindPay, kOwn, 0});
}
void ResultIn(GameTest& t) {
  OwnTurn(t);
  t.game.OnHandResult(Result(kOwn), false);
}

struct Named {
  const char* name;
  Step step;
};

const Named kPhases[] = {
    {"none", [](GameTest&) {}}, {"watching", Watching}, {"own turn", OwnTurn},
    {"tribute", Tribute},       {"result", ResultIn},
};

// Every input of the engine, once each.
const Named kInputs[] = {
    {"deal", [](GameTest& t) { t.game.OnDeal(FullDeal()); }},
    {"tribute phase",
     [](GameTest& t) {
       t.game.OnTributePhase({kTributeKindPay, kOwn, 0});
     }},
    {"tribute card of seat 3", [](GameTest& t) { t.game.OnTributeCard(Shown(kSeat3, "Kc")); }},
    {"tribute card of the own seat", [](GameTest& t) { t.game.OnTributeCard(Shown(kOwn, "Ah")); }},
    {"another seat's play",
     [](GameTest& t) {
       t.game.OnPlayed(Played(kSeat1, kPartner, kOrdinary, "Tc", cards::kSingle));
     }},
    {"a play naming the own seat",
     [](GameTest& t) { t.game.OnPlayed(Played(kSeat3, kOwn, kOrdinary, "9c", cards::kSingle)); }},
    {"the own seat's play",
     [](GameTest& t) { t.game.OnPlayed(Played(kOwn, kSeat1, kOrdinary, "Qd", cards::kSingle)); }},
    {"partner's hand",
     [](GameTest& t) {
       t.game.OnPartnerHand({3, cards::Cards("2c 3c 4c")});
     }},
    {"hand result", [](GameTest& t) { t.game.OnHandResult(Result(kSeat1), false); }},
    {"3-2-1 countdown", [](GameTest& t) { t.game.OnTableCountdown({true}); }},
    {"table start",
     [](GameTest& t) {
       t.game.OnSeatState({0, 0, 0, false, 0});
     }},
    {"coin shortage",
     [](GameTest& t) {
       t.game.OnSeatState({3, kSeat1, 0, false, 0});
     }},
    {"player ready",
     [](GameTest& t) {
       t.game.OnPlayerReady({true, ""});
     }},
    {"a second", [](GameTest& t) { t.Tick(); }},
    {"the clock runs out",
     [](GameTest& t) {
       for (int i = 0; i < 30; ++i) t.Tick();
     }},
    {"play button",
     [](GameTest& t) {
       t.Raise("Ah");
       if (t.game.ActionButtonPressed(true)) t.game.Play(t.raised);
     }},
    {"pass button",
     [](GameTest& t) {
       if (t.game.ActionButtonPressed(true)) t.game.Pass();
     }},
    {"hint",
     [](GameTest& t) {
       if (t.game.ActionButtonPressed(true)) t.game.Hint();
     }},
    {"right press", [](GameTest& t) { t.game.RightPress(t.raised); }},
    {"tribute button",
     [](GameTest& t) {
       t.Raise("Ah");
       t.game.TributeButtonPressed(t.raised);
     }},
    {"raised cards changed",
     [](GameTest& t) {
       t.Raise("Ah");
       t.game.RaisedCardsChanged(t.raised);
     }},
    {"automatic play chosen, then two seconds",
     [](GameTest& t) {
       t.game.AutoPlayChosen();
       t.Tick();
       t.Tick();
     }},
    {"right press with a card raised",
     [](GameTest& t) {
       t.Raise("Ah");
       t.game.RightPress(t.raised);
     }},
    {"the held results shown", [](GameTest& t) { t.game.ShowSavedResults(); }},
    {"start-up", [](GameTest& t) { t.game.StartUp(); }},
    {"new login", [](GameTest& t) { t.game.NewLogin(); }},
    {"the session ends", [](GameTest& t) { t.game.Interrupt(Interruption::kSessionEnd); }},
    {"hall reconnect", [](GameTest& t) { t.game.Interrupt(Interruption::kHallReconnect); }},
    {"the table left", [](GameTest& t) { t.game.Interrupt(Interruption::kLeave); }},
    {"new-hand reset", [](GameTest& t) { t.game.ResetTableForNewHand(); }},
    {"the seats' hands cleared", [](GameTest& t) { t.game.ClearSeatHands(); }},
};

// A test of its own for each row: the rows build one on the stack each.
class Row : public GameTest {
 public:
  void TestBody() override {}
};

// Rows: the phase, then for each input in kInputs' order the cell "phase | sent | turn".
struct MatrixRow {
  const char* phase;
  std::vector<const char*> cells;
};

const MatrixRow kMatrix[] = {
    {"none",
     {
         "playing | - | closed",  // deal
         "none | - | closed",     // tribute phase
         "none | - | closed",     // tribute card of seat 3
         "none | - | closed",     // tribute card of the own seat
         "none | - | closed",     // another seat's play
         "none | - | closed",     // a play naming the own seat
         "none | - | closed",     // the own seat's play
         "none | - | closed",     // partner's hand
         "none | - | closed",     // hand result
         "none | - | closed",     // 3-2-1 countdown
         "none | - | closed",     // table start
         "none | - | closed",     // coin shortage
         "none | - | closed",     // player ready
         "none | - | closed",     // a second
         "none | - | closed",     // the clock runs out
         "none | - | closed",     // play button
         "none | - | closed",     // pass button
         "none | - | closed",     // hint
         "none | - | closed",     // right press
         "none | - | closed",     // tribute button
         "none | - | closed",     // raised cards changed
         "none | - | closed",     // automatic play chosen, then two seconds
         "none | - | closed",     // right press with a card raised
         "none | - | closed",     // the held results shown
         "none | - | closed",     // start-up
         "none | - | closed",     // new login
         "none | - | closed",     // the session ends
         "none | - | closed",     // hall reconnect
         "none | - | closed",     // the table left
         "none | - | closed",     // new-hand reset
         "none | - | closed",     // the seats' hands cleared
     }},
    {"watching",
     {
         "playing | - | closed",  // deal
         "tribute | - | closed",  // tribute phase
         "playing | - | closed",  // tribute card of seat 3
         "playing | - | closed",  // tribute card of the own seat
         "playing | - | closed",  // another seat's play
         "playing | - | open",    // a play naming the own seat
         "playing | - | closed",  // the own seat's play
         "playing | - | closed",  // partner's hand
         "result | - | closed",   // hand result
         "playing | - | closed",  // 3-2-1 countdown
         "playing | - | closed",  // table start
         "none | - | closed",     // coin shortage
         "playing | - | closed",  // player ready
         "playing | - | closed",  // a second
         "playing | - | closed",  // the clock runs out
         "playing | - | closed",  // play button
         "playing | - | closed",  // pass button
         "playing | - | closed",  // hint
         "playing | - | closed",  // right press
         "playing | - | closed",  // tribute button
         "playing | - | closed",  // raised cards changed
         "playing | - | closed",  // automatic play chosen, then two seconds
         "playing | - | closed",  // right press with a card raised
         "playing | - | closed",  // the held results shown
         "none | - | closed",     // start-up
         "playing | - | closed",  // new login
         "none | - | closed",     // the session ends
         "none | - | closed",     // hall reconnect
         "none | - | closed",     // the table left
         "none | - | closed",     // new-hand reset
         "none | - | closed",     // the seats' hands cleared
     }},
    {"own turn",
     {
         "playing | - | open",         // deal
         "tribute | - | open",         // tribute phase
         "playing | - | open",         // tribute card of seat 3
         "playing | - | open",         // tribute card of the own seat
         "playing | - | closed",       // another seat's play
         "playing | - | open",         // a play naming the own seat
         "playing | - | closed",       // the own seat's play
         "playing | - | open",         // partner's hand
         "result | - | closed",        // hand result
         "playing | - | open",         // 3-2-1 countdown
         "playing | - | open",         // table start
         "none | - | open",            // coin shortage
         "playing | - | open",         // player ready
         "playing | - | open",         // a second
         "playing | pass | closed",    // the clock runs out
         "playing | play 1 | closed",  // play button
         "playing | pass | closed",    // pass button
         "playing | - | open",         // hint
         "playing | pass | closed",    // right press
         "playing | - | open",         // tribute button
         "playing | - | open",         // raised cards changed
         "playing | pass | closed",    // automatic play chosen, then two seconds
         "playing | play 1 | closed",  // right press with a card raised
         "playing | - | open",         // the held results shown
         "none | - | closed",          // start-up
         "playing | - | open",         // new login
         "none | - | closed",          // the session ends
         "none | - | closed",          // hall reconnect
         "none | - | closed",          // the table left
         "none | - | open",            // new-hand reset
         "none | - | open",            // the seats' hands cleared
     }},
    {"tribute",
     {
         "tribute | - | closed",          // deal
         "tribute | - | closed",          // tribute phase
         "tribute | - | closed",          // tribute card of seat 3
         "tribute | - | closed",          // tribute card of the own seat
         "playing | - | closed",          // another seat's play
         "playing | - | open",            // a play naming the own seat
         "playing | - | closed",          // the own seat's play
         "tribute | - | closed",          // partner's hand
         "result | - | closed",           // hand result
         "tribute | - | closed",          // 3-2-1 countdown
         "tribute | - | closed",          // table start
         "none | - | closed",             // coin shortage
         "tribute | - | closed",          // player ready
         "tribute | - | closed",          // a second
         "tribute | tribute 1 | closed",  // the clock runs out
         "tribute | - | closed",          // play button
         "tribute | - | closed",          // pass button
         "tribute | - | closed",          // hint
         "tribute | - | closed",          // right press
         "tribute | tribute 1 | closed",  // tribute button
         "tribute | - | closed",          // raised cards changed
         "tribute | - | closed",          // automatic play chosen, then two seconds
         "tribute | - | closed",          // right press with a card raised
         "tribute | - | closed",          // the held results shown
         "none | - | closed",             // start-up
         "tribute | - | closed",          // new login
         "none | - | closed",             // the session ends
         "none | - | closed",             // hall reconnect
         "none | - | closed",             // the table left
         "none | - | closed",             // new-hand reset
         "none | - | closed",             // the seats' hands cleared
     }},
    {"result",
     {
         "playing | - | closed",        // deal: the next hand's, the result records come
         "result | - | closed",         // tribute phase
         "result | - | closed",         // tribute card of seat 3
         "result | - | closed",         // tribute card of the own seat
         "result | - | closed",          // another seat's play
         "result | - | closed",         // a play naming the own seat
         "result | - | closed",       // the own seat's play
         "result | - | closed",         // partner's hand
         "result | - | closed",         // hand result
         "result | - | closed",         // 3-2-1 countdown
         "result | - | closed",         // table start
         "none | - | closed",           // coin shortage
         "result | - | closed",         // player ready
         "result | - | closed",         // a second
         "result | - | closed",         // the clock runs out
         "result | - | closed",  // play button
         "result | - | closed",    // pass button
         "result | - | closed",         // hint
         "result | - | closed",    // right press
         "result | - | closed",         // tribute button
         "result | - | closed",         // raised cards changed
         "result | - | closed",         // automatic play chosen, then two seconds
         "result | - | closed",  // right press with a card raised
         "result | - | closed",         // the held results shown
         "none | - | closed",         // start-up
         "result | - | closed",         // new login
         "none | - | closed",         // the session ends
         "none | - | closed",         // hall reconnect
         "none | - | closed",           // the table left
         "none | - | closed",           // new-hand reset
         "none | - | closed",           // the seats' hands cleared
     }},
};

TEST(Game, EachInputInEachPhase) {
  for (const Named& phase : kPhases) {
    const MatrixRow* row = nullptr;
    for (const MatrixRow& r : kMatrix) {
      if (std::string(r.phase) == phase.name) row = &r;
    }
    ASSERT_NE(row, nullptr) << phase.name;
    ASSERT_EQ(row->cells.size(), std::size(kInputs)) << phase.name;
    for (size_t k = 0; k < std::size(kInputs); ++k) {
      Row t;
      phase.step(t);
      t.Sent();
      t.display.Take();
      kInputs[k].step(t);
      EXPECT_EQ(t.Cell(), row->cells[k]) << phase.name << ": " << kInputs[k].name;
    }
  }
}

// What an input tells the display in the phase it belongs to, and the records it sends.
struct DisplayRow {
  const char* name;
  Step before;
  Step input;
  std::vector<std::string> told;
  std::vector<std::string> sent;
};

const DisplayRow kDisplayRows[] = {
    {"a full deal",
     [](GameTest&) {},
     [](GameTest& t) { t.game.OnDeal(FullDeal()); },
     {"hide big play", "hide clock", "hide watch", "hide buttons", "hide tribute button",
      "reset table", "continue picture", "pile", "take cards 27", "levels", "order buttons",
      "flush button", "count 1 27", "count 2 27", "count 3 27", "show watch 7"},
     {}},
    {"another seat's deal",
     [](GameTest&) {},
     [](GameTest& t) {
       DealRecord d = FullDeal();
       d.seatBit = kSeat1;
       t.game.OnDeal(d);
     },

     {"hide big play"},
     {}},
    {"the tribute phase: the own seat pays",
     Dealt,
     [](GameTest& t) {
       t.game.OnTributePhase({kTributeKindPay, kOwn, 0});
     },
     {"hide watch", "tribute button pay", "clock - 20", "count 1 27", "count 2 27", "count 3 27"},
     {}},
    {"the tribute phase: another seat returns",
     Dealt,
     [](GameTest& t) {
       t.game.OnTributePhase({kTributeKindReturn, kSeat1, 0});
     },
     {"hide watch", "waiting 128", "clock - 20", "count 1 27", "count 2 27", "count 3 27"},
     {}},
    {"a resisted tribute",
     Dealt,
     [](GameTest& t) {
       t.game.OnTributePhase({kTributeKindResistOne, kSeat1, 0});
     },
     {"hide watch", "tribute card 1", "tribute card 5", "resist 1", "count 1 27", "count 2 27",
      "count 3 27"},
     {}},
    {"another seat's tribute card",
     Tribute,
     [](GameTest& t) { t.game.OnTributeCard(Shown(kSeat3, "Kc")); },
     {"hide tribute button", "tribute card 3", "count 1 27", "count 2 27", "count 3 27"},
     {}},
    // A fault mended: the server gives the own card when its countdown runs out first.
    {"the server gives the own card",
     Tribute,
     [](GameTest& t) { t.game.OnTributeCard(Shown(kOwn, "Ah")); },
     {"hide tribute button", "tribute card 0", "hide card 0", "relay row", "hide clock",
      "hide tribute button", "count 1 27", "count 2 27", "count 3 27"},
     {}},
    {"after the server gave the own card, the tribute button gives nothing",
     [](GameTest& t) {
       Tribute(t);
       t.game.OnTributeCard(Shown(kOwn, "Ah"));
     },
     [](GameTest& t) {
       t.Raise("Ah");
       t.game.TributeButtonPressed(t.raised);
     },

     {},
     {}},
    {"the exchange after the own card given",
     [](GameTest& t) {
       Tribute(t);
       t.Raise("Ah");
       t.game.TributeButtonPressed(t.raised);
     },
     [](GameTest& t) { t.game.OnTributeCard(Shown(kSeat3, "Kc", true)); },
     {"hide tribute button", "tribute card 3", "slide", "received 0", "sort 1", "count 1 27",
      "count 2 27", "count 3 27"},
     {}},
    {"another seat's play, another seat next",
     Watching,
     [](GameTest& t) { t.game.OnPlayed(Played(kSeat3, kSeat1, kOrdinary, "Tc", cards::kSingle)); },
     {"hide watch", "hide clock", "play 3 1", "clock 1 20", "count 3 26"},
     {}},
    {"a play that hands the turn to the own seat",
     Watching,
     [](GameTest& t) { t.game.OnPlayed(Played(kSeat3, kOwn, kOrdinary, "9c", cards::kSingle)); },
     {"hide watch", "hide clock", "play 3 1", "hide previous 0", "hide trick 0",
      "play buttons with pass", "clock 0 20", "play unlit", "count 3 26"},
     {}},
    {"the opening record names the own seat: a lead",
     Dealt,
     [](GameTest& t) { t.game.OnPlayed(Played(kSeat3, kOwn, kStatusTrickOver)); },
     {"hide watch", "hide clock", "to previous 3", "hide previous 0", "hide trick 0",
      "play buttons", "clock 0 25", "play unlit", "count 3 27"},
     {}},
    {"the own seat's record: the server played for the player",
     OwnTurn,
     [](GameTest& t) { t.game.OnPlayed(Played(kOwn, kSeat1, kOrdinary, "Qd", cards::kSingle)); },
     {"hide watch", "hide clock", "hide buttons", "own play 1", "clock 1 20"},
     {}},
    // A fault mended: the own turn stayed open, so a press sent a play out of turn.
    {"another seat passes in the own turn: the turn and its buttons go",
     OwnTurn,
     [](GameTest& t) { t.game.OnPlayed(Played(kSeat1, kPartner, kOrdinary)); },
     {"hide watch", "hide clock", "hide buttons", "to previous 1", "clock 2 20", "count 1 27"},
     {}},
    {"the own hand cannot follow: the pass goes by itself",
     [](GameTest& t) {
       Watching(t);
       t.s.cards.custom[0].sum = 2;
     },
     [](GameTest& t) {
       t.game.OnPlayed(Played(kSeat3, kOwn, kOrdinary, "9c 9d 9s", cards::kTriple));
     },
     {"hide watch", "hide clock", "play 3 3", "hide previous 0", "hide trick 0", "hide clock",
      "count 3 24"},
     {"pass"}},
    {"the partner's hand",
     Watching,
     [](GameTest& t) {
       t.game.OnPartnerHand({3, cards::Cards("2c 3c 4c")});
     },
     {"partner card 0", "partner card 1", "partner card 2"},
     {}},
    // A fault mended: the turn stayed open, and a press after the result sent a play.
    {"a result record in the own turn",
     OwnTurn,
     [](GameTest& t) { t.game.OnHandResult(Result(kSeat1), false); },
     {"hide clock", "hide watch", "hide buttons", "hide tribute button", "hide level",
      "hide counts"},
     {}},
    {"the fourth result record",
     OwnTurn,
     [](GameTest& t) {
       for (uint8_t seat : {kOwn, kSeat1, kPartner, kSeat3})
         t.game.OnHandResult(Result(seat), false);
     },

     {"hide clock", "hide watch", "hide buttons", "hide tribute button", "hide level",
      "hide counts", "hide watch", "hide buttons", "hide tribute button", "hide level",
      "hide counts", "hide watch", "hide buttons", "hide tribute button", "hide level",
      "hide counts", "hide watch", "hide buttons", "hide tribute button", "hide level",
      "hide counts", "result", "hide clock", "digit 15", "reveal clock"},
     {}},
    {"a result record the plug-in shows first",
     OwnTurn,
     [](GameTest& t) { t.game.OnHandResult(Result(kSeat1), true); },
     {"hide clock", "hide watch", "hide buttons", "hide tribute button", "hide level",
      "hide counts"},
     {}},
    {"the 3-2-1 countdown",
     [](GameTest&) {},
     [](GameTest& t) { t.game.OnTableCountdown({true}); },
     {"countdown"},
     {}},
    {"a table start with the time limit",
     [](GameTest& t) { t.s.dispatch.g_bTimeLimit = true; },
     [](GameTest& t) {
       t.game.OnSeatState({0, 0, 1, true, 0});
     },
     {"stop countdown", "place shuffle", "raise shuffle"},
     {}},
    {"a coin shortage",
     Watching,
     [](GameTest& t) {
       t.game.OnSeatState({3, kSeat1, 0, false, 0});
     },
     {"stop countdown", "shuffle down"},
     {}},
    {"the seats after the own ready before the first hand",
     [](GameTest& t) {
       t.s.cards.custom[1].name = "east";
       t.s.cards.custom[2].name = "north";
       t.game.OnPlayerReady({true, "east"});
     },
     [](GameTest& t) {
       t.game.OnPlayerReady({true, "north"});
     },
     {"ready 2", "reset table", "clear hands"},
     {}},
    {"a second of the own turn", OwnTurn, [](GameTest& t) { t.Tick(); }, {"digit 19"}, {}},
    {"the own turn runs out: a pass",
     OwnTurn,
     [](GameTest& t) {
       while (t.s.hand.turnCountdownOn) t.Tick();
     },
     {"digit 19", "digit 18", "digit 17",   "digit 16",    "digit 15", "digit 14",
      "digit 13", "digit 12", "digit 11",   "digit 10",    "digit 9",  "digit 8",
      "digit 7",  "digit 6",  "digit 5",    "digit 4",     "digit 3",  "digit 2",
      "digit 1",  "digit 0",  "hide clock", "hide buttons"},
     {"pass"}},
    {"the own lead runs out: the right-most card",
     [](GameTest& t) {
       Dealt(t);
       t.game.OnPlayed(Played(kSeat3, kOwn, kStatusTrickOver));
     },
     [](GameTest& t) {
       while (t.s.hand.turnCountdownOn) t.Tick();
     },
     {"digit 24",      "digit 23",   "digit 22",     "digit 21", "digit 20",   "digit 19",
      "digit 18",      "digit 17",   "digit 16",     "digit 15", "digit 14",   "digit 13",
      "digit 12",      "digit 11",   "digit 10",     "digit 9",  "digit 8",    "digit 7",
      "digit 6",       "digit 5",    "digit 4",      "digit 3",  "digit 2",    "digit 1",
      "digit 0",       "hide clock", "hide buttons", "raise 26", "hide clock", "hide buttons",
      "shift buttons", "play unlit"},
     {"play 1"}},
    {"the tribute runs out",
     Tribute,
     [](GameTest& t) {
       while (t.s.hand.tributeCountdownOn) t.Tick();
     },
     {"digit 19",  "digit 18",   "digit 17",
      "digit 16",  "digit 15",   "digit 14",
      "digit 13",  "digit 12",   "digit 11",
      "digit 10",  "digit 9",    "digit 8",
      "digit 7",   "digit 6",    "digit 5",
      "digit 4",   "digit 3",    "digit 2",
      "digit 1",   "digit 0",    "sort 1",
      "raise 0",   "hide card 0",
      "relay row", "hide clock", "hide tribute button",
      "hide clock"},
     {"tribute 1"}},
    {"the seconds to look at the hand run out",
     Dealt,
     [](GameTest& t) {
       while (t.s.hand.watchCardsOn) t.Tick();
     },
     {"watch 6", "watch 5", "watch 4", "watch 3", "watch 2", "watch 1", "watch 0", "hide watch"},
     {}},
    {"the play button",
     OwnTurn,
     [](GameTest& t) {
       t.Raise("Ah");
       if (t.game.ActionButtonPressed(true)) t.game.Play(t.raised);
     },

     {"hide clock", "hide buttons", "play unlit"},
     {"play 1"}},
    {"the pass button",
     OwnTurn,
     [](GameTest& t) {
       if (t.game.ActionButtonPressed(true)) t.game.Pass();
     },

     {"hide clock", "hide buttons", "lower hand", "reset buttons"},
     {"pass"}},
    {"the hint",
     OwnTurn,
     [](GameTest& t) {
       if (t.game.ActionButtonPressed(true)) t.game.Hint();
     },

     {"lower hand", "raise 16", "play unlit", "play lit"},
     {}},
    {"a right press with nothing raised",
     OwnTurn,
     [](GameTest& t) { t.game.RightPress(t.raised); },
     {"hide clock", "hide buttons", "lower hand"},
     {"pass"}},
    {"the tribute button",
     Tribute,
     [](GameTest& t) {
       t.Raise("Ah");
       t.game.TributeButtonPressed(t.raised);
     },

     {"hide card 0", "relay row", "hide clock", "hide tribute button"},
     {"tribute 1"}},
    {"the raised cards change in the own turn",
     OwnTurn,
     [](GameTest& t) {
       t.Raise("Ah");
       t.game.RaisedCardsChanged(t.raised);
     },
     {"play unlit", "play lit"},
     {}},
    {"the hint when nothing beats the table: a pass",
     [](GameTest& t) {
       Watching(t);
       t.s.cards.custom[0].sum = 2;  // two aces, no bomb
       t.game.OnPlayed(Played(kSeat3, kOwn, kOrdinary, "BJ", cards::kSingle));
     },
     [](GameTest& t) {
       if (t.game.ActionButtonPressed(true)) t.game.Hint();
     },
     {"lower hand", "hide clock", "reset buttons"},
     {"pass"}},
    {"automatic play chosen in the own turn: the clock ends at its next second",
     OwnTurn,
     [](GameTest& t) {
       t.game.AutoPlayChosen();
       t.Tick();
       t.Tick();
     },
     {"digit 0", "hide clock", "hide buttons"},
     {"pass"}},
    {"a right press with a card raised",
     OwnTurn,
     [](GameTest& t) {
       t.Raise("Ah");
       t.game.RightPress(t.raised);
     },
     {"hide clock", "hide buttons", "play unlit"},
     {"play 1"}},
    {"the results held for the plug-in, shown",
     [](GameTest& t) {
       OwnTurn(t);
       for (uint8_t seat : {kOwn, kSeat1, kPartner, kSeat3}) {
         t.game.OnHandResult(Result(seat), true);
         t.s.economy.savedResults.Push(Result(seat));  // as the dispatcher holds them
       }
     },
     [](GameTest& t) { t.game.ShowSavedResults(); },
     {"result", "hide clock", "digit 15", "reveal clock"},
     {}},
    {"the seats' hands cleared",
     Watching,
     [](GameTest& t) { t.game.ClearSeatHands(); },
     {"clear hands"},
     {}},
    {"the hall's reconnect", Watching, [](GameTest& t) { t.game.Interrupt(Interruption::kHallReconnect); }, 
     {"hide clock", "hide watch", "hide buttons", "hide tribute button"},
     {}},
    {"leaving the table", Watching, [](GameTest& t) { t.game.Interrupt(Interruption::kLeave); },
     {"hide clock", "hide watch", "hide buttons", "hide tribute button"},
     {}},
    {"the session at the table ends", Watching,
     [](GameTest& t) { t.game.Interrupt(Interruption::kSessionEnd); },
     {"hide clock", "hide watch", "hide buttons", "hide tribute button"},
     {}},
    {"the new-hand reset",
     ResultIn,
     [](GameTest& t) { t.game.ResetTableForNewHand(); },
     {"reset table"},
     {}},
    // The records after a relogin bring the own tribute in line: the server gave the card its
    // clock gives (here the ace of spades, the highest card), and nothing is sent for it.
    {"the return begins while the own payment is open",
     Tribute,
     [](GameTest& t) { t.game.OnTributePhase({kTributeKindReturn, kSeat3, 0}); },
     {"hide card 12", "relay row", "hide clock", "hide tribute button", "hide watch", "waiting 128",
      "clock - 20", "count 1 27", "count 2 27", "count 3 27"},
     {}},
    {"the exchange while the own payment is open",
     Tribute,
     [](GameTest& t) { t.game.OnTributeCard(Shown(kSeat3, "3c", true)); },
     {"hide tribute button", "tribute card 3", "hide card 12", "relay row", "hide clock",
      "hide tribute button", "slide", "received 12", "sort 1", "count 1 27", "count 2 27",
      "count 3 27"},
     {}},
    {"a play record while the own payment is open",
     Tribute,
     [](GameTest& t) { t.game.OnPlayed(Played(kSeat1, kSeat3, kStatusTrickOver)); },
     {"hide card 12", "relay row", "hide clock", "hide tribute button", "hide watch",
      "hide clock", "to previous 1", "clock 3 25", "count 1 27"},
     {}},
    {"the hall's reconnect in the tribute turn",
     Tribute,
     [](GameTest& t) { t.game.Interrupt(Interruption::kHallReconnect); },
     {"hide clock", "hide watch", "hide buttons", "hide tribute button"},
     {}},
    // The ready countdown between hands, and beside it the seconds to look at the hand: each
    // counts its own seconds.
    {"the ready countdown runs out",
     [](GameTest& t) { t.game.StartReadyCountdown(2); },
     [](GameTest& t) {
       for (int i = 0; i < 3; ++i) t.Tick();
     },
     {"digit 1", "digit 0", "hide clock", "continue picture", "reset table", "clear hands"},
     {"command 16"}},
    {"the ready countdown beside the seconds to look at the hand",
     [](GameTest& t) {
       Dealt(t);
       t.game.StartReadyCountdown(10);
     },
     [](GameTest& t) {
       for (int i = 0; i < 9; ++i) t.Tick();
     },
     {"digit 9", "watch 6", "digit 8", "watch 5", "digit 7", "watch 4", "digit 6", "watch 3",
      "digit 5", "watch 2", "digit 4", "watch 1", "digit 3", "watch 0", "digit 2", "hide watch",
      "digit 1"},
     {}},
    {"the start button ends the ready countdown",
     [](GameTest& t) { t.game.StartReadyCountdown(10); },
     [](GameTest& t) {
       t.game.EndReadyCountdown();
       for (int i = 0; i < 12; ++i) t.Tick();
     },
     {"hide clock"},
     {}},
};

// The own seat returned its card, then the link dropped and the exchange's record was lost: the
// opening play record shows the exchange done. With one pair the card the payer showed joins the
// own row; with two the records do not say which the own seat got.
TEST(Game, APlayRecordAfterALostExchange) {
  for (const bool twoPairs : {false, true}) {
    SCOPED_TRACE(twoPairs ? "two pairs" : "one pair");
    Row t;
    Dealt(t);
    t.game.OnTributePhase({kTributeKindPay, kSeat3, twoPairs ? kSeat1 : uint8_t{0}});
    t.game.OnTributeCard(Shown(kSeat3, "BJ"));
    if (twoPairs) t.game.OnTributeCard(Shown(kSeat1, "SJ"));
    t.game.OnTributePhase({kTributeKindReturn, kOwn, twoPairs ? kPartner : uint8_t{0}});
    t.Raise("3h");
    t.game.TributeButtonPressed(t.raised);
    ASSERT_EQ(t.Sent(), std::vector<std::string>{"tribute 2"});
    ASSERT_EQ(t.Element("3h"), -1);
    t.game.OnPlayed(Played(kSeat1, kSeat3, kStatusTrickOver));
    EXPECT_EQ(t.s.cards.custom[0].sum, twoPairs ? 26 : 27);
    EXPECT_EQ(t.Element("BJ") >= 0, !twoPairs);
    EXPECT_TRUE(t.Sent().empty());
  }
}

TEST(Game, WhatEachInputShows) {
  for (const DisplayRow& row : kDisplayRows) {
    SCOPED_TRACE(row.name);
    Row t;
    row.before(t);
    t.Sent();
    t.display.Take();
    row.input(t);
    const std::vector<std::string> told = t.display.Take(), sent = t.Sent();
    EXPECT_EQ(told, row.told);
    EXPECT_EQ(sent, row.sent);
  }
}

// The seconds to look at the hand end the same way whatever ends them: the notice goes once and
// the countdown stops. The cards may be dragged again only from the first play record on, not
// when the seconds end.
TEST(Game, TheSecondsToLookAtTheHandEndOneWay) {
  struct Case {
    const char* name;
    Step end;
    bool dragFreed;  // the cards may be dragged once the seconds ended
  };
  const Case cases[] = {
      {"they run out",
       [](GameTest& t) {
         while (t.s.hand.watchCardsOn) t.Tick();
       },
       false},
      {"the tribute phase",
       [](GameTest& t) {
         t.game.OnTributePhase({kTributeKindPay, kOwn, 0});
       },
       false},
      {"the opening play record",
       [](GameTest& t) { t.game.OnPlayed(Played(kSeat1, kSeat3, kOrdinary)); }, true},
      {"a result record, which ends the player's moves",
       [](GameTest& t) { t.game.OnHandResult(Result(kSeat1), false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Row t;
    Dealt(t);
    ASSERT_TRUE(t.s.hand.dragDisabled);
    t.display.Take();
    c.end(t);
    const std::vector<std::string> told = t.display.Take();
    EXPECT_EQ(std::count(told.begin(), told.end(), "hide watch"), 1);
    EXPECT_FALSE(t.s.hand.watchCardsOn);
    EXPECT_EQ(!t.s.hand.dragDisabled, c.dragFreed);
    t.game.OnPlayed(Played(kPartner, kSeat3, kOrdinary));
    EXPECT_FALSE(t.s.hand.dragDisabled) << "after a play record";
  }
}

// The ready countdown's end and the start button ready the player by the same steps: the table
// reset once, the saved bet (skipped once after the cigarettes fell below it), the shuffle
// screen once announced and loaded. The countdown sends the ready record itself; the start
// button leaves it to the after-hand figures.
TEST(Game, BothWaysOfReadyingTakeTheSameSteps) {
  // first: the table not readied yet, no bet skipped, no shuffle screen announced; otherwise
  // the table readied already, the bet skipped once and the shuffle screen announced and loaded.
  struct Case {
    const char* name;
    bool startButton, first;
    std::vector<std::string> told, sent, economy;
  } cases[] = {
      {"countdown, first", false, true,
       {"hide clock", "continue picture", "reset table", "clear hands"}, {"command 16"},
       {"bet forced"}},
      {"countdown, again", false, false, {"hide clock", "raise shuffle"}, {"command 16"}, {}},
      {"start button, first", true, true, {"reset table", "clear hands"}, {},
       {"bet forced", "after-hand skipped"}},
      {"start button, again", true, false, {"raise shuffle"}, {}, {"after-hand skipped"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Row t;
    t.st.cd.readyDone = !c.first;
    t.s.economy.skipBetOnce = !c.first;
    t.s.table.shufflePending = t.s.table.shufflePageOk = !c.first;
    if (c.startButton) {
      t.game.ReadyByStartButton();
    } else {
      t.game.StartReadyCountdown(0);
      t.display.Take();
      t.Tick();
    }
    EXPECT_EQ(t.display.Take(), c.told);
    EXPECT_EQ(t.Sent(), c.sent);
    EXPECT_EQ(t.s.bets.calls, c.economy);
    EXPECT_TRUE(t.st.cd.readyDone);
    EXPECT_FALSE(t.s.economy.skipBetOnce);
  }
}

// An input that arrives while another one waits (a record's animation or pause, the own turn's
// first events): the phase, the records sent and the own turn once both are done.
struct WaitRow {
  const char* name;
  Step before;
  Step waiting;    // the input that waits
  int pump;        // the pump of its wait at which the other arrives
  Step meanwhile;  // the other input
  Step after;      // what follows both
  const char* cell;
};

const WaitRow kWaitRows[] = {
    {"the deal's flights: the hall's reconnect", [](GameTest&) {}, Dealt, 10,
     [](GameTest& t) { t.game.Interrupt(Interruption::kHallReconnect); }, nullptr, "none | - | closed"},
    // A fault mended: the hall's reconnect left the hand on and refused the next deal.
    {"the deal's flights: the hall's reconnect, then the next deal", [](GameTest&) {}, Dealt, 10,
     [](GameTest& t) { t.game.Interrupt(Interruption::kHallReconnect); },
     [](GameTest& t) {
       EXPECT_TRUE(t.game.TakesDeal(FullDeal()));
       Dealt(t);
     },
     "playing | - | closed"},
    {"the deal's flights: the new-hand reset", [](GameTest&) {}, Dealt, 10,
     [](GameTest& t) { t.game.ResetTableForNewHand(); }, nullptr, "none | - | closed"},
    {"the deal's flights: leaving", [](GameTest&) {}, Dealt, 10,
     [](GameTest& t) { t.game.Interrupt(Interruption::kLeave); }, nullptr, "none | - | closed"},
    {"the deal's flights: the play button", [](GameTest&) {}, Dealt, 10,
     [](GameTest& t) {
       t.Raise("Ah");
       if (t.game.ActionButtonPressed(true)) t.game.Play(t.raised);
     },
     nullptr, "playing | - | closed"},
    {"the exchange's pause: the new-hand reset",
     [](GameTest& t) {
       Tribute(t);
       t.Raise("Ah");
       t.game.TributeButtonPressed(t.raised);
     },
     [](GameTest& t) { t.game.OnTributeCard(Shown(kSeat3, "Kc", true)); }, 50,
     [](GameTest& t) { t.game.ResetTableForNewHand(); }, nullptr, "none | - | closed"},
    {"the own turn's first events: the play button", Watching,
     [](GameTest& t) { t.game.OnPlayed(Played(kSeat3, kOwn, kOrdinary, "9c", cards::kSingle)); }, 1,
     [](GameTest& t) {
       t.Raise("Ah");
       if (t.game.ActionButtonPressed(true)) t.game.Play(t.raised);
     },
     nullptr, "playing | - | open"},
    // A fault mended: a press in the next record's first events sent a second play of the turn.
    {"after a relogin in the own turn, two passes, the next turn's first events: the play button",
     [](GameTest& t) {
       OwnTurn(t);  // then a relogin: the records that follow say what the server did
       t.game.OnPlayed(Played(kSeat1, kPartner, kOrdinary));
       t.game.OnPlayed(Played(kPartner, kSeat3, kOrdinary));
       t.Raise("Ah");
     },
     [](GameTest& t) { t.game.OnPlayed(Played(kSeat3, kOwn, kOrdinary)); }, 1,
     [](GameTest& t) {
       if (t.game.ActionButtonPressed(true)) t.game.Play(t.raised);
     },
     nullptr, "playing | - | open"},
    {"after a relogin in the own turn, the reopened turn plays once",
     [](GameTest& t) {
       OwnTurn(t);  // then a relogin: the records that follow say what the server did
       t.game.OnPlayed(Played(kSeat1, kPartner, kOrdinary));
       t.game.OnPlayed(Played(kPartner, kSeat3, kOrdinary));
       t.Raise("Ah");
     },
     [](GameTest& t) { t.game.OnPlayed(Played(kSeat3, kOwn, kOrdinary)); }, 1,
     [](GameTest& t) {
       if (t.game.ActionButtonPressed(true)) t.game.Play(t.raised);
     },
     [](GameTest& t) {
       t.Raise("Ah");
       if (t.game.ActionButtonPressed(true)) t.game.Play(t.raised);
     },
     "playing | play 1 | closed"},
    {"the automatic pass's second: the new-hand reset",
     [](GameTest& t) {
       Watching(t);
       t.s.cards.custom[0].sum = 2;
     },
     [](GameTest& t) {
       t.game.OnPlayed(Played(kSeat3, kOwn, kOrdinary, "9c 9d 9s", cards::kTriple));
     },
     50, [](GameTest& t) { t.game.ResetTableForNewHand(); }, nullptr, "none | - | closed"},
    {"the own played cards' slide: the new-hand reset", OwnTurn,
     [](GameTest& t) { t.game.OnPlayed(Played(kOwn, kSeat1, kOrdinary, "Ah", cards::kSingle)); }, 1,
     [](GameTest& t) { t.game.ResetTableForNewHand(); }, nullptr, "none | - | closed"},
};

TEST(Game, AnInputDuringAWait) {
  for (const WaitRow& row : kWaitRows) {
    SCOPED_TRACE(row.name);
    Row t;
    row.before(t);
    t.Sent();
    int pumps = 0;
    bool arrived = false;
    t.clock.onPump = [&] {
      if (++pumps != row.pump) return;
      arrived = true;
      row.meanwhile(t);
    };
    row.waiting(t);
    t.clock.onPump = nullptr;
    EXPECT_TRUE(arrived);
    if (row.after) row.after(t);
    const std::string cell = t.Cell();
    EXPECT_EQ(cell, row.cell);
  }
}

}  // namespace
}  // namespace hand
