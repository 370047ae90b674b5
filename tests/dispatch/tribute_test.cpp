// Commands 2 and 3 on the whole client: who gets the tribute button, the banner and the clock,
// the resisted tribute, each given card shown, and the exchange that puts the card received
// into the own hand. Seen from seat bit 4: 8 sits at seat 1, 1 opposite, 2 at seat 3.
#include <gtest/gtest.h>

#include <functional>

#include "cards/seat_hands.h"
#include "hand/tribute_rule.h"
#include "table/controls.h"
#include "tests/dispatch/seated_client.h"

namespace dispatch_test {
namespace {

using app::testing::ShowsPicture;

// 27 cards of level 2; ids 1, 2, ... in this order: the big joker is id 1, 3c id 27.
constexpr std::string_view kTributeHand =
    "BJ SJ 2s As Ah Kd Qd Jd Td 9d 8d 7d 6d 5d 4d 3d Kc Qc Jc Tc 9c 8c 7c 6c 5c 4c 3c";

session::Record Phase(uint8_t kind, uint8_t seat1, uint8_t seat2 = 0) {
  return Tagged(hand::WriteTributePhase({kind, seat1, seat2}));
}

class Tribute : public SeatedClient {
 protected:
  void SetUp() override {
    SeatedClient::SetUp();
    NewHand();
  }
  void NewHand() {
    client.hand.handDealt = false;
    client.hand.tributePhase = false;
    Receive(DealOf(kTributeHand), 3000);
    ASSERT_TRUE(client.hand.InGame);
    ASSERT_EQ(own().sum, 27);
    SentRecords();
  }
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  cards::SeatRecord& own() { return client.cards.custom[0]; }
  int SlotOf(int rank, int suit) {
    for (int i = 0; i < own().sum; ++i) {
      const cards::CardCode v = own().cards[i].Value;
      if (cards::CardRank(v) == rank && cards::CardSuit(v) == suit) return i;
    }
    return -1;
  }
  // The own seat pays its big joker with the button.
  void PayBigJoker() {
    Dispatch(Phase(hand::kTributeKindPay, kOwnSeat));
    platform::Image& card = ui().cardImage0[own().cards[SlotOf(16, 0)].ind];
    card.SetTop(client.table.cardTop - card.Height() / 5);
    ui().imggong.Click();
    ASSERT_EQ(own().sum, 26);
  }
  std::vector<session::Record> TributeCards() {
    std::vector<session::Record> out;
    for (const session::Record& r : SentRecords()) {
      if (r[session::kCmdOffset] == session::kCmdTribute) out.push_back(r);
    }
    return out;
  }
};

TEST_F(Tribute, ThePhaseGivesTheButtonTheBannerAndTheClock) {
  struct Case {
    const char* name;
    session::Record record;
    bool hiddenPlay;
    bool pay, ret;
    int button;       // the picture number shown on imggong, 0 hidden
    int banner;       // on imgdedai, 0 hidden
    int16_t seconds;  // on the clock, 0 none
  } cases[] = {
      {"pay, the own seat alone", Phase(1, kOwnSeat), false, true, false, 685, 0, 20},
      {"pay, another seat alone", Phase(1, kSeat1), false, false, false, 0, 127, 20},
      {"pay, the own seat one of two", Phase(1, kSeat1, kOwnSeat), false, true, false, 685, 0, 20},
      {"pay, two other seats", Phase(1, kSeat1, kSeat3), false, false, false, 0, 127, 20},
      {"pay, byte 12 = 0 names the own seat", Phase(1, 0), false, true, false, 685, 0, 20},
      {"return, the own seat second", Phase(2, kPartner, kOwnSeat), false, false, true, 688, 0, 20},
      {"return, another seat", Phase(2, kPartner), false, false, false, 0, 128, 20},
      {"pay with the window hidden", Phase(1, kOwnSeat), true, true, false, 685, 0, 1},
      {"an unknown kind", Phase(9, kOwnSeat), false, false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewHand();
    table::Writable(*client.mainForm).hiddenPlay = c.hiddenPlay;
    table::Writable(*client.mainForm).dragLock = true;
    ui().imgdedai.SetVisible(true);
    Dispatch(c.record);
    EXPECT_FALSE(ui().imgWatchCards.Visible());
    EXPECT_FALSE(client.hand.watchCardsOn);
    EXPECT_EQ(client.hand.payTributeTurn, c.pay);
    EXPECT_EQ(client.hand.returnTributeTurn, c.ret);
    EXPECT_EQ(client.hand.tributePhase, c.pay || c.ret);
    EXPECT_EQ(ui().imggong.Visible(), c.button != 0);
    if (c.button != 0) {
      EXPECT_TRUE(ShowsPicture(ui().imggong, c.button));
      EXPECT_DOUBLE_EQ(ui().imggong.Left(), 462);
      EXPECT_DOUBLE_EQ(ui().imggong.Top(), ui().Operation[0].Top());
    }
    EXPECT_EQ(ui().imgdedai.Visible(), c.banner != 0);
    if (c.banner != 0) {
      EXPECT_TRUE(ShowsPicture(ui().imgdedai, c.banner));
    }
    EXPECT_EQ(client.hand.tributeCountdownOn, c.seconds != 0);
    if (c.seconds != 0) {
      EXPECT_EQ(client.hand.tributeSecs, c.seconds);
      EXPECT_TRUE(ShowsPicture(ui().imgNum, 730 + c.seconds));
      EXPECT_TRUE(ui().Shape2.Visible());
      EXPECT_FALSE(ui().imgDirection.Visible());
      EXPECT_FALSE(client.table.dragLock);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(ui().ImgNumpai[i].Visible());
      EXPECT_TRUE(ui().lblNumpai[i].Visible());
    }
  }
}

TEST_F(Tribute, AResistedTributeShowsBigJokersAndTheSign) {
  struct Case {
    const char* name;
    session::Record record;
    std::vector<int> jokers;  // imggpai elements showing the big joker
    std::vector<int> signs;   // Speak elements moved to the corner
  } cases[] = {
      {"one seat holds both", Phase(3, kSeat1), {1, 5}, {1}},
      {"two seats one each", Phase(4, kSeat1, kSeat3), {1, 3}, {1, 3}},
      {"two seats with byte 13 = 0: the own seat shows one too", Phase(4, kSeat1), {1, 0}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewHand();
    const uint32_t start = clock.tickMs;
    Dispatch(c.record);
    EXPECT_GE(clock.tickMs - start, 2000u);
    for (int k = 0; k < 8; ++k) {
      const bool joker = std::find(c.jokers.begin(), c.jokers.end(), k) != c.jokers.end();
      EXPECT_EQ(ui().imggpai[k].Visible(), joker) << k;
      if (joker) {
        EXPECT_TRUE(ShowsPicture(ui().imggpai[k], 17)) << k;
      }
    }
    for (int s : c.signs) {
      EXPECT_TRUE(ui().Speak[s].Visible()) << s;
      EXPECT_DOUBLE_EQ(ui().Speak[s].Left(), 880) << s;
      EXPECT_DOUBLE_EQ(ui().Speak[s].Top(), 160) << s;
    }
    EXPECT_FALSE(ui().imggong.Visible());
    EXPECT_FALSE(ui().imgdedai.Visible());
    EXPECT_FALSE(client.hand.tributeCountdownOn);
    EXPECT_FALSE(client.hand.tributePhase);
  }
}

TEST_F(Tribute, AResetDuringTheResistPauseEndsTheRecord) {
  const double left = ui().Speak[1].Left();
  clock.onPump = [&] { client.game->ResetTableForNewHand(); };
  Dispatch(Phase(3, kSeat1));
  clock.onPump = nullptr;
  EXPECT_DOUBLE_EQ(ui().Speak[1].Left(), left);
  EXPECT_FALSE(ui().Speak[1].Visible());
}

TEST_F(Tribute, WhenTheClockRunsOutTheHighestLegalCardIsPaid) {
  Receive(Phase(1, kOwnSeat));
  ASSERT_TRUE(client.hand.payTributeTurn);
  clock.Advance(18500);
  EXPECT_TRUE(TributeCards().empty());
  std::vector<session::Record> sent;
  for (int ms = 0; ms < 5000 && sent.empty(); ms += 100) {
    clock.Advance(100);
    sent = TributeCards();
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][6], kOwnSeat);
  EXPECT_EQ(sent[0][8], 1);
  EXPECT_EQ(sent[0][9], 1);  // the big joker's id
  EXPECT_EQ(own().sum, 26);
  EXPECT_FALSE(client.hand.payTributeTurn);
  EXPECT_FALSE(client.hand.tributePhase);
  EXPECT_FALSE(ui().imggong.Visible());
}

TEST_F(Tribute, EachGivenCardIsShownAtItsGiversSeat) {
  struct Case {
    uint8_t rank, suit;
    int picture;  // 0: a card outside the deck, nothing shown
  } cases[] = {
      {2, cards::kSuitSpades, 63},
      {16, 0, 17},
      {15, 0, 16},
      {9, cards::kSuitClubs, 25},
      {0, 0, 0},
      {17, 0, 0},
      {9, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rank) + "/" + std::to_string(c.suit));
    NewHand();
    Dispatch(Phase(1, kOwnSeat));
    ASSERT_TRUE(ui().imggong.Visible());
    client.hand.tributeSeats[1] = {3, 1};
    Dispatch(Shown(kSeat1, c.rank, c.suit));
    // Every record hides the button; the own seat may still pay.
    EXPECT_FALSE(ui().imggong.Visible());
    EXPECT_TRUE(client.hand.payTributeTurn);
    EXPECT_EQ(ui().imggpai[1].Visible(), c.picture != 0);
    if (c.picture != 0) {
      EXPECT_TRUE(ShowsPicture(ui().imggpai[1], c.picture));
      EXPECT_EQ(client.hand.tributeSeats[1], (std::array<int16_t, 2>{c.rank, c.suit}));
    } else {
      EXPECT_EQ(client.hand.tributeSeats[1], (std::array<int16_t, 2>{3, 1}));
    }
    EXPECT_EQ(form().WindowState(), 0);
    EXPECT_EQ(own().sum, 27);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(ui().ImgNumpai[i].Visible());
      EXPECT_TRUE(ui().lblNumpai[i].Visible());
    }
  }
}

TEST_F(Tribute, TheExchangeHandsTheOwnSeatItsPartnersCard) {
  struct Case {
    const char* name;
    std::vector<session::Record> shown;  // the cards shown before the exchange record
    session::Record exchange;
    int rank, suit;  // the card received; rank 0 none
  } cases[] = {
      {"one pair, the own seat in byte 15", {}, Shown(kSeat1, 9, 8, 1, kSeat1, kOwnSeat), 9, 8},
      {"one pair, the own seat in byte 14", {}, Shown(kPartner, 5, 4, 1, kOwnSeat, kPartner), 5, 4},
      {"two pairs naming 1 and 2: from seat 3",
       {Shown(kSeat3, 6, 8), Shown(kSeat1, 9, 1)},
       Shown(kPartner, 7, 2, 2, kSeat1, kPartner),
       6,
       8},
      {"two pairs naming 1 and 3: from seat 2",
       {Shown(kPartner, 5, 4), Shown(kSeat1, 9, 1)},
       Shown(kSeat3, 7, 2, 2, kSeat1, kSeat3),
       5,
       4},
      {"two pairs naming 2 and 3: from seat 1",
       {Shown(kSeat1, 13, 8), Shown(kPartner, 9, 1)},
       Shown(kSeat3, 7, 2, 2, kPartner, kSeat3),
       13,
       8},
      {"one pair without the own seat", {}, Shown(kSeat1, 3, 1, 1, kSeat1, kSeat3), 0, 0},
      {"a pair byte of 0", {}, Shown(kSeat1, 3, 1, 1, 0, kSeat1), 0, 0},
      {"one seat named twice", {}, Shown(kSeat1, 3, 1, 1, kSeat1, kSeat1), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewHand();
    PayBigJoker();
    const int16_t element = client.hand.tributeCardIdx;
    table::Writable(*client.mainForm).hintBuilt = true;
    for (const session::Record& r : c.shown) Dispatch(r);
    ui().imgdedai.SetVisible(true);
    const uint32_t start = clock.tickMs;
    Dispatch(c.exchange);
    EXPECT_FALSE(ui().imgdedai.Visible());
    EXPECT_FALSE(client.hand.tributeCountdownOn);
    const bool swapped =
        hand::DecideTributeSwap(*hand::ReadTributeExchange(c.exchange), kOwnSeat).players != 0;
    // The pause, the slide and its second; with nothing to swap only the pause.
    EXPECT_GE(clock.tickMs - start, swapped ? 3800u : 2000u);
    for (int k = 0; k < 8; ++k) {
      if (swapped) {
        EXPECT_FALSE(ui().imggpai[k].Visible()) << k;
      }
    }
    if (c.rank == 0) {
      EXPECT_EQ(own().sum, 26);
      EXPECT_EQ(client.hand.tributeCardIdx, element);
      EXPECT_FALSE(ui().cardImage0[element].Visible());
      continue;
    }
    ASSERT_EQ(own().sum, 27);
    const int slot = SlotOf(c.rank, c.suit);
    ASSERT_GE(slot, 0);
    const cards::CardCode received = own().cards[slot].Value;
    EXPECT_EQ(cards::CardId(received), 1);  // the big joker's id
    EXPECT_EQ((received >> 16) & 0xFF, 16);
    EXPECT_EQ(client.hand.tributeCardIdx, -1);
    EXPECT_FALSE(client.table.hintBuilt);
    // Sorted by value, slot i in element i, every card shown on the row.
    cards::State sorted;
    sorted.custom[0] = own();
    cards::SortByValue(sorted, 0, 27, 2);
    for (int i = 0; i < 27; ++i) {
      EXPECT_EQ(own().cards[i].Value, sorted.custom[0].cards[i].Value) << i;
      EXPECT_EQ(own().cards[i].ind, i);
      EXPECT_TRUE(ui().cardImage0[i].Visible()) << i;
      EXPECT_DOUBLE_EQ(ui().cardImage0[i].Top(), client.table.cardTop) << i;
    }
  }
}

// The player's tribute countdown was paused while the link was down and the server's ran out: it
// gave the player's big joker itself. The card leaves the own row as the button would have given
// it, a right press on the table gives nothing more, and the exchange brings the card returned.
TEST_F(Tribute, TheServerGivesTheOwnCard) {
  Dispatch(Phase(hand::kTributeKindPay, kOwnSeat));
  const int16_t bigJoker = own().cards[SlotOf(16, 0)].ind;
  Dispatch(Shown(kOwnSeat, 16, 0));
  EXPECT_EQ(own().sum, 26);
  EXPECT_EQ(SlotOf(16, 0), -1);
  EXPECT_FALSE(ui().cardImage0[bigJoker].Visible());
  EXPECT_FALSE(client.hand.payTributeTurn);

  platform::Image& card = ui().cardImage0[bigJoker];
  card.SetTop(client.table.cardTop - card.Height() / 5);
  client.surface->MouseDown(platform::kRightButton);
  EXPECT_TRUE(TributeCards().empty());
  EXPECT_EQ(own().sum, 26);

  Dispatch(Shown(kSeat3, 9, 8, 1, kOwnSeat, kSeat3));
  EXPECT_EQ(own().sum, 27);
  EXPECT_GE(SlotOf(9, 8), 0);
}

TEST_F(Tribute, NothingOfAnEarlierHandIsReceived) {
  // Hand 1: the player pays and receives.
  PayBigJoker();
  Dispatch(Shown(kSeat1, 9, 8, 1, kSeat1, kOwnSeat));
  ASSERT_EQ(own().sum, 27);
  // A repeated exchange record receives nothing more.
  Dispatch(Shown(kSeat1, 9, 8, 1, kSeat1, kOwnSeat));
  EXPECT_EQ(own().sum, 27);

  // Hand 2: an exchange naming the own seat before it gave anything changes nothing.
  NewHand();
  EXPECT_EQ(client.hand.tributeCardIdx, -1);
  const auto before = own().cards;
  Dispatch(Shown(kSeat1, 9, 8, 1, kSeat1, kOwnSeat));
  EXPECT_EQ(own().sum, 27);
  for (int i = 0; i < 27; ++i) EXPECT_EQ(own().cards[i].Value, before[i].Value) << i;

  // Hand 3: the player gives, but the partner in the swap shows no card of the deck this hand:
  // the row of hand 1 is gone, so nothing is received.
  Dispatch(Shown(kSeat1, 9, 8));
  NewHand();
  PayBigJoker();
  Dispatch(Shown(kSeat1, 0, 0, 1, kSeat1, kOwnSeat));
  EXPECT_EQ(own().sum, 26);
}

TEST_F(Tribute, AResetDuringTheExchangeReceivesNothing) {
  for (int pumpsBeforeReset : {5, 150, 360}) {  // in the pause, in the slide, in its second
    SCOPED_TRACE(pumpsBeforeReset);
    NewHand();
    PayBigJoker();
    int pumps = 0;
    clock.onPump = [&] {
      if (++pumps == pumpsBeforeReset) client.game->ResetTableForNewHand();
    };
    Dispatch(Shown(kSeat1, 9, 8, 1, kSeat1, kOwnSeat));
    clock.onPump = nullptr;
    EXPECT_EQ(own().sum, 26);
    EXPECT_LT(SlotOf(9, 8), 0);
  }
}

}  // namespace
}  // namespace dispatch_test
