#pragma once
// The hand flow on the table window: the new-hand reset, the dealt hand with its animation,
// the play action and the play button, the display of every seat's play with the own played
// cards' slide, and the end-of-hand result (result_display.h).
//
// Animations wait with events running, on the client's clock. Every such wait also ends when a
// reset runs meanwhile (the table epoch moves): the animation then stops where it is and its
// caller returns at once, so nothing of an old hand is drawn over the new one.
#include <cstdint>
#include <memory>
#include <span>

#include "cards/card_code.h"
#include "hand/sound_calls.h"
#include "hand/state.h"
#include "platform/clock.h"
#include "platform/socket.h"
#include "session/neighbours.h"
#include "session/state.h"
#include "table/auto_play_overlay.h"
#include "table/hand_actions.h"
#include "table/main_form.h"

namespace hand {

class ResultDisplay;
class ScoreWindows;

struct HandServices {
  platform::Clock& clock;
  platform::Socket& socket;
  session::State& session;
  session::States states;
  table::MainForm& form;
  table::AutoPlayOverlay& frmTuoGuan;
  session::TableCalls& tableCalls;    // the card drag's window, the turn clock, the ticker
  session::SocialCalls& socialCalls;  // the chat windows
  session::EconomyCalls& economy;
  SoundCalls& sounds;
  ScoreWindows& scoreWindows;  // the score board and the hand history
};

// One play of a seat as its record (command 6) carries it.
struct ShownPlay {
  uint8_t seatBit = 0;                     // the seat that played
  uint8_t status = 0;                      // 1 or 10: the play closes the trick
  int count = 0;                           // the cards the record counts; a play holds 1 to 10
  int type = 0;                            // the play's type
  std::span<const cards::CardCode> cards;  // the cards in the order they were played
};

// Implements the session's calls of the hand flow and what the table's card and button handlers
// ask of it.
class HandFlow : public session::HandCalls, public table::HandActions {
 public:
  explicit HandFlow(HandServices s);
  ~HandFlow() override;
  HandFlow(const HandFlow&) = delete;
  HandFlow& operator=(const HandFlow&) = delete;

  // The table back to "no hand": pictures hidden and placed, per-hand state cleared.
  void ResetTableForNewHand() override;
  // The four seats' hands emptied (the card codes stay), InGame cleared.
  void ClearSeatHands() override;
  void ClearSeatHands2() override { ClearSeatHands(); }

  // A result record (command 9); the fourth seat's ends the hand on the table.
  void SuanFen(const session::Record& record);
  void ShowSavedResults() override;
  // The client reset: the seat's column of the score board and the history emptied, both
  // windows hidden, its session total 0.
  void ClearHandHistory(int seat) override;

  // The dealt hand (command 1): the animation, then the cards in the own row, sorted by value.
  // A count other than 27 takes nothing.
  void ReceiveDealtCards(int count, std::span<const cards::CardCode> dealt);
  // One cycle of the deal animation; phase 0 the first (shows the pile), 1 the last (hides it),
  // 2 between. False when a reset ended it.
  bool FaPaiFlash(int16_t phase);

  // The play action: the raised own cards as a play, or a pass on a right click (rightClick)
  // with nothing raised.
  void PlaySelectedCards(bool rightClick) override;
  // The play button shows whether the raised cards could be played now.
  void UpdatePlayButton() override;
  void SendPass() override;
  void EndOwnTurn(session::TurnEnd reason) override;

  // Shows a play of any seat.
  void DaPai(const ShownPlay& play);
  // The own cards just played slide onto the table; false when a reset ended it.
  bool PlayedCardsFlash(int16_t count);

  // The tribute exchange: the tribute card pictures of the pairs that TributeFlashPairs names
  // slide to each other's places in turn, then all eight hide after a second. False when a reset
  // ended it.
  bool TributeFlash(int players, int withSeat0, int seatA, int seatB);

  // A seat's cards of this trick move to its previous trick: both sets hidden, the current one
  // emptied.
  void MoveToPreviousTrick(int seat);
  // Hides the pictures a seat's entries of the table name; counts and entries stay.
  void HideSeatCards(int seat, const SeatCardTable& table);
  // Takes a seat's cards of this trick off the table; the previous-trick display will not
  // bring them back.
  void HideCurrentTrick(int seat);

  // Waits on the client's clock with events running; false when a reset ran meanwhile.
  bool DelayMs(int16_t ms);
  bool WaitSeconds(float seconds);

 private:
  // The moving-card timer's tick: the flying card one step on in each direction set.
  void MoveCardTick();
  bool Fly(int flight);
  void EnableOwnCards(bool enabled);
  bool ShowBombAnimation(int playType, int seat);
  void ShowOtherSeatPlay(int seat, const ShownPlay& play);
  void WarnFewCards(int seat);
  bool ShowOwnPlay(const ShownPlay& play);
  void RelayOwnHand();
  bool MoveTributePair(int a, int b);                            // relative seats, a < b
  platform::ControlArray<platform::Image>& SeatCards(int seat);  // seats 0..3
  bool Raised(int16_t element);

  HandServices s_;
  std::unique_ptr<ResultDisplay> results_;
  State& hand_;
  cards::State& cards_;
  table::State& table_;
  table::MainForm& form_;
};

}  // namespace hand
