// The display's part of the new-hand reset and of the seats' clear: the table's controls and the
// other subsystems' per-hand state; the engine has reset the hand's own before.
#include "hand/hand_flow.h"
#include "hand/layout.h"
#include "hand/result_display.h"
#include "table/action_row.h"
#include "table/big_plays.h"
#include "table/card_area_layout.h"
#include "table/card_counts.h"
#include "table/deal_animation.h"
#include "table/finishing_marks.h"
#include "table/level_board.h"
#include "table/own_hand.h"
#include "table/previous_trick_timer.h"
#include "table/seat_panel.h"
#include "table/tribute_display.h"
#include "table/turn_clock.h"
#include "table/watch_cards_notice.h"

namespace hand {
HandFlow::HandFlow(HandServices s)
    : s_(s),
      results_(std::make_unique<ResultDisplay>(s, *this, s.scoreWindows)),
      hand_(s.states.hand),
      cards_(s.states.cards),
      table_(s.states.table),
      tableSteps_(s.states.tableSteps),
      form_(s.form) {
  table::DealAnimation(form_).OnFlightTick([this] { MoveCardTick(); });
}

HandFlow::~HandFlow() = default;

void HandFlow::BindWindows(table::SessionLife& session, table::ExitDialogs& dialogs) {
  session_ = &session;
  dialogs_ = &dialogs;
}

void HandFlow::ResetTableForNewHand() {
  const table::Scale sc = form_.TableScale();
  const NewHandPlaces places = ComputeNewHandPlaces(sc);
  const table::HandAnchors anchors = table::ComputeHandAnchors(sc);

  table::TurnClock(form_).Hide();
  s_.states.dispatch.ForgetPendingNotice();  // no notice waits for a player-left record
  tableSteps_.NewHandReset(static_cast<float>(anchors.ownHandLeft), anchors.cardTop);
  if (cardSelection_) cardSelection_->ClearDrag();

  // The level board's labels, the count badges and the fifth finishing badge.
  table::LevelBoard(form_).Reset();
  table::FinishingMarks(form_).HideFifthBadge();
  table::CardCounts(form_).HideAll();

  // Tribute.
  table::TributeDisplay tribute(form_);
  tribute.HideButton();
  tribute.HideCards();
  const table::CardAreaLayout area = table::ComputeCardArea(sc);
  tribute.PutCardsBack(area.imggpai);

  // Play, hint and pass in a row from the play button's place.
  table::ActionRow(form_).LineUp(places.operation0Left);

  // Before the first hand since the login the bomb animation keeps its place and size.
  if (hand_.handNo > 0) {
    table::BombAnimation bomb(form_);
    bomb.Hide();
    bomb.Place(places.bombPlayer);
    bomb.Clear();
  }
  table::DealAnimation deal(form_);
  deal.HidePile();
  for (int seat = 1; seat <= 3; ++seat)
    table::SeatPanel(form_, seat).ResetWarning(places.waring[seat - 1]);
  for (int seat = 0; seat < 4; ++seat) table::SeatPanel(form_, seat).HideSpeakingMark();
  s_.chatWindows.HideChatWindows();

  for (size_t s = 0; s < cards_.custom.size(); ++s) {
    cards_.custom[s].handX = anchors.handX[s];
    cards_.custom[s].handY = anchors.handY[s];
  }

  table::OwnHand(form_).ClearAll(area.card.width, area.card.height);
  deal.PlaceSeatMarkers(places.shanImage);

  table::ActionRow(form_).HideAll();
  table::WatchCardsNotice(form_).Hide();
  table::FlushButtonDisplay(form_).Hide();
  table::TurnClock(form_).DisarmAnimationLoad();

  hand_.tableCards = {};
  hand_.prevTableCards = {};
  hand_.shownTrickCards = {};
  hand_.reshowCards = {};
  table::PreviousTrickTimer(form_).Stop();
  hand_.wildFrameTable = {};

  deal.PlacePile(places.imgFaPai, places.imgFaPaiStretch);
  deal.HideFlyingCard();

  hand_.moveCardUp = hand_.moveCardDown = hand_.moveCardLeft = hand_.moveCardRight = false;
  s_.states.social.lastHoverDialect = -1;
  for (int i = 0; i < cards::kElementCount; ++i) table::OwnHand(form_).Enable(i, true);
  if (hand_.handNo == 0) s_.scoreWindows.ClearHistoryTotals();
}

void HandFlow::ClearSeatHands() {
  s_.states.dispatch.SeatHandsCleared();
  s_.economy.HideJadeTask();
  tableSteps_.SeatHandsCleared();
}

}  // namespace hand
