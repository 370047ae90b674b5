// The play action and the play button.
#include "hand/hand_flow.h"
#include "hand/play_building.h"
#include "hand/records.h"
#include "session/send_queue.h"
#include "table/previous_trick_timer.h"
#include "uikit/pic_ids.h"

namespace hand {

bool HandFlow::Raised(int16_t element) {
  platform::Image* card = form_.cardImage0.Find(element);
  return card && table::IsRaised(*card, table_.cardTop);
}

void HandFlow::EnableOwnCards(bool enabled) {
  const cards::SeatRecord& own = cards_.custom[0];
  for (int i = 0; i < own.sum && i < cards::kSlotCount; ++i) {
    if (platform::Image* card = form_.cardImage0.Find(own.cards[i].ind)) card->SetEnabled(enabled);
  }
}

void HandFlow::SendPass() {
  session::Record r = WritePlayRecord(PassRecord(cards_.custom[0].seat));
  SendMsg(s_.session, s_.states, r);
}

void HandFlow::EndOwnTurn(session::TurnEnd reason) {
  s_.tableCalls.HideTurnClock();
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
    for (int i = 0; i < 3; ++i) form_.Operation[i].SetVisible(false);
    queue(PassRecord(own.seat));
  }
  if (d.action == PlayAction::kPass || d.action == PlayAction::kLowerAll) {
    table::LowerOwnCards(form_.cardImage0, own, table_.cardTop);
  } else if (d.action == PlayAction::kPlay) {
    EndOwnTurn(session::TurnEnd::kPlayed);
    for (int i = 0; i < 3; ++i) {
      form_.Operation[i].SetVisible(false);
      form_.Operation[i].SetEnabled(false);
    }
    table_.raisedCount = 0;
    if (hand_.lastPlayType == 0) {
      // A lead: the play and hint buttons move left for the next turn's pair without a pass.
      const double w = form_.Operation[2].Width();
      form_.Operation[0].SetLeft(form_.Operation[0].Left() - 0.5 * w);
      form_.Operation[1].SetLeft(form_.Operation[1].Left() - 0.8 * w);
    }
    hand_.fourJokersPlayed = d.type == cards::kFourJokers;
    // A previous-trick display on the table loses its own cards, and the own cards of the
    // running trick stay down at its end.
    if (table::PreviousTrickTimer(form_).Running()) {
      ForEachTableCard(hand_.shownTrickCards, 0,
                       [this](int16_t e) { form_.cardImage0[e].SetVisible(false); });
      hand_.shownTrickCards[0][kTableCountEntry] = 0;
    }
    hand_.reshowCards[0][kTableCountEntry] = 0;
    const int n = static_cast<int>(d.cards.size());
    // Only a play that goes out sets the next turn's clock: outside the own turn the clock may
    // be another seat's, which a handler is still setting up.
    if (queue(PlayOf(own.seat, d.type, d.cards.data(), n, d.substitutes.data(), level))) {
      cd.countdownSecs = table_.turnSeconds;
      form_.LoadGifRes(uikit::PicNumber(form_.PicIds().PlayButtonPicId[0]), form_.Operation[0]);
    }
  }
  if (!table_.autoPlayOn) EnableOwnCards(true);
}

void HandFlow::UpdatePlayButton() {
  const uikit::PicIds& ids = form_.PicIds();
  form_.LoadGifRes(uikit::PicNumber(ids.PlayButtonPicId[0]), form_.Operation[0]);
  const auto selection =
      CollectSelection(cards_.custom[0], [this](int16_t e) { return Raised(e); });
  if (PlayButtonUsable(selection, hand_, cards_.LevelCards[0]))
    form_.LoadGifRes(uikit::PicNumber(ids.PlayButtonPicId[1]), form_.Operation[0]);
}

}  // namespace hand
