// The test server's game on its own, without a client: whole hands between bots, the client's
// records checked, the marks of tricks, seats out and the hand's end, tribute and time-outs.
#include "tools/server/game.h"

#include <gtest/gtest.h>

#include <set>

#include "cards/notation.h"
#include "hand/hand_records.h"
#include "hand/move_records.h"
#include "session/records.h"
#include "social/chat_record.h"
#include "tests/session/record_bytes.h"

namespace server {
namespace {

using hand::PlayedRecord;
using session::testing::Dump;

constexpr uint8_t kClient = 1;  // seat bit of the client, index 0

uint8_t Cmd(const Record& r) { return r[session::kCmdOffset]; }

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override { g.botDelayMs = 0; }

  // Records written since the last call.
  std::vector<Record> Take() {
    std::vector<Record> got = g.TakeOutbox();
    all.insert(all.end(), got.begin(), got.end());
    return got;
  }
  std::vector<Record> Advance(uint32_t ms) {
    now += ms;
    g.Advance(now);
    return Take();
  }
  // The client's record; the refusal, empty when taken. `answer` holds what the game wrote.
  std::string Client(const Record& r) {
    const std::string why = g.OnClientRecord(r, now);
    answer = Take();
    return why;
  }

  // The client's play of these cards (by rank and suit, from its hand) as the play action
  // writes it, with the open turn's check byte.
  Record ClientPlay(const char* notation) {
    std::vector<CardCode> held = g.hands()[0], picked;
    for (CardCode want : cards::Cards(notation, g.Level())) {
      auto it = std::find_if(held.begin(), held.end(), [&](CardCode c) {
        return cards::ShortCard(c) == cards::ShortCard(want);
      });
      EXPECT_NE(it, held.end()) << notation;
      picked.push_back(*it);
      held.erase(it);
    }
    const Play p = Recognise(picked, g.Level(), cards::kNotASet);
    hand::PlayRecord rec = hand::PlayOf(kClient, p.type, p.cards.data(),
                                        static_cast<int>(p.cards.size()), p.substitutes, g.Level());
    rec.optcheck = g.ClientOptcheck();
    return hand::WritePlayRecord(rec);
  }
  Record ClientPass() {
    hand::PlayRecord rec = hand::PassRecord(kClient);
    rec.optcheck = g.ClientOptcheck();
    return hand::WritePlayRecord(rec);
  }
  // A seat plays its whole hand out, ten cards at a time; each forced play is relayed as dealt.
  std::vector<PlayedRecord> PlayOut(int seat) {
    std::vector<PlayedRecord> played;
    while (!g.hands()[seat].empty()) {
      const auto& hand = g.hands()[seat];
      std::vector<CardCode> chunk(hand.begin(), hand.begin() + std::min<size_t>(10, hand.size()));
      g.Force(seat, chunk, {}, now);
      for (const Record& r : Take()) {
        if (Cmd(r) == hand::kCmdPlayed) played.push_back(*hand::ReadPlayed(r));
      }
    }
    return played;
  }
  PlayedRecord LastPlayed() {
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      if (Cmd(*it) == hand::kCmdPlayed) return *hand::ReadPlayed(*it);
    }
    ADD_FAILURE() << "no command 6";
    return {};
  }

  Game g{kClient, 11};
  uint32_t now = 0;
  std::vector<Record> all;
  std::vector<Record> answer;
};

// Replays the records of one hand as a client would see them and checks each play against
// the rules: whose turn it is, legal sets that beat the table, cards held once, the check byte,
// the marks, and four results at the end.
void CheckHand(const std::vector<Record>& records, uint8_t clientSeat) {
  ASSERT_FALSE(records.empty());
  const auto deal = hand::ReadDeal(records.front());
  ASSERT_TRUE(deal);
  const int level = deal->dealLevel;
  std::array<int, 4> left{27, 27, 27, 27};
  std::set<CardCode> played;  // whole codes: a received tribute card keeps the id it replaced
  TablePlay table;
  int expected = -1;  // the seat named last
  int outs = 0, results = 0;
  bool over = false, opened = false;
  std::set<int> resultSeats, places;
  for (size_t i = 1; i < records.size(); ++i) {
    const Record& r = records[i];
    SCOPED_TRACE("record " + std::to_string(i));
    if (over) {
      const auto res = hand::ReadHandResult(r);
      ASSERT_TRUE(res) << "only results after the hand's end";
      resultSeats.insert(res->seatBit);
      places.insert(res->place);
      EXPECT_EQ(res->cardCount, left[SeatIndex(res->seatBit)]);
      ++results;
      continue;
    }
    if (Cmd(r) == hand::kCmdPartnerHand) continue;
    const auto p = hand::ReadPlayed(r);
    ASSERT_TRUE(p) << "command " << int(Cmd(r));
    const int seat = SeatIndex(p->seatBit);
    ASSERT_GE(seat, 0);
    const bool namesClient =
        p->playNextSeat == clientSeat && p->playStatus != hand::kStatusHandOver;
    EXPECT_EQ(p->optcheck != 0, namesClient) << "the check byte goes with the client's turns only";
    if (!opened) {
      EXPECT_EQ(p->playCount, 0);
      EXPECT_EQ(p->playStatus, hand::kStatusTrickOver);
      EXPECT_EQ(p->playNextSeat, p->seatBit);
      opened = true;
      expected = seat;
      continue;
    }
    EXPECT_EQ(seat, expected) << "a seat acts out of turn";
    if (p->playCount > 0) {
      const Play play = Recognise(p->playCards, level, table.type);
      EXPECT_NE(play.type, cards::kNotASet) << cards::CardNames(p->playCards.data(), p->playCount);
      EXPECT_EQ(play.type, p->playType);
      EXPECT_TRUE(Beats(play, table, level));
      for (CardCode c : p->playCards) EXPECT_TRUE(played.insert(c).second);
      left[seat] -= p->playCount;
      ASSERT_GE(left[seat], 0);
      table = {play.type, p->playCards, seat};
    } else {
      EXPECT_FALSE(table.cards.empty()) << "a pass on a free lead";
    }
    if (p->playStatus == hand::kStatusSeatOut || p->playStatus == hand::kStatusHandOver) {
      EXPECT_EQ(left[seat], 0);
      ++outs;
    }
    if (p->playStatus == hand::kStatusTrickOver) table = {};
    if (p->playStatus == hand::kStatusHandOver) {
      over = true;
      EXPECT_EQ(p->playNextSeat, 0);
      EXPECT_EQ(p->playLastSeat != 0, true);
      continue;
    }
    expected = SeatIndex(p->playNextSeat);
    ASSERT_GE(expected, 0);
    EXPECT_GT(left[expected], 0) << "the turn goes to a seat that is out";
  }
  EXPECT_TRUE(over);
  EXPECT_GE(outs, 2);
  EXPECT_EQ(results, 4);
  EXPECT_EQ(resultSeats, (std::set<int>{1, 2, 4, 8}));
  EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4}));
}

TEST(GameHands, FourBotsPlayWholeHandsWithLegalPlaysOnly) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g(kClient, seed);
    g.botDelayMs = 0;
    g.clientTimeoutMs = 0;  // a bot plays for the silent client at once
    g.automatic = true;
    std::vector<Record> records;
    for (uint32_t now = 0; g.HandsEnded() < 1 && now < 5000; ++now) {
      g.Advance(now);
      for (const Record& r : g.TakeOutbox()) records.push_back(r);
    }
    ASSERT_EQ(g.HandsEnded(), 1);
    CheckHand(records, kClient);
  }
}

TEST_F(GameTest, ASeededDealIsReproducible) {
  Game a(kClient, 77), b(kClient, 77), c(kClient, 78);
  a.Deal({}, 0, 0);
  b.Deal({}, 0, 0);
  c.Deal({}, 0, 0);
  const Record ra = a.TakeOutbox().at(0);
  EXPECT_EQ(ra, b.TakeOutbox().at(0));
  EXPECT_NE(ra, c.TakeOutbox().at(0));
  const auto d = hand::ReadDeal(ra);
  EXPECT_EQ(d->seatBit, kClient);
  EXPECT_EQ(d->dealCount, 27);
  EXPECT_EQ(d->dealLevel, 2);
  EXPECT_EQ(d->dealLevelOwner, kClient);
  EXPECT_EQ(d->GameSerial, 1);
  EXPECT_TRUE(std::equal(d->dealCards.begin(), d->dealCards.end(), a.hands()[0].begin()));
}

TEST_F(GameTest, TheClientsPlayMustEchoTheCheckByteAndBeLegal) {
  ASSERT_TRUE(g.Deal(cards::Cards("3d 4c 5h 6s 7d 9c 9d Kd Ks"), 0, now));
  ASSERT_TRUE(g.Open(0, {}, now));
  Take();
  const uint8_t check = g.ClientOptcheck();
  ASSERT_NE(check, 0);
  EXPECT_EQ(LastPlayed().optcheck, check);

  const Record good = ClientPlay("9c 9d");
  auto with = [&](auto change) {
    Record r = good;
    change(r);
    return r;
  };
  struct Case {
    const char* what;
    Record record;
  };
  const Case refused[] = {
      {"another seat", with([](Record& r) { r[6] = 2; })},
      {"a wrong check byte", with([&](Record& r) { r[7] = static_cast<uint8_t>(check + 1); })},
      {"no check byte", with([](Record& r) { r[7] = 0; })},
      {"a pass on a free lead", ClientPass()},
      {"a card it does not hold", with([](Record& r) { r[21] = 200; })},
      {"no legal set", ClientPlay("3d 4c")},
      {"a wrong type", with([](Record& r) { r[18] = 1; })},
      {"eleven cards", with([](Record& r) { r[17] = 11; })},
      {"a straight out of order", with([&](Record& r) {
         const Record s = ClientPlay("3d 4c 5h 6s 7d");
         r = s;
         std::swap(r[20], r[24]);
       })},
  };
  for (const Case& c : refused) {
    EXPECT_NE(Client(c.record), "") << c.what;
    EXPECT_TRUE(answer.empty()) << c.what;
  }
  EXPECT_EQ(g.TakeLog().size(), std::size(refused));

  EXPECT_EQ(Client(good), "");
  const PlayedRecord relayed = LastPlayed();
  EXPECT_EQ(relayed.seatBit, kClient);
  EXPECT_EQ(relayed.playCount, 2);
  EXPECT_EQ(relayed.playType, cards::kPair);
  EXPECT_EQ(cards::CardNames(relayed.playCards.data(), 2), "9c 9d");
  EXPECT_EQ(relayed.playNextSeat, 2);
  EXPECT_EQ(relayed.optcheck, 0);
  EXPECT_EQ(g.hands()[0].size(), 25u);
  EXPECT_NE(Client(good), "") << "the turn is over";

  // Round to the client again: a lower pair does not beat the kings.
  g.Force(1, {}, {}, now);
  g.Force(2, {}, {}, now);
  g.Force(3, cards::Cards("Kh Kc"), {}, now);
  Take();
  ASSERT_NE(g.ClientOptcheck(), 0);
  EXPECT_NE(Client(ClientPlay("3d 4c")), "");
  EXPECT_EQ(Client(ClientPass()), "");
  EXPECT_EQ(LastPlayed().playCount, 0);
}

TEST_F(GameTest, TrickMarksLeadAndFourJokers) {
  ASSERT_TRUE(g.Deal({}, 0, now));
  ASSERT_TRUE(g.Open(1, {}, now));
  Take();
  PlayedRecord p = LastPlayed();
  EXPECT_EQ(p.seatBit, 2);
  EXPECT_EQ(p.playNextSeat, 2);
  EXPECT_EQ(p.playStatus, hand::kStatusTrickOver);
  EXPECT_EQ(p.optcheck, 0);

  g.Force(1, {g.hands()[1].front()}, {}, now);
  Take();
  EXPECT_EQ(LastPlayed().playNextSeat, 4);
  EXPECT_EQ(LastPlayed().playStatus, 0);
  g.Force(2, {}, {}, now);
  g.Force(3, {}, {}, now);
  Take();
  EXPECT_EQ(LastPlayed().playNextSeat, kClient);
  EXPECT_NE(LastPlayed().optcheck, 0);
  // The last pass closes the trick and names the seat whose play won it.
  EXPECT_EQ(Client(ClientPass()), "");
  p = LastPlayed();
  EXPECT_EQ(p.seatBit, kClient);
  EXPECT_EQ(p.playStatus, hand::kStatusTrickOver);
  EXPECT_EQ(p.playNextSeat, 2);

  // Nothing beats four jokers: the same record closes the trick and names the player again.
  g.Force(1, cards::Cards("SJ SJ BJ BJ"), {}, now);
  Take();
  p = LastPlayed();
  EXPECT_EQ(p.playType, cards::kFourJokers);
  EXPECT_EQ(p.playStatus, hand::kStatusTrickOver);
  EXPECT_EQ(p.playNextSeat, 2);

  // Scripted marks override what the game would write, and steer the turn.
  g.Force(1, {g.hands()[1].front()}, {.status = 7, .next = kClient, .optcheck = 0}, now);
  Take();
  p = LastPlayed();
  EXPECT_EQ(p.playStatus, 7);
  EXPECT_EQ(p.playNextSeat, kClient);
  EXPECT_EQ(p.optcheck, 0);
  EXPECT_EQ(g.Turn(), 0);
}

TEST_F(GameTest, ASeatOutHandsTheLeadToItsPartnerAndTheClientSeesItsPartnersHand) {
  ASSERT_TRUE(g.Deal({}, 0, now));
  ASSERT_TRUE(g.Open(0, {}, now));
  Take();
  // The client plays out, with the others passing in between.
  std::vector<PlayedRecord> own;
  while (!g.hands()[0].empty()) {
    const auto& hand = g.hands()[0];
    g.Force(0,
            std::vector<CardCode>(hand.begin(), hand.begin() + std::min<size_t>(10, hand.size())),
            {}, now);
    Take();
    own.push_back(LastPlayed());
    if (g.hands()[0].empty()) break;
    for (int s : {1, 2, 3}) g.Force(s, {}, {}, now);
    Take();
    ASSERT_EQ(LastPlayed().playNextSeat, kClient);
  }
  const PlayedRecord out = own.back();
  EXPECT_EQ(out.playStatus, hand::kStatusSeatOut);
  EXPECT_EQ(out.playFinishKind, 1);  // first out
  EXPECT_EQ(out.playFinishCount, 1);
  EXPECT_EQ(out.playNextSeat, 2);
  // Right after it, the partner's 27 cards.
  const auto partner = hand::ReadPartnerHand(all.back());
  ASSERT_TRUE(partner);
  EXPECT_EQ(partner->partnerCount, 27);
  EXPECT_EQ(partner->partnerCards, g.hands()[2]);

  // The three others pass: the lead goes to the partner of the seat that went out.
  for (int s : {1, 2, 3}) g.Force(s, {}, {}, now);
  Take();
  EXPECT_EQ(LastPlayed().playStatus, hand::kStatusTrickOver);
  EXPECT_EQ(LastPlayed().playNextSeat, 4);
  EXPECT_EQ(g.Turn(), 2);
}

TEST_F(GameTest, TheHandEndsWhenTheFirstsPartnerIsOutWithTheLastPlaceMarkAndFourResults) {
  ASSERT_TRUE(g.Deal({}, 0, now));
  ASSERT_TRUE(g.Open(1, {}, now));
  Take();
  std::vector<PlayedRecord> first = PlayOut(1);  // the others never get a turn in between
  EXPECT_EQ(first.back().playStatus, hand::kStatusSeatOut);
  g.Force(3, {g.hands()[3].front()}, {}, now);              // seat 8 leaves 26
  g.Force(0, {g.hands()[0][0], g.hands()[0][1]}, {}, now);  // the client leaves 25
  Take();
  const size_t before = all.size();
  const std::vector<PlayedRecord> partner = PlayOut(3);
  const PlayedRecord end = partner.back();
  EXPECT_EQ(end.seatBit, 8);
  EXPECT_EQ(end.playStatus, hand::kStatusHandOver);
  EXPECT_EQ(end.playNextSeat, 0);
  EXPECT_EQ(end.optcheck, 0);
  EXPECT_EQ(end.playLastSeat, 4);  // 27 cards left against the client's 25
  EXPECT_EQ(end.playLastCount, 1);
  EXPECT_EQ(g.places(), (Places{3, 1, 4, 2}));
  EXPECT_EQ(g.phase(), Game::Phase::kOver);

  std::vector<hand::HandResult> results;
  for (size_t i = before; i < all.size(); ++i) {
    if (auto r = hand::ReadHandResult(all[i])) results.push_back(*r);
  }
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].seatBit, 1);
  EXPECT_EQ(results[0].place, 3);
  EXPECT_EQ(results[0].cardCount, 25);
  EXPECT_EQ(results[0].doubleDown, 1);
  EXPECT_EQ(results[1].levelSteps, 3);
  EXPECT_EQ(results[1].outcome, hand::kOutcomeWon);
  EXPECT_EQ(results[2].streakKind, 2);
  EXPECT_EQ(g.score().levels, (std::array<int, 2>{2, 5}));
}

TEST_F(GameTest, TimeOutPlaysForASilentClientAndItsLateRecordIsRefused) {
  g.botDelayMs = 800;
  ASSERT_TRUE(g.Deal({}, 0, now));
  ASSERT_TRUE(g.Open(0, {}, now));
  g.automatic = true;
  Take();
  const Record late = ClientPlay(cards::CardName(g.hands()[0].front()).c_str());
  EXPECT_TRUE(Advance(g.clientTimeoutMs - 1).empty());
  const std::vector<Record> got = Advance(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(hand::ReadPlayed(got[0])->seatBit, kClient);
  EXPECT_GT(hand::ReadPlayed(got[0])->playCount, 0);
  EXPECT_EQ(g.TakeLog(), std::vector<std::string>{"the client's turn timed out"});
  EXPECT_NE(Client(late), "");
  // The bots then play at their pace.
  EXPECT_TRUE(Advance(799).empty());
  EXPECT_EQ(Advance(1).size(), 1u);
}

// The server's clock for the client runs out first, by the test's word: a bot's move for the
// client goes out as at a time-out, but nothing is logged; with no move of the client's due,
// nothing happens.
TEST_F(GameTest, ActingForTheClientTakesItsTurnWithoutAFault) {
  ASSERT_TRUE(g.Deal({}, 0, now));
  EXPECT_FALSE(g.ActForClient(now)) << "dealt, no turn yet";
  ASSERT_TRUE(g.Open(0, {}, now));
  Take();
  ASSERT_TRUE(g.ActForClient(now));
  const std::vector<Record> got = Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(hand::ReadPlayed(got[0])->seatBit, kClient);
  EXPECT_GT(hand::ReadPlayed(got[0])->playCount, 0);
  EXPECT_EQ(g.ClientOptcheck(), 0);
  EXPECT_FALSE(g.ActForClient(now)) << "the turn has moved on";
  EXPECT_TRUE(g.TakeLog().empty());
}

// In automatic play the deal's pause comes before the opening or the tribute, which follows
// the places the test gave; the leader the test chose opens.
TEST(GameAutomatic, TheDealsPauseTheGivenTributeAndTheChosenLeader) {
  struct Case {
    const char* what;
    bool tribute;
    uint8_t firstCmd;
  } cases[] = {{"no tribute: the chosen leader opens", false, hand::kCmdPlayed},
               {"the tribute of the given places", true, hand::kCmdTributePhase}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game{kClient, 11};
    game.botDelayMs = 800;
    game.dealPauseMs = 5000;
    game.automatic = true;
    Places last;
    ASSERT_TRUE(PlacesFromOrder({2, 4, 8, 1}, last));  // the client last
    if (c.tribute) game.TributeAfter(last);
    ASSERT_TRUE(game.Deal({}, 0, 0));
    game.SetLeader(3);
    game.TakeOutbox();
    game.Advance(4999);
    EXPECT_TRUE(game.TakeOutbox().empty()) << "within the deal's pause";
    game.Advance(5000);
    const std::vector<Record> got = game.TakeOutbox();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Cmd(got[0]), c.firstCmd);
    if (c.tribute) {
      EXPECT_EQ(Dump(got[0]), Dump(hand::WriteTributePhase({1, 1, 0})));
      EXPECT_EQ(game.phase(), Game::Phase::kTribute);
      // The client pays; the server gives its card for it.
      ASSERT_TRUE(game.ActForClient(5000));
      EXPECT_EQ(hand::ReadTributeExchange(game.TakeOutbox().at(0))->seatBit, kClient);
    } else {
      EXPECT_EQ(hand::ReadPlayed(got[0])->playNextSeat, SeatBit(3));
    }
    EXPECT_TRUE(game.TakeLog().empty());
  }
}

// The client's 27 cards, all known.
const char* kClientHand =
    "BJ SJ As Ad Kc Kd Qs Qh Jc Jd Ts 9h 9c 8s 8d 7c 7h 6s 6d 5c 5h 4s 4d 3c 3h 2c 2d";

TEST_F(GameTest, OnePairTributeTheClientPaysAndReceivesTheReturnUnderItsCardsId) {
  ASSERT_TRUE(g.Deal(cards::Cards(kClientHand), 0, now));
  Take();
  Places last;
  ASSERT_TRUE(PlacesFromOrder({2, 4, 8, 1}, last));  // the client last, seat 2 first
  ASSERT_TRUE(g.StartTribute(last, now));
  std::vector<Record> got = Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(Dump(got[0]), Dump(hand::WriteTributePhase({1, 1, 0})));

  const CardCode bigJoker = g.hands()[0][0];
  const CardCode smallJoker = g.hands()[0][1];
  struct Case {
    const char* what;
    hand::TributeCard card;
  };
  const Case refused[] = {
      {"not the highest card",
       {kClient, hand::kTributePay, static_cast<uint8_t>(cards::CardId(smallJoker))}},
      {"a return while paying",
       {kClient, hand::kTributeReturn, static_cast<uint8_t>(cards::CardId(bigJoker))}},
      {"another seat", {2, hand::kTributePay, static_cast<uint8_t>(cards::CardId(bigJoker))}},
      {"a card not held", {kClient, hand::kTributePay, 200}},
  };
  for (const Case& c : refused) {
    EXPECT_NE(Client(hand::WriteTributeCard(c.card)), "") << c.what;
    EXPECT_TRUE(answer.empty()) << c.what;
  }
  EXPECT_EQ(Client(hand::WriteTributeCard(
                {kClient, hand::kTributePay, static_cast<uint8_t>(cards::CardId(bigJoker))})),
            "");
  got = answer;
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(Dump(got[0]), Dump(hand::WriteTributeExchange({1, 16, 0, 0, 0, 0, 0})));
  EXPECT_EQ(Dump(got[1]), Dump(hand::WriteTributePhase({2, 2, 0})));
  EXPECT_EQ(g.hands()[0].size(), 26u);

  // Seat 2 returns at once: a card of 10 or lower, shown with the exchange of one pair.
  got = Advance(0);
  ASSERT_EQ(got.size(), 1u);
  const auto ex = hand::ReadTributeExchange(got[0]);
  EXPECT_EQ(ex->seatBit, 2);
  EXPECT_LE(ex->tributeRank, 10);
  EXPECT_EQ(ex->exchangeNow, 1);
  EXPECT_EQ(ex->exchangePairs, 1);
  EXPECT_EQ(std::set<int>({ex->pairSeat1, ex->pairSeat2}), (std::set<int>{1, 2}));
  EXPECT_EQ(g.phase(), Game::Phase::kTributeDone);

  // The client holds the returned card under the big joker's id, with 16 in byte 2.
  ASSERT_EQ(g.hands()[0].size(), 27u);
  const CardCode received = g.hands()[0].back();
  EXPECT_EQ(cards::CardRank(received), ex->tributeRank);
  EXPECT_EQ(cards::CardSuit(received), ex->tributeSuit);
  EXPECT_EQ((received >> 16) & 0xFF, 16);
  EXPECT_EQ(cards::CardId(received), cards::CardId(bigJoker));
  EXPECT_EQ(std::count(g.hands()[1].begin(), g.hands()[1].end(), bigJoker), 1);

  // The payer leads; playing the received card sends that id.
  ASSERT_TRUE(g.Open(0, {}, now));
  Take();
  hand::PlayRecord single = hand::PlayOf(kClient, cards::kSingle, &received, 1, nullptr, g.Level());
  single.optcheck = g.ClientOptcheck();
  EXPECT_EQ(Client(hand::WritePlayRecord(single)), "");
  EXPECT_EQ(LastPlayed().playCards, std::vector<CardCode>{received});
}

TEST_F(GameTest, TwoPairTributeAfterADoubleDownTheClientReturns) {
  ASSERT_TRUE(g.Deal(cards::Cards(kClientHand), 0, now));
  Take();
  Places last;
  ASSERT_TRUE(PlacesFromOrder({1, 4, 2, 8}, last));  // the client and its partner first and second
  ASSERT_TRUE(g.StartTribute(last, now));
  EXPECT_EQ(Dump(Take().at(0)), Dump(hand::WriteTributePhase({1, 2, 8})));
  // Both payers pay at once; then the receivers must return.
  std::vector<Record> got = Advance(0);
  ASSERT_EQ(got.size(), 3u);
  const auto paid1 = hand::ReadTributeExchange(got[0]), paid2 = hand::ReadTributeExchange(got[1]);
  EXPECT_EQ(paid1->seatBit, 2);
  EXPECT_EQ(paid2->seatBit, 8);
  EXPECT_EQ(paid1->exchangeNow, 0);
  EXPECT_EQ(Dump(got[2]), Dump(hand::WriteTributePhase({2, 1, 4})));

  const CardCode two = g.hands()[0][25];
  ASSERT_EQ(cards::CardName(two), "2c");
  EXPECT_EQ(Client(hand::WriteTributeCard(
                {kClient, hand::kTributePay, static_cast<uint8_t>(cards::CardId(two))})),
            "tribute card of kind 1, expected 2");
  // Any card but a wild one may be returned, the 2 as well as the ace.
  EXPECT_EQ(Client(hand::WriteTributeCard(
                {kClient, hand::kTributeReturn, static_cast<uint8_t>(cards::CardId(two))})),
            "");
  got = answer;
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(hand::ReadTributeExchange(got[0])->exchangeNow, 0);
  got = Advance(0);  // the partner returns last: the exchange of two pairs
  ASSERT_EQ(got.size(), 1u);
  const auto ex = hand::ReadTributeExchange(got[0]);
  EXPECT_EQ(ex->seatBit, 4);
  EXPECT_EQ(ex->exchangeNow, 1);
  EXPECT_EQ(ex->exchangePairs, 2);
  // The named pair is seat 2 and a receiver; the higher paid card went to first place.
  EXPECT_EQ(ex->pairSeat1, 2);
  const bool seat2PaidFirst = ex->pairSeat2 == kClient;
  ASSERT_TRUE(seat2PaidFirst || ex->pairSeat2 == 4);
  const int toFirst = seat2PaidFirst ? paid1->tributeRank : paid2->tributeRank;
  const int toSecond = seat2PaidFirst ? paid2->tributeRank : paid1->tributeRank;
  EXPECT_GE(TributeStrength(cards::MakeCard(toFirst, 0), 2),
            TributeStrength(cards::MakeCard(toSecond, 0), 2));
  EXPECT_EQ(g.hands()[0].size(), 27u);
  EXPECT_EQ(cards::CardId(g.hands()[0].back()), cards::CardId(two));
  for (const auto& hand : g.hands()) EXPECT_EQ(hand.size(), 27u);
}

TEST_F(GameTest, ThePayerHoldingBothBigJokersResists) {
  ASSERT_TRUE(g.Deal(cards::Cards("BJ BJ"), 0, now));
  Take();
  Places last;
  ASSERT_TRUE(PlacesFromOrder({2, 4, 8, 1}, last));
  ASSERT_TRUE(g.StartTribute(last, now));
  EXPECT_EQ(Dump(Take().at(0)), Dump(hand::WriteTributePhase({3, 1, 0})));
  EXPECT_EQ(g.phase(), Game::Phase::kTributeDone);
  g.automatic = true;
  Advance(0);
  EXPECT_EQ(LastPlayed().playNextSeat, 2) << "first place leads";
}

TEST_F(GameTest, AutomaticHandsWaitForReadyAndTheNextStartsWithTribute) {
  g.clientTimeoutMs = 0;
  g.automatic = true;
  while (g.HandsEnded() < 1 && now < 5000) Advance(1);
  ASSERT_EQ(g.HandsEnded(), 1);
  const Places places = g.places();
  const int first = SeatWithPlace(places, 1);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Advance(100).empty()) << "no deal before ready";
  EXPECT_EQ(Client(session::ReadyRecord(kClient)), "");
  const std::vector<Record> next = Advance(0);
  ASSERT_GE(next.size(), 1u);
  const auto deal = hand::ReadDeal(next[0]);
  ASSERT_TRUE(deal);
  EXPECT_EQ(deal->GameSerial, 2);
  EXPECT_EQ(deal->dealLevelOwner, SeatBit(first));
  EXPECT_EQ(deal->dealLevel, g.score().levels[Team(first)]);
  EXPECT_GT(deal->dealLevel, 2);
  EXPECT_EQ(Team(first) == 0 ? deal->dealOurLevel : deal->dealTheirLevel, deal->dealLevel);
  const std::vector<Record> tribute = Advance(0);
  ASSERT_FALSE(tribute.empty());
  EXPECT_EQ(Cmd(tribute[0]), hand::kCmdTributePhase);
  const size_t start = all.size() - tribute.size() - next.size();
  while (g.HandsEnded() < 2 && now < 10000) Advance(1);
  ASSERT_EQ(g.HandsEnded(), 2);
  // The second hand: the deal, the tribute records, then plays to the end.
  std::vector<Record> hand2;
  bool exchanged = false;
  for (size_t i = start; i < all.size(); ++i) {
    const uint8_t cmd = Cmd(all[i]);
    if (cmd == hand::kCmdTributePhase) {
      exchanged = exchanged || hand::ReadTributePhase(all[i])->tributeKind >= 3;
      continue;
    }
    if (cmd == session::kCmdTribute) {
      exchanged = exchanged || hand::ReadTributeExchange(all[i])->exchangeNow == 1;
      continue;
    }
    hand2.push_back(all[i]);
  }
  EXPECT_TRUE(exchanged);
  CheckHand(hand2, kClient);
}

TEST_F(GameTest, WithoutTributeTheNextHandOpensAtOnceWithTheLastFirstPlaceLeading) {
  g.clientTimeoutMs = 0;
  g.automatic = true;
  g.tribute = false;
  while (g.HandsEnded() < 1 && now < 5000) Advance(1);
  ASSERT_EQ(g.HandsEnded(), 1);
  const int first = SeatWithPlace(g.places(), 1);
  EXPECT_EQ(Client(session::ReadyRecord(kClient)), "");
  ASSERT_TRUE(hand::ReadDeal(Advance(0).at(0)));
  const std::vector<Record> opening = Advance(0);
  ASSERT_EQ(opening.size(), 1u);
  const auto open = hand::ReadPlayed(opening[0]);
  ASSERT_TRUE(open);
  EXPECT_EQ(open->playNextSeat, SeatBit(first));
}

// Chat comes back as it went, to the sender too; in automatic play the bots take turns to say
// the next phrase, as their clients would write it.
TEST_F(GameTest, ChatIsRelayedAndBotsSayPhrases) {
  Record line =
      social::WriteChatRecord({kClient, social::kChatLine, 4, 0, "玩家说道： 好", "", 0, 0});
  EXPECT_EQ(Client(line), "");
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0], line);

  g.phrases = {"大家好！", "快点出牌吧！"};
  g.botChatMs = 1000;
  g.automatic = true;
  std::vector<social::ChatRecord> said;
  while (said.size() < 4 && now < 10000) {
    for (const Record& r : Advance(10)) {
      if (Cmd(r) == session::kCmdChat) said.push_back(social::ReadChatRecord(r));
    }
  }
  ASSERT_EQ(said.size(), 4u);
  EXPECT_GE(now, 4000u);
  const social::ChatRecord want[] = {
      {2, social::kChatPhrase, 0, 1, "机器人1说道： 大家好！", "bot1", 0, 0},
      {4, social::kChatPhrase, 0, 2, "机器人2说道： 快点出牌吧！", "bot2", 0, 0},
      {8, social::kChatPhrase, 0, 1, "机器人3说道： 大家好！", "bot3", 0, 0},
      {2, social::kChatPhrase, 0, 2, "机器人1说道： 快点出牌吧！", "bot1", 0, 0},
  };
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(said[i], want[i]) << i;
}

}  // namespace
}  // namespace server
