// The play action and the play button.
#include "hand/hand_flow.h"
#include "hand/play_building.h"
#include "hand/records.h"
#include "session/send_queue.h"
#include "table/action_row.h"
#include "table/own_hand.h"
#include "table/previous_trick_timer.h"
#include "table/turn_clock.h"
#include "uikit/pic_ids.h"

namespace hand {

bool HandFlow::Raised(int16_t element) {
  return table::OwnHand(form_).IsRaised(element, table_.cardTop);
}

void HandFlow::EnableOwnCards(bool enabled) {
  const cards::SeatRecord& own = cards_.custom[0];
  table::OwnHand ownHand(form_);
  for (int i = 0; i < own.sum && i < cards::kSlotCount; ++i)
    ownHand.Enable(own.cards[i].ind, enabled);
}

void HandFlow::SendPass() {
  session::Record r = WritePlayRecord(PassRecord(cards_.custom[0].seat));
  SendMsg(s_.session, s_.states, r);
}

void HandFlow::EndOwnTurn(session::TurnEnd reason) {
  table::TurnClock(form_).Hide();
  s_.states.turn.End(reason);
}

void HandFlow::PlaySelectedCards(bool rightClick) {
  if (s_.socket.State() != platform::Socket::kConnected) return;
  EnableOwnCards(false);
  const cards::SeatRecord& own = cards_.custom[0];
  const int level = cards_.LevelCards[0];
  const PlayDecision d = DecidePlay(CollectSelection(own, [this](int16_t e) { return Raised(e); }),
                                    rightClick, hand_, level);
  session::CountdownState& cd = s_.session.cd;
  auto queue = [&](const PlayRecord& play) {
    if (!s_.states.turn.MayAct()) return false;
    session::Record r = WritePlayRecord(play);
    SendMsg(s_.session, s_.states, r);
    return true;
  };

  if (d.action == PlayAction::kPass) {
    EndOwnTurn(session::TurnEnd::kPassed);
    table::ActionRow(form_).HidePlayButtons();
    queue(PassRecord(own.seat));
  }
  if (d.action == PlayAction::kPass || d.action == PlayAction::kLowerAll) {
    table::OwnHand(form_).LowerAll(own, table_.cardTop);
  } else if (d.action == PlayAction::kPlay) {
    EndOwnTurn(session::TurnEnd::kPlayed);
    table::ActionRow(form_).HideAndDisablePlayButtons();
    table_.OwnCardsLowered();
    if (hand_.lastPlayType == 0) {
      // A lead: the play and hint buttons move left for the next turn's pair without a pass.
      table::ActionRow(form_).ShiftAfterLead();
    }
    hand_.fourJokersPlayed = d.type == cards::kFourJokers;
    // A previous-trick display on the table loses its own cards, and the own cards of the
    // running trick stay down at its end.
    if (table::PreviousTrickTimer(form_).Running()) {
      ForEachTableCard(hand_.shownTrickCards, 0,
                       [this](int16_t e) { table::OwnHand(form_).Hide(e); });
      hand_.shownTrickCards[0][kTableCountEntry] = 0;
    }
    hand_.reshowCards[0][kTableCountEntry] = 0;
    const int n = static_cast<int>(d.cards.size());
    // Only a play that goes out sets the next turn's clock: outside the own turn the clock may
    // be another seat's, which a handler is still setting up.
    if (queue(PlayOf(own.seat, d.type, d.cards.data(), n, d.substitutes.data(), level))) {
      cd.NextTurnSeconds(table_.turnSeconds);
      table::ActionRow(form_).SetPlayPicture(false);
    }
  }
  if (!table_.autoPlayOn) EnableOwnCards(true);
}

void HandFlow::UpdatePlayButton() {
  table::ActionRow buttons(form_);
  buttons.SetPlayPicture(false);
  const auto selection =
      CollectSelection(cards_.custom[0], [this](int16_t e) { return Raised(e); });
  if (PlayButtonUsable(selection, hand_, cards_.LevelCards[0])) buttons.SetPlayPicture(true);
}

}  // namespace hand
