// Plays and passes in the engine: the play record (6) and what it shows (its cards through
// hand::CardsOnTable), the turn handed to the next seat (the own turn opened, or passed by itself
// when the own hand cannot follow), the card counts and the finishing badges; and the player's
// moves: the play action, the pass, the hint, the right press, the play button's picture.
#include <algorithm>
#include <span>
#include <string>

#include "cards/hints.h"
#include "cards/seat_hands.h"
#include "hand/game.h"
#include "hand/hand_rules.h"
#include "hand/play_building.h"

namespace hand {
namespace {

constexpr int kFirstOutPicture = 802;
constexpr int kLastPlacePicture = 801;
constexpr int kFinishFirstOut = 1, kFinishRemoved = 2;
constexpr const char* kFirstOutText = "头游";
constexpr const char* kLastPlaceText = "末游";

}  // namespace

// The play record.

void Game::OnPlayed(const PlayedRecord& r) {
  const cards::SeatRecord& own = cards_.custom[0];
  const uint32_t epoch = hand_.tableEpoch;
  // The hand is played: an own tribute card still open was the server's, and the exchange is
  // done.
  OwnTributeGivenMeanwhile();
  ExchangeMissed();

  EndWatchCards();
  hand_.dragDisabled = false;  // from the first play record on, the own cards may be dragged
  if (!table_.autoPlayOn) display_.HideAutoPlayOverlay();
  hand_.countdownShown = false;
  display_.HideTurnClock();
  display_.HideTributeCards();
  const int acting = cards::RelativeSeat(r.seatBit, own.seat);
  // Before anything of the record waits: every play record ends the own turn. The own seat's is
  // the turn's one play or pass (the server's own when its clock ran out first); another seat's
  // shows the turn over even when the own seat's record never came. A press while the record's
  // animations and pauses run sends nothing, and the buttons of a turn still open go.
  if (IsOpen()) display_.HideAndDisablePlayButtons();
  turn_.End(TurnEnd::kPlayRecord);
  if (r.playStatus == kStatusTrickOver || r.playStatus == kStatusHandOver) {
    for (int s = 0; s < 4; ++s) {
      if (hand_.tableCards[s][kTableCountEntry] > 0) display_.HideCurrentTrick(s);
    }
  }
  const bool ownNext = r.playNextSeat == own.seat;
  hand_.turnSecs = TurnSeconds(false, ownNext, table_.autoTurn);

  if (r.playCount > 0) {
    // The last cards of a seat that went out stay until the next play.
    if (hand_.finishedSeat >= 0) {
      display_.HideCurrentTrick(hand_.finishedSeat);
      hand_.finishedSeat = -1;
    }
    cardsOnTable_.DaPai({r.seatBit, r.playStatus, r.playCount, r.playType, r.playCards});
    if (hand_.tableEpoch != epoch) return;  // a reset ran during the play's animation
  } else {
    if (!hand_.firstTurnOfHand) {
      if (acting == 0 && !table_.autoPlayOn) {
        for (int i = 0; i < own.sum && i < cards::kSlotCount; ++i)
          display_.EnableOwnCard(own.cards[i].ind, true);
      }
      if (s_.states.social.soundOn) s_.sounds.PassVoice(acting);
    } else {
      hand_.turnSecs = TurnSeconds(true, ownNext, table_.autoTurn);
      hand_.firstTurnOfHand = false;  // the opening pass of the hand
    }
    display_.MoveToPreviousTrick(acting);
  }

  if (turn_.Phase() == HandPhase::kResult) {
    // A play record after the hand's first result: no turn opens, no clock runs.
  } else if (ownNext) {
    if (!OwnTurnArrives(r)) return;
  } else {
    tableSteps_.EndSwipe();
    const int next = cards::RelativeSeat(r.playNextSeat, own.seat);
    // A next seat whose low bits name the own seat while the whole byte does not leaves the
    // arrow where it was.
    ShowTurnClock(next, next != 0);
    turn_.Watch();
  }
  UpdateCount(acting);
  UpdateBadges(r, acting);
}

void Game::ShowTurnClock(int seat, bool moveArrow) {
  display_.ShowTurnClock(seat, hand_.turnSecs, moveArrow);
  hand_.turnClockStamp = s_.clock.SecondsOfDay();
}

void Game::OpenOwnTurn(bool newTrick) {
  // A new trick cannot be passed: play and hint only.
  if (!table_.autoPlayOn) display_.ShowPlayButtons(!newTrick);
  tableSteps_.RestartHints();
  ShowTurnClock(0, true);
  turn_.Open();
  UpdatePlayButton();
}

void Game::AutoPass() {
  tableSteps_.EndSwipe();
  EndOwnTurn(TurnEnd::kPassed);
  if (!WaitSeconds(1)) return;
  SendPass();
}

// The own turn; false when the record ends here.
bool Game::OwnTurnArrives(const PlayedRecord& r) {
  dispatch_.optcheck = r.optcheck;
  tableSteps_.OwnTurnArrived();
  display_.HidePreviousTrick(0);
  display_.HideCurrentTrick(0);
  const uint32_t epoch = hand_.tableEpoch;
  s_.clock.PumpEvents();
  if (hand_.tableEpoch != epoch) return false;
  const bool newTrick = r.playStatus == kStatusTrickOver || r.playStatus == kStatusHandOver;
  if (newTrick) {
    hand_.lastPlayType = 0;  // the own turn opens a new trick
    // A pause after the own four jokers before the player leads again.
    if (hand_.fourJokersPlayed && !DelayMs(2000)) return false;
  }
  switch (DecideOwnTurn(r.playStatus, r.optcheck, hand_.lastPlayType, hand_.lastPlayCount,
                        cards_.custom[0].sum)) {
    case OwnTurn::kUnchecked:
      return false;
    case OwnTurn::kAutoPass:
      AutoPass();
      return hand_.tableEpoch == epoch;
    case OwnTurn::kOpen:
      OpenOwnTurn(newTrick);
      return true;
    case OwnTurn::kNone:
      break;
  }
  return true;
}

void Game::UpdateCount(int seat) {
  if (seat == 0) return;
  const int16_t sum = cards_.custom[seat].sum;
  if (sum > 0) {
    display_.ShowCardCount(seat, sum, true);
  } else {
    display_.HideCardCount(seat);
  }
}

void Game::SetBadge(int seat, int picture, const char* kind, int number) {
  display_.SetFinishingMark(seat, picture, number);
  dispatch_.finishText[seat] = kind + std::to_string(number) + "次";
}

void Game::ClearBadge(int seat) {
  display_.ClearFinishingMark(seat);
  dispatch_.finishText[seat].clear();
}

void Game::UpdateBadges(const PlayedRecord& r, int acting) {
  const uint8_t own = cards_.custom[0].seat;
  const bool out = r.playStatus == kStatusSeatOut, over = r.playStatus == kStatusHandOver;
  if (out && acting == 0) display_.HideFifthBadge();
  if (out || over) {
    if (r.playFinishKind == kFinishRemoved) {
      ClearBadge(acting);
    } else if (r.playFinishKind == kFinishFirstOut) {
      SetBadge(acting, kFirstOutPicture, kFirstOutText, r.playFinishCount);
      // One seat carries the first-out badge.
      for (int i = 0; i < 4; ++i) {
        if (i != acting && dispatch_.finishText[i].starts_with(kFirstOutText)) ClearBadge(i);
      }
    }
  }
  if (!over) return;
  SetBadge(cards::RelativeSeat(r.playLastSeat, own), kLastPlacePicture, kLastPlaceText,
           r.playLastCount);
  if (r.playLastSeat2 != 0) {
    SetBadge(cards::RelativeSeat(r.playLastSeat2, own), kLastPlacePicture, kLastPlaceText,
             r.playLastCount2);
  }
}

// The player's moves.

void Game::EnableOwnCards(bool enabled) {
  const cards::SeatRecord& own = cards_.custom[0];
  for (int i = 0; i < own.sum && i < cards::kSlotCount; ++i)
    display_.EnableOwnCard(own.cards[i].ind, enabled);
}

void Game::RaiseOwn(int element) {
  if (element < 0 || element >= cards::kElementCount) return;
  raised_.set(static_cast<size_t>(element));
  display_.RaiseOwnCard(element);
}

void Game::LowerOwn(int element, bool show) {
  if (element < 0 || element >= cards::kElementCount) return;
  raised_.reset(static_cast<size_t>(element));
  display_.LowerOwnCard(element, show);
}

void Game::LowerOwnHand() {
  raised_.reset();
  display_.LowerOwnHand();
}

void Game::SendPass() {
  if (outbox_.Pass(cards_.custom[0].seat)) turn_.PlayQueued();
}

void Game::PlaySelectedCards(const cards::RaisedCards& raised, bool rightPress) {
  if (s_.socket.State() != platform::Socket::kConnected) return;
  raised_ = raised;
  EnableOwnCards(false);
  const cards::SeatRecord& own = cards_.custom[0];
  const int level = cards_.LevelCards[0];
  const PlayDecision d = DecidePlay(CollectSelection(own, raised_), rightPress, hand_, level);

  if (d.action == PlayAction::kPass) {
    EndOwnTurn(TurnEnd::kPassed);
    display_.HidePlayButtons();
    if (MayAct()) SendPass();
  }
  if (d.action == PlayAction::kPass || d.action == PlayAction::kLowerAll) {
    LowerOwnHand();
  } else if (d.action == PlayAction::kPlay) {
    EndOwnTurn(TurnEnd::kPlayed);
    display_.HideAndDisablePlayButtons();
    tableSteps_.OwnCardsLowered();
    raised_.reset();  // the played cards leave the row with the play's record
    if (hand_.lastPlayType == 0) {
      // A lead: the play and hint buttons move left for the next turn's pair without a pass.
      display_.ShiftPlayButtonsAfterLead();
    }
    hand_.fourJokersPlayed = d.type == cards::kFourJokers;
    // A previous-trick display on the table (its own cards listed while it shows) loses its
    // own cards, and the own cards of the running trick stay down at its end.
    ForEachTableCard(hand_.shownTrickCards, 0, [this](int16_t e) { display_.HideOwnCard(e); });
    hand_.shownTrickCards[0][kTableCountEntry] = 0;
    hand_.reshowCards[0][kTableCountEntry] = 0;
    const int n = static_cast<int>(d.cards.size());
    // Only a play that goes out sets the next turn's clock: outside the own turn the clock may
    // be another seat's, which a record is still setting up.
    if (MayAct()) {
      if (outbox_.Play(PlayOf(own.seat, d.type, d.cards.data(), n, d.substitutes.data(), level)))
        turn_.PlayQueued();
      hand_.turnSecs = table_.turnSeconds;
      display_.SetPlayPicture(false);
    }
  }
  if (!table_.autoPlayOn) EnableOwnCards(true);
}

void Game::UpdatePlayButton() {
  display_.SetPlayPicture(false);
  const auto selection = CollectSelection(cards_.custom[0], raised_);
  if (PlayButtonUsable(selection, hand_, cards_.LevelCards[0])) display_.SetPlayPicture(true);
}

bool Game::ActionButtonPressed(bool playButton) {
  if (playButton && !MayAct()) return false;
  if (!hand_.InGame) {
    turn_.End(TurnEnd::kNoHand);
    return false;
  }
  return true;
}

void Game::Play(const cards::RaisedCards& raised) {
  PlaySelectedCards(raised, false);
  cd_.OwnActionTaken();
  tableSteps_.CancelRestoreAtHandEnd();
  tableSteps_.FreeDrag();
}

void Game::Pass() {
  cd_.OwnActionTaken();
  if (hand_.lastPlayType == 0) return;  // a lead cannot be passed
  EndOwnTurn(TurnEnd::kPassed);
  display_.HidePlayButtons();
  LowerOwnHand();
  if (MayAct()) {
    turn_.PlayQueued();
    SendPass();
  }
  tableSteps_.OwnCardsLowered();
  display_.ResetPlayButtons();
}

void Game::Hint() {
  if (s_.states.social.soundOn) s_.sounds.HintClick();
  cd_.OwnActionTaken();
  tableSteps_.RestartFlushHints();
  LowerOwnHand();
  if (!table_.hintBuilt) {
    cards::ClearHints(cards_);
    if (hand_.lastPlayType == 0) {
      cards::PromptLead(cards_);
    } else {
      const int count = std::clamp<int>(hand_.lastPlayCount, 0, hand_.lastPlayCards.size());
      cards::PromptFollow(cards_, hand_.lastPlayType, count,
                          std::span<const cards::CardCode>(hand_.lastPlayCards.data(), count));
    }
    tableSteps_.HintsBuilt();
  }
  tableSteps_.OwnCardsLowered();
  if (hand_.lastPlayType != 0 && cards_.hintCount == 0) {
    // Nothing beats the table: the hint passes.
    EndOwnTurn(TurnEnd::kPassed);
    display_.ResetPlayButtons();
    SendPass();
    return;
  }
  if (cards_.hintCount == 0) return;
  if (table_.hintIndex < cards_.hintCount) {
    const cards::RaisedCards row = cards::HintRowElements(cards_, table_.hintIndex + 1);
    for (size_t e = 0; e < row.size(); ++e) {
      if (row.test(e)) RaiseOwn(static_cast<int>(e));
    }
  }
  tableSteps_.HintShown(static_cast<int16_t>((table_.hintIndex + 1) % cards_.hintCount));
  tableSteps_.OwnCardsRaised(static_cast<int16_t>(raised_.count()));
  if (IsOpen()) UpdatePlayButton();
}

void Game::PlayerActed() { cd_.OwnActionTaken(); }

void Game::RightPress(const cards::RaisedCards& raised) {
  cd_.OwnActionTaken();
  raised_ = raised;
  if (!IsOpen()) return;
  PlaySelectedCards(raised, true);
  tableSteps_.CancelRestoreAtHandEnd();
}

void Game::RaisedCardsChanged(const cards::RaisedCards& raised) {
  raised_ = raised;
  if (IsOpen()) UpdatePlayButton();
}

void Game::RaisedCardsSet(const cards::RaisedCards& raised) { raised_ = raised; }

void Game::AutoPlayChosen() {
  // A running own turn countdown ends at its next step.
  if (hand_.ownCountdown) hand_.turnSecs = 1;
}

}  // namespace hand
