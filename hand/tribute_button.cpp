#include "hand/tribute_button.h"

#include <algorithm>
#include <vector>

#include "cards/seat_hands.h"
#include "hand/records.h"
#include "hand/tribute_rule.h"
#include "session/send_queue.h"
#include "table/own_hand.h"
#include "table/tribute_display.h"
#include "table/turn_clock.h"

namespace hand {

TributeButton::TributeButton(HandServices s)
    : s_(s), hand_(s.states.hand), cards_(s.states.cards), table_(s.states.table), form_(s.form) {
  table::TributeDisplay(form_).OnButtonClick([this] { Click(); });
}

int TributeButton::GivableSlot() {
  if (!hand_.payTributeTurn && !hand_.returnTributeTurn) return -1;
  const cards::SeatRecord& own = cards_.custom[0];
  const int n = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  int raised = -1;
  for (int i = 0; i < n; ++i) {
    if (!table::OwnHand(form_).IsRaised(own.cards[i].ind, table_.cardTop)) continue;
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

void TributeButton::isCanGPai() {
  if (!hand_.payTributeTurn && !hand_.returnTributeTurn) return;
  const auto& ids = form_.PicIds().TributePicId;
  const int unusable = hand_.payTributeTurn ? 0 : 2;
  table::TributeDisplay button(form_);
  button.SetButtonPicture(ids[unusable]);
  if (GivableSlot() >= 0) button.SetButtonPicture(ids[unusable + 1]);
}

void TributeButton::Click() {
  // Outside a hand there is nothing to give, and a card taken off the row would never come back.
  if (!s_.session.isOnline || !hand_.InGame) return;
  const int slot = GivableSlot();
  if (slot < 0) return;
  const cards::SeatRecord& own = cards_.custom[0];
  const int n = std::clamp<int>(own.sum, 0, cards::kSlotCount);
  const cards::CardSlot given = own.cards[slot];
  hand_.tributePhase = false;
  table_.TributeCardGiven(cards::CardId(given.Value), given.ind);
  table::OwnHand ownHand(form_);
  ownHand.Hide(given.ind);

  TributeCard record;
  record.seat = own.seat;
  record.kind = hand_.payTributeTurn ? kTributePay : kTributeReturn;
  record.cardId = static_cast<uint8_t>(table_.tributeCardId);
  session::Record r = WriteTributeCard(record);
  session::SendMsg(s_.session, s_.states, r);

  // Only the given card leaves the row; the one that was raised is gone, so none is raised now.
  cards_.OwnCardGiven(slot, n);
  table_.OwnCardsLowered();
  // The hint lists were built from the old hand.
  table_.TributeHandChanged();

  for (int u = 0; u < own.sum; ++u) {
    const int element = own.cards[u].ind;
    ownHand.Hide(element);
    ownHand.PlaceInRow(element, own.handX, own.sum, u);
    ownHand.Show(element);
  }

  table::TurnClock(form_).Hide();
  hand_.payTributeTurn = hand_.returnTributeTurn = false;
  s_.session.cd.TributeCountdownOver();
  table::TributeDisplay display(form_);
  display.HideButton();
  display.HideWaiting();
}

}  // namespace hand
