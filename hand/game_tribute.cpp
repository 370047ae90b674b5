// The tribute in the engine: the tribute phase (2) gives the seats that must pay or return the
// tribute button, the others the waiting banner, and every seat the tribute countdown; a resisted
// tribute shows big jokers and the resist sign instead. The tribute card record (3) shows the
// given card at the giver's seat; the record that closes the tribute swaps the shown cards of one
// or two pairs of seats, and the card the own seat's partner in the swap gave joins the own hand
// in place of the one the player gave. The tribute button gives the one raised card.
#include <algorithm>
#include <vector>

#include "cards/seat_hands.h"
#include "hand/game.h"
#include "hand/tribute_rule.h"

namespace hand {
namespace {

constexpr int kWaitPayPicture = 127;
constexpr int kWaitReturnPicture = 128;
constexpr int kBigJokerPicture = 17;
constexpr double kResistSignLeft = 880, kResistSignTop = 160;  // table pixels, not scaled
constexpr int16_t kTributeSeconds = 20;

}  // namespace

void Game::OnTributePhase(const TributePhase& r) {
  // The return begins once every card was paid: an own payment still open was the server's.
  if (r.tributeKind == kTributeKindReturn) OwnTributeGivenMeanwhile();
  turn_.TributeOn();
  EndWatchCards();
  if (!table_.autoPlayOn) display_.HideAutoPlayOverlay();

  const TributePhaseSeats seats = DecideTributePhase(r, cards_.custom[0].seat);
  const uint8_t kind = r.tributeKind;
  const bool pay = kind == kTributeKindPay, giving = pay || kind == kTributeKindReturn;
  if (pay) hand_.tributeTwoPairs = seats.twoSeats;
  if (giving && seats.ownActs) {
    (pay ? hand_.payTributeTurn : hand_.returnTributeTurn) = true;
    hand_.tributePhase = true;
    display_.ShowTributeButton(pay);
  }
  display_.HideTributeWaiting();
  if (giving && !seats.ownActs)
    display_.ShowTributeWaiting(pay ? kWaitPayPicture : kWaitReturnPicture);

  if (kind == kTributeKindResistOne || kind == kTributeKindResistTwo) {
    const bool one = kind == kTributeKindResistOne;
    ShowResist(seats.seatA, one);
    if (!one) ShowResist(seats.seatB, false);
    if (!DelayMs(2000)) return;  // a reset ended the pause
    display_.MoveSpeakingMark(seats.seatA, kResistSignLeft, kResistSignTop);
    if (!one) display_.MoveSpeakingMark(seats.seatB, kResistSignLeft, kResistSignTop);
  }
  if (giving) StartTributeCountdown();

  ShowCardCounts(false);
}

// The big joker face at a resisting seat (both its pictures when it holds both jokers) and its
// resist sign.
void Game::ShowResist(int seat, bool bothJokers) {
  for (int k = seat; k <= (bothJokers ? seat + 4 : seat); k += 4)
    display_.ShowTributeCard(k, kBigJokerPicture);
  display_.ShowSpeakingMark(seat);
}

void Game::StartTributeCountdown() {
  tableSteps_.FreeDrag();
  hand_.tributeCountdownOn = true;
  hand_.tributeSecs = table_.hiddenPlay ? 1 : kTributeSeconds;
  hand_.tributeClockStamp = s_.clock.SecondsOfDay();
  display_.ShowTurnClock(Display::kNoSeat, hand_.tributeSecs, false);
}

void Game::OnTributeCard(const TributeExchange& r) {
  const uint8_t ownSeat = cards_.custom[0].seat;
  display_.HideTributeButton();
  // A card outside the deck is neither shown nor kept for the exchange.
  if (const std::optional<cards::CardCode> card = ShownTributeCard(r)) {
    const int g = cards::RelativeSeat(r.seatBit, ownSeat);
    hand_.tributeSeats[g] = {r.tributeRank, r.tributeSuit};
    display_.ShowTributeCard(g, cards::CardPictureIndex(*card));
    // The server gave the own card (its countdown ran out first): it leaves the own row as the
    // button would have given it, so the card returned has its place and nothing more is given.
    if (g == 0 && (hand_.payTributeTurn || hand_.returnTributeTurn)) ServerGaveOwnCard(*card);
  }

  if (r.exchangeNow == 1) {
    // Every card is given: an own card still open was given by the server.
    OwnTributeGivenMeanwhile();
    display_.HideTributeWaiting();
    hand_.tributeCountdownOn = false;
    if (!DelayMs(2000)) return;  // a reset ended the pause
    const TributeSwap swap = DecideTributeSwap(r, ownSeat);
    if (swap.players != 0) {
      if (!display_.SlideTributeCards(swap.players, swap.withSeat0, swap.seatA, swap.seatB, *this))
        return;
      if (swap.receiveFrom >= 0) ReceiveTributeCard(swap.receiveFrom);
    }
  }

  ShowCardCounts(true);
}

// The shown card of seat p into the own hand, at the next free slot and in the picture element
// of the card the player gave; only when the player gave a card this hand and p showed one.
void Game::ReceiveTributeCard(int p) {
  cards::SeatRecord& own = cards_.custom[0];
  const std::array<int16_t, 2>& row = hand_.tributeSeats[p];
  const cards::CardCode shown = cards::MakeCard(row[0], row[1]);
  const int element = hand_.tributeCardIdx;
  if (!cards::IsDeckCard(shown) || element < 0 || element >= cards::kElementCount || own.sum < 0 ||
      own.sum >= cards::kSlotCount)
    return;
  hand_.tributeCardIdx = -1;  // one card received for the one given
  // The slots are numbered again from 0.
  own.cards[own.sum] = {ReceivedTributeCard(shown, hand_.tributeCardId),
                        static_cast<int16_t>(element)};
  ++own.sum;
  for (int i = 0; i < own.sum; ++i) own.cards[i].ind = static_cast<int16_t>(i);
  display_.ShowReceivedCard(element, cards::CardPictureIndex(shown));
  raised_.reset(static_cast<size_t>(element));  // it comes in lowered
  display_.SortOwnHand(cards::kByValue);
  // The hint lists were built from the old hand.
  tableSteps_.TributeHandChanged();
}

void Game::ServerGaveOwnCard(cards::CardCode card) {
  const cards::SeatRecord& own = cards_.custom[0];
  const int n = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  for (int i = 0; i < n; ++i) {
    if (cards::CardRank(own.cards[i].Value) == cards::CardRank(card) &&
        cards::CardSuit(own.cards[i].Value) == cards::CardSuit(card)) {
      GiveOwnCard(i, false);
      return;
    }
  }
  // Not in the row: the tribute turn ends all the same.
  EndTributeTurn();
}

// The records show the own tribute given while the own seat has not given it, nor a record
// shown it: the server gave it when its clock ran out, and that record was lost with a
// connection. The card its clock gives leaves the row, so that the card returned takes its
// place; nothing is sent.
void Game::OwnTributeGivenMeanwhile() {
  if (!hand_.payTributeTurn && !hand_.returnTributeTurn) return;
  const cards::SeatRecord& own = cards_.custom[0];
  const int n = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  std::vector<cards::CardCode> held;
  for (int i = 0; i < n; ++i) held.push_back(own.cards[i].Value);
  const std::optional<cards::CardCode> taken =
      TimedOutTributeCard(held, cards_.LevelCards[0], hand_.payTributeTurn);
  if (taken) {
    ServerGaveOwnCard(*taken);
  } else {
    EndTributeTurn();
  }
}

// A play record after the own card was given with no card received: the exchange's record was
// lost with a connection. With one pair the card received is the one the other seat showed;
// with two the records do not say which, and the row stays a card short.
void Game::ExchangeMissed() {
  if (hand_.tributeCardIdx < 0 || hand_.tributeTwoPairs) return;
  int shown = -1;
  for (int p = 1; p < cards::kSeatCount; ++p) {
    if (hand_.tributeSeats[p][0] == 0) continue;
    if (shown >= 0) return;
    shown = p;
  }
  if (shown >= 0) ReceiveTributeCard(shown);
}

void Game::EndTributeTurn() {
  display_.HideTurnClock();
  CloseTributeTurn();
}

void Game::CloseTributeTurn() {
  StopTributeTurn();
  display_.HideTributeButton();
  display_.HideTributeWaiting();
}

void Game::StopTributeTurn() {
  hand_.tributePhase = false;
  hand_.payTributeTurn = hand_.returnTributeTurn = false;
  hand_.tributeCountdownOn = false;
}

// The own slot of the one raised card when the rule lets it go now; -1 otherwise.
int Game::GivableSlot(const cards::RaisedCards& up) {
  if (!hand_.payTributeTurn && !hand_.returnTributeTurn) return -1;
  const cards::SeatRecord& own = cards_.custom[0];
  const int n = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  int raised = -1;
  for (int i = 0; i < n; ++i) {
    const int16_t e = own.cards[i].ind;
    if (e < 0 || e >= cards::kElementCount || !up.test(static_cast<size_t>(e))) continue;
    if (raised >= 0) return -1;  // more than one
    raised = i;
  }
  if (raised < 0) return -1;
  std::vector<cards::CardCode> held;
  for (int i = 0; i < n; ++i) held.push_back(own.cards[i].Value);
  const bool allowed =
      TributeCardAllowed(held, own.cards[raised].Value, cards_.LevelCards[0], hand_.payTributeTurn);
  return allowed ? raised : -1;
}

void Game::isCanGPai(const cards::RaisedCards& raised) {
  raised_ = raised;
  if (!hand_.payTributeTurn && !hand_.returnTributeTurn) return;
  display_.SetTributeButtonPicture(hand_.payTributeTurn, false);
  if (GivableSlot(raised) >= 0) display_.SetTributeButtonPicture(hand_.payTributeTurn, true);
}

void Game::TributeButtonPressed(const cards::RaisedCards& raised) {
  raised_ = raised;
  // Outside a hand there is nothing to give, and a card taken off the row would never come back.
  if (!s_.session.isOnline || !hand_.InGame) return;
  const int slot = GivableSlot(raised);
  if (slot < 0) return;
  GiveOwnCard(slot, true);
}

// The card in the own slot leaves the row as tribute, sent by the button (send) or given by the
// server; the tribute turn ends.
void Game::GiveOwnCard(int slot, bool send) {
  cards::SeatRecord& own = cards_.custom[0];
  const int n = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  const cards::CardSlot given = own.cards[slot];
  hand_.tributePhase = false;
  hand_.tributeCardId = cards::CardId(given.Value);
  hand_.tributeCardIdx = given.ind;
  display_.HideOwnCard(given.ind);
  raised_.reset();  // the given card was the one raised
  if (send) {
    TributeCard record;
    record.seat = own.seat;
    record.kind = hand_.payTributeTurn ? kTributePay : kTributeReturn;
    record.cardId = static_cast<uint8_t>(hand_.tributeCardId);
    outbox_.Tribute(record);
  }
  // Only the given card leaves the row; the one that was raised is gone, so none is raised now.
  std::copy(own.cards.begin() + slot + 1, own.cards.begin() + n, own.cards.begin() + slot);
  own.sum = static_cast<int16_t>(n - 1);
  own.cards[own.sum] = {};
  tableSteps_.OwnCardsLowered();
  // The hint lists were built from the old hand.
  tableSteps_.TributeHandChanged();
  display_.RelayOwnRow();
  EndTributeTurn();
}

}  // namespace hand
