// Showing a play of any seat on the table: the big play's animation, its cards in front of the
// seat, the cards taken off the seat's hand, the few-cards warning and the seat that went out.
#include <algorithm>

#include "cards/seat_hands.h"
#include "hand/hand_flow.h"
#include "hand/layout.h"
#include "table/action_row.h"
#include "table/big_plays.h"
#include "table/card_counts.h"
#include "table/deal_animation.h"
#include "table/own_hand.h"
#include "table/seat_panel.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace hand {
namespace {

constexpr int kFirstLampGif = 845;  // seats 1, 2, 3: 845, 846, 847

}  // namespace

platform::ControlArray<platform::Image>& HandFlow::SeatCards(int seat) {
  return *form_.SeatCards(seat);
}

void HandFlow::HideSeatCards(int seat, const SeatCardTable& table) {
  ForEachTableCard(table, seat, [&](int16_t e) { SeatCards(seat)[e].SetVisible(false); });
}

void HandFlow::HidePreviousTrick(int seat) { HideSeatCards(seat, hand_.prevTableCards); }

void HandFlow::HideCurrentTrick(int seat) {
  HideSeatCards(seat, hand_.tableCards);
  if (seat >= 0 && seat < 4) hand_.reshowCards[seat][kTableCountEntry] = 0;
}

void HandFlow::MoveToPreviousTrick(int seat) {
  HideSeatCards(seat, hand_.prevTableCards);
  HideCurrentTrick(seat);
  // Entries move as they are; those that name no picture stay unread.
  hand_.prevTableCards[seat] = hand_.tableCards[seat];
  hand_.tableCards[seat][kTableCountEntry] = 0;
}

bool HandFlow::ShowBigPlay(int playType, int seat, Waits& waits) {
  const std::optional<BombAnimation> a = BombAnimationFor(playType, seat, form_.TableScale());
  if (!a) return true;
  table::BombAnimation bomb(form_);
  bomb.Load(a->gif, a->stretch, a->box);
  if (!waits.DelayMs(80)) return false;
  bomb.Show();
  if (a->buttonsToFront) {
    table::ActionRow(form_).PlayButtonsToFront();
  }
  return true;
}

void HandFlow::HideBigPlay() {
  table::BombAnimation bomb(form_);
  bomb.Hide();
  bomb.Clear();
}

bool HandFlow::ShowOtherSeatPlay(int seat, const ShownPlay& play) {
  const int n = play.count;
  const table::Scale sc = form_.TableScale();
  cards::SeatRecord& record = cards_.custom[seat];
  platform::ControlArray<platform::Image>& pictures = SeatCards(seat);
  MoveToPreviousTrick(seat);
  auto& frames = hand_.wildFrameTable[seat];
  for (int i = 0; i < std::min<int>(frames[5], 5); ++i)
    table::OwnHand(form_).HideWildFrame(frames[i]);

  const bool faceUp = seat == 2 && hand_.partnerCardsShown;
  const double width = pictures[0].Width();
  int shown = 0;
  for (int k = 0; k < n; ++k) {
    const int j = hand_.seatCardStart[seat] + shown;
    if (j >= cards::kSlotCount) return false;  // the seat's pictures are used up
    const int rank = cards::CardRank(play.cards[k]), suit = cards::CardSuit(play.cards[k]);
    const cards::CardCode card = cards::MakeCard(rank, suit);
    if (!cards::IsDeckCard(card)) continue;
    int16_t element = record.cards[j].ind;
    if (faceUp) {
      const std::optional<int16_t> found = cards::serchPaiInd(cards_, 2, rank, suit);
      if (!found) continue;  // not in the face-up row: nothing to take off it
      element = *found;
    }
    platform::Image* picture = pictures.Find(element);
    if (!picture) continue;
    form_.cardView.SetCardPicture(seat, element, cards::CardPictureIndex(card));
    const Point at = OtherSeatCardPlace(seat, record.handX, record.handY, n, shown, width, sc);
    picture->Move(at.left, at.top, 86 * sc.x, 118 * sc.y);
    picture->SetVisible(true);
    picture->ZOrder(0);
    hand_.tableCards[seat][shown] = element;
    ++shown;
  }
  table::SeatPanel(form_, seat).SpeakingMarkToFront();
  table::BombAnimation(form_).ToFront();
  hand_.tableCards[seat][kTableCountEntry] = static_cast<int16_t>(shown);
  record.sum = static_cast<int16_t>(std::max(0, record.sum - n));  // never below 0
  hand_.seatCardStart[seat] = static_cast<int16_t>(hand_.seatCardStart[seat] + n);

  if (faceUp && record.sum > 0) {
    const int left = std::min<int>(record.sum, cards::kSlotCount);
    for (int q = 0; q < left; ++q) {
      if (platform::Image* p = pictures.Find(record.cards[q].ind)) p->SetVisible(false);
    }
    for (int q = 0; q < left; ++q) {
      platform::Image* p = pictures.Find(record.cards[q].ind);
      if (!p) continue;
      p->SetLeft(PartnerRowLeft(kPartnerRelayAnchor * sc.x, record.sum, q, sc));
      form_.cardView.SetCardPicture(2, record.cards[q].ind,
                                    cards::CardPictureIndex(record.cards[q].Value));
      p->SetVisible(true);
      p->ZOrder(0);
    }
  }
  return true;
}

bool HandFlow::FewCardsWarningShown(int seat) {
  return table::SeatPanel(form_, seat).WarningShown();
}

void HandFlow::StartFewCardsWarning(int seat) {
  table::SeatPanel(form_, seat).StartWarning(kFirstLampGif + seat - 1);
  table::DealAnimation(form_).SeatMarkerToFront(seat);
}

void HandFlow::SeatWentOut(int seat) {
  table::DealAnimation(form_).HideSeatMarker(seat);
  table::CardCounts(form_).Hide(seat);
  table::SeatPanel(form_, seat).StopWarning();
}

bool HandFlow::ShowOwnPlay(const ShownPlay& play, Waits& waits) {
  const int n = play.count;
  const table::Scale sc = form_.TableScale();
  cards::SeatRecord& own = cards_.custom[0];
  EnableOwnCards(false);
  table::OwnHand ownHand(form_);

  // The own cards of the play, by their ids; an id that names no own card shows nothing.
  hand_.FlagIndex = {};
  int found = 0;
  const int held = std::min<int>(own.sum, cards::kSlotCount);
  for (int k = 0; k < n; ++k) {
    for (int p = 0; p < held; ++p) {
      if (hand_.FlagIndex[p] || cards::CardId(own.cards[p].Value) != cards::CardId(play.cards[k]))
        continue;
      if (!ownHand.Has(own.cards[p].ind)) break;
      hand_.FlagIndex[p] = 1;
      hand_.realOrder[found++] = own.cards[p];
      break;
    }
  }

  MoveToPreviousTrick(0);
  const double width = ownHand.PlayedWidth();
  for (int k = 0; k < found; ++k) {
    const cards::CardSlot& slot = hand_.realOrder[k];
    const Point at = OwnPlayedCardPlace(own.handX, own.handY, found, k, width, sc);
    ownHand.ShowPlayed(slot.ind, at, cards::CardPictureIndex(slot.Value));
    hand_.tableCards[0][k] = slot.ind;
  }
  hand_.tableCards[0][kTableCountEntry] = static_cast<int16_t>(found);
  if (!s_.states.dispatch.stopCountdown && !PlayedCardsFlash(static_cast<int16_t>(found), waits))
    return false;

  // The played slots leave the hand; the rest keep their order.
  int kept = 0;
  for (int p = 0; p < held; ++p) {
    if (hand_.FlagIndex[p]) continue;
    own.cards[kept] = own.cards[p];
    ++kept;
  }
  own.sum = static_cast<int16_t>(kept);
  hand_.FlagIndex = {};
  RelayOwnHand();
  return true;
}

void HandFlow::RelayOwnHand() {
  const cards::SeatRecord& own = cards_.custom[0];
  table::OwnHand ownHand(form_);
  for (int q = 0; q < own.sum; ++q) ownHand.PlaceInRow(own.cards[q].ind, own.handX, own.sum, q);
  table::BombAnimation(form_).ToFront();
  if (!table_.autoPlayOn) EnableOwnCards(true);
  if (own.sum == 0) {
    s_.frmTuoGuan.Hide();
    table::FlushButtonDisplay(form_).Hide();
    table::ActionRow(form_).HideAll();
  } else {
    for (int q = 0; q < own.sum; ++q) ownHand.ToFront(own.cards[q].ind);
  }
  table_.flushHintIndex = 0;  // the flush hints start over
}

}  // namespace hand
