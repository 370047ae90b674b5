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

// The old previous trick is hidden first, while prevTableCards still names its pictures; once the
// current entries are copied over them, nothing here could find those pictures again.
void HandFlow::MoveToPreviousTrick(int seat) {
  HideSeatCards(seat, hand_.prevTableCards);
  HideCurrentTrick(seat);
  // Entries move as they are; those that name no picture stay unread.
  hand_.prevTableCards[seat] = hand_.tableCards[seat];
  // Zeroing the count is enough to empty the list; the copy above keeps the full count.
  hand_.tableCards[seat][kTableCountEntry] = 0;
}

// Returns false when the wait is broken off, in which case the animation is loaded but not shown;
// a play without an animation counts as done and returns true.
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

void HandFlow::ShowOtherSeatPlay(int seat, int count, std::span<const cards::CardSlot> played,
                                 bool relayPartnerRow) {
  const table::Scale sc = form_.TableScale();
  const cards::SeatRecord& record = cards_.custom[seat];
  platform::ControlArray<platform::Image>& pictures = SeatCards(seat);
  // Must run before the loop below overwrites tableCards[seat], or the last play could not be
  // moved to the previous trick.
  MoveToPreviousTrick(seat);
  // Entry 5 is the number of frames in entries 0 to 4, hence the cap at five.
  auto& frames = hand_.wildFrameTable[seat];
  for (int i = 0; i < std::min<int>(frames[5], 5); ++i)
    table::OwnHand(form_).HideWildFrame(frames[i]);

  const double width = pictures[0].Width();
  int shown = 0;
  for (const cards::CardSlot& card : played) {
    platform::Image* picture = pictures.Find(card.ind);
    // A card without a picture takes no place: if the second of three has none, the third is laid
    // at place 1 and the count stored is 2, while the layout is still given count.
    if (!picture) continue;
    form_.cardView.SetCardPicture(seat, card.ind, cards::CardPictureIndex(card.Value));
    const Point at = OtherSeatCardPlace(seat, record.handX, record.handY, count, shown, width, sc);
    picture->Move(at.left, at.top, 86 * sc.x, 118 * sc.y);
    picture->SetVisible(true);
    picture->ZOrder(0);
    hand_.tableCards[seat][shown] = card.ind;
    ++shown;
  }
  // Done after the cards, because each ZOrder(0) above lifts a card to the front, where it could
  // cover the mark and the animation.
  table::SeatPanel(form_, seat).SpeakingMarkToFront();
  table::BombAnimation(form_).ToFront();
  hand_.tableCards[seat][kTableCountEntry] = static_cast<int16_t>(shown);

  if (relayPartnerRow) {
    const int left = std::min<int>(record.sum, cards::kSlotCount);
    // The row is hidden as a whole before it is moved, so old and new positions are not visible
    // side by side.
    for (int q = 0; q < left; ++q) {
      if (platform::Image* p = pictures.Find(record.cards[q].ind)) p->SetVisible(false);
    }
    for (int q = 0; q < left; ++q) {
      platform::Image* p = pictures.Find(record.cards[q].ind);
      if (!p) continue;
      p->SetLeft(PartnerRowLeft(kPartnerRelayAnchor * sc.x, record.sum, q, sc));
      // Seat 2 is fixed here, so relayPartnerRow belongs with seat 2.
      form_.cardView.SetCardPicture(2, record.cards[q].ind,
                                    cards::CardPictureIndex(record.cards[q].Value));
      p->SetVisible(true);
      p->ZOrder(0);
    }
  }
}

// The seat must be 1 to 3; the picture number is counted from seat 1, so seat 3 gives 845 + 3 - 1
// = 847.
void HandFlow::StartFewCardsWarning(int seat) {
  table::SeatPanel(form_, seat).StartWarning(kFirstLampGif + seat - 1);
  table::DealAnimation(form_).SeatMarkerToFront(seat);
}

void HandFlow::SeatWentOut(int seat) {
  table::DealAnimation(form_).HideSeatMarker(seat);
  table::CardCounts(form_).Hide(seat);
  table::SeatPanel(form_, seat).StopWarning();
}

bool HandFlow::ShowOwnPlay(std::span<const cards::CardSlot> played, Waits& waits) {
  const table::Scale sc = form_.TableScale();
  const cards::SeatRecord& own = cards_.custom[0];
  EnableOwnCards(false);  // the row left, until it is laid again; the played cards for good
  table::OwnHand ownHand(form_);

  MoveToPreviousTrick(0);
  const int found = static_cast<int>(std::min<size_t>(played.size(), kRealOrderSize));
  const double width = ownHand.PlayedWidth();
  for (int k = 0; k < found; ++k) {
    const cards::CardSlot& slot = played[k];
    // PlayedCardsFlash takes its cards from realOrder, so this must be filled before the call
    // below.
    hand_.realOrder[k] = slot;
    const Point at = OwnPlayedCardPlace(own.handX, own.handY, found, k, width, sc);
    ownHand.ShowPlayed(slot.ind, at, cards::CardPictureIndex(slot.Value));
    hand_.tableCards[0][k] = slot.ind;
  }
  hand_.tableCards[0][kTableCountEntry] = static_cast<int16_t>(found);
  // With stopCountdown set the slide is skipped. A slide broken off returns before RelayOwnHand,
  // so the own cards stay disabled and the row is not laid again.
  if (!s_.states.dispatch.stopCountdown && !PlayedCardsFlash(static_cast<int16_t>(found), waits))
    return false;
  RelayOwnHand();
  return true;
}

void HandFlow::RelayOwnHand() {
  const cards::SeatRecord& own = cards_.custom[0];
  table::OwnHand ownHand(form_);
  for (int q = 0; q < own.sum; ++q) ownHand.PlaceInRow(own.cards[q].ind, own.handX, own.sum, q);
  table::BombAnimation(form_).ToFront();
  // While auto play is on, the cards are left as they are, which after ShowOwnPlay means disabled.
  if (!table_.autoPlayOn) EnableOwnCards(true);
  if (own.sum == 0) {
    s_.frmTuoGuan.Hide();
    table::FlushButtonDisplay(form_).Hide();
    table::ActionRow(form_).HideAll();
  } else {
    // Raised after the animation, so the remaining hand lies above it.
    for (int q = 0; q < own.sum; ++q) ownHand.ToFront(own.cards[q].ind);
  }
  tableSteps_.RestartFlushHints();
}

}  // namespace hand
