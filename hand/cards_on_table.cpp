// The deal's cards into the own row and each seat's play onto the table.
#include "hand/cards_on_table.h"

#include <algorithm>
#include <optional>

#include "cards/seat_hands.h"

namespace hand {
namespace {

constexpr int kDealCycles = 6;
constexpr uint8_t kTrickOver = 1, kHandOver = 10;
constexpr int kFewCards = 10;

}  // namespace

void CardsOnTable::ReceiveDealtCards(int count, std::span<const cards::CardCode> dealt) {
  // A full deal fills 27 slots; any other count would leave stale or missing cards in the row.
  if (count != cards::kHandSize || dealt.size() < static_cast<size_t>(count)) return;
  cards::SeatRecord& own = cards_.custom[0];
  own.sum = 0;  // the own row empties; the dealt cards join it once their flights are done
  const int16_t phases[kDealCycles] = {0, 2, 2, 2, 2, 1};
  for (int16_t phase : phases) {
    if (phase == 0) display_.ShowDealPile();
    if (social_.soundOn) sounds_.DealClick();
    for (int flight = 0; flight < 4; ++flight) {
      if (!display_.FlyDealtCard(flight, waits_)) return;
    }
    display_.FlashSeatMarkers(phase == 1);
  }
  // Each dealt card in the picture element of its place in the deal; the other seats hold a
  // full hand, and every slot past the dealt ones has its picture element.
  for (int k = 0; k < cards::kSlotCount; ++k) {
    own.cards[k] = {k < count ? dealt[k] : cards::CardCode{0}, static_cast<int16_t>(k)};
  }
  own.sum = static_cast<int16_t>(count);
  for (size_t s = 1; s < cards_.custom.size(); ++s) {
    cards_.custom[s].sum = cards::kHandSize;
    for (int k = 0; k < cards::kSlotCount; ++k)
      cards_.custom[s].cards[k].ind = static_cast<int16_t>(k);
  }
  cards_.SortChosen(cards::kByValue);
  display_.LayOutDealtHand();
  hand_.handReceived = true;
}

void CardsOnTable::DaPai(const ShownPlay& play) {
  const int n = play.count;
  // A play holds 1 to 10 cards; anything else is no play to show or count.
  if (n < 1 || n > kMaxPlayCards || play.cards.size() < static_cast<size_t>(n)) return;
  const int seat = cards::RelativeSeat(play.seatBit & 0x0F, cards_.custom[0].seat);
  hand_.lastActedSeat = static_cast<uint8_t>(seat);
  if (social_.soundOn) sounds_.PlayVoice(seat, play.type);
  if (!display_.ShowBigPlay(play.type, seat, waits_)) return;

  // The play to beat, whoever played it, in the order it was sent; a play that closes the trick
  // leaves none: the next seat leads freely.
  const bool trickOver = play.status == kTrickOver || play.status == kHandOver;
  hand_.lastPlayType = trickOver ? 0 : static_cast<int16_t>(play.type);
  hand_.lastPlayCount = static_cast<int16_t>(n);
  for (int k = 0; k < n; ++k)
    hand_.lastPlayCards[k] = cards::CardRank(play.cards[k]) * 256 + cards::CardSuit(play.cards[k]);

  if (seat == 0) {
    if (cards_.custom[0].sum == 0) hand_.finishedSeat = 0;
    const std::vector<cards::CardSlot> played = TakeOwnPlay(play);
    display_.ShowOwnPlay(played, waits_);
    return;
  }
  if (!TakeOtherSeatPlay(seat, play)) return;
  if (cards_.custom[seat].sum > 0) {
    WarnFewCards(seat);
  } else {
    display_.SeatWentOut(seat);
    hand_.finishedSeat = static_cast<int16_t>(seat);
  }
}

// The own cards of a play, found by their ids, leave the own row, which keeps its order; an id
// that names no own card takes nothing. Returns them in the order played.
std::vector<cards::CardSlot> CardsOnTable::TakeOwnPlay(const ShownPlay& play) {
  cards::SeatRecord& own = cards_.custom[0];
  hand_.FlagIndex = {};
  std::vector<cards::CardSlot> played;
  const int held = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  for (int k = 0; k < play.count; ++k) {
    for (int p = 0; p < held; ++p) {
      if (hand_.FlagIndex[p] || cards::CardId(own.cards[p].Value) != cards::CardId(play.cards[k]))
        continue;
      if (own.cards[p].ind < 0 || own.cards[p].ind >= cards::kElementCount) break;
      hand_.FlagIndex[p] = 1;
      played.push_back(own.cards[p]);
      break;
    }
  }
  int kept = 0;
  for (int p = 0; p < held; ++p) {
    if (!hand_.FlagIndex[p]) own.cards[kept++] = own.cards[p];
  }
  own.sum = static_cast<int16_t>(kept);
  hand_.FlagIndex = {};
  return played;
}

// Another seat's play: each card takes the next of the seat's unused pictures, or on the
// partner's face-up row its own card's picture, which leaves the row; the seat holds the play's
// count fewer cards. False when the seat's pictures were used up before its cards were all shown.
bool CardsOnTable::TakeOtherSeatPlay(int seat, const ShownPlay& play) {
  cards::SeatRecord& record = cards_.custom[seat];
  const bool faceUp = seat == 2 && hand_.partnerCardsShown;
  std::vector<cards::CardSlot> shown;
  bool usedUp = false;
  for (int k = 0; k < play.count; ++k) {
    const int j = hand_.seatCardStart[seat] + static_cast<int>(shown.size());
    if (j >= cards::kSlotCount) {
      usedUp = true;
      break;
    }
    const cards::CardCode card =
        cards::MakeCard(cards::CardRank(play.cards[k]), cards::CardSuit(play.cards[k]));
    if (!cards::IsDeckCard(card)) continue;
    int16_t element = record.cards[j].ind;
    if (faceUp) {
      const std::optional<int16_t> found =
          cards::serchPaiInd(cards_, 2, cards::CardRank(card), cards::CardSuit(card));
      if (!found) continue;  // not in the face-up row: nothing to take off it
      element = *found;
    }
    if (element < 0 || element >= cards::kElementCount) continue;
    shown.push_back({card, element});
  }
  if (!usedUp) {
    record.sum = static_cast<int16_t>(std::max(0, record.sum - play.count));  // never below 0
    hand_.seatCardStart[seat] = static_cast<int16_t>(hand_.seatCardStart[seat] + play.count);
  }
  display_.ShowOtherSeatPlay(seat, play.count, shown, faceUp && !usedUp && record.sum > 0);
  return !usedUp;
}

void CardsOnTable::WarnFewCards(int seat) {
  bool& warned = hand_.fewCardsWarning[static_cast<size_t>(seat)];
  if (cards_.custom[seat].sum > kFewCards || warned) return;
  const bool soundOn = social_.soundOn;
  if (seat != 2) {
    if (soundOn) sounds_.FewCardsWarning();
  } else if (hand_.fewCardsWarned) {
    hand_.fewCardsWarned = false;  // the partner's warning sounds once a hand
    if (soundOn) sounds_.FewCardsWarning();
  }
  if (seat == 2 && hand_.partnerCardsShown) return;  // the face-up row says it already
  warned = true;
  display_.StartFewCardsWarning(seat);
}

}  // namespace hand
