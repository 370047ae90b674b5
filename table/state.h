#pragma once
// State of the table window that the rest of the client reads and writes. Integers are 16 bits
// wide as the records and callers expect.
#include <array>
#include <cstdint>
#include <string>

namespace table {

struct State {
  // Automatic play and the boss key.
  bool autoTurn = false;          // own turns play themselves (turn countdown starts at 1 s)
  bool autoPlayOn = false;        // chosen with the button row: overlay up, own cards disabled
  bool hiddenPlay = false;        // tribute and ready countdowns start at 1 s
  bool restoreAtHandEnd = false;  // bring the window back at the end of the hand
  int16_t turnSeconds = 20;       // start value of the own turn countdown

  // Title bar: both buttons show their normal pictures.
  bool chromeNormal = true;

  // Button row and action buttons.
  std::array<bool, 9> AnNiuUsed{};  // only element 2 is used: the start button ignores clicks
  std::array<bool, 9> AnNiuHover{};
  std::array<bool, 8> opButtonLit{};
  bool showStartButton = true;
  bool prevTrickReady = false;

  // The own card row. seat3RowLow: seat 3's shown row stands 54 pixels lower.
  bool seat3RowLow = false;
  int16_t cardTop = 0;  // Top of a lowered own card; raised means Top < cardTop - 5
  int16_t cardTopDrag = 0;
  float ownHandLeft = 0;
  float cardOverlap = 0;
  int16_t raisedCount = 0;
  int16_t lastClickedCard = -1, pendingCardIdx = -1, cardToRestore = -1;
  int16_t pressedButton = -1;
  int16_t moveNum = 0;
  bool dragging = false;
  float savedCardLeft = 0;
  bool swipeActive = false, dragLock = false, dragDisabled = false;

  // Hints.
  int16_t hintIndex = 0, flushHintIndex = 0;
  bool hintBuilt = false;

  // The tribute card the player gave this hand: the tribute button sets both, the exchange puts
  // the card received into element tributeCardIdx; the deal sets it to -1 (none given).
  int32_t tributeCardId = 0;
  int16_t tributeCardIdx = -1;

  // Between hands and leaving.
  bool freeLeave = false;
  bool readyPressed = false;
  bool propExitPending = false;
  int16_t resultMode = 0;

  // The 3-2-1 countdown and the seat-shuffle screen.
  bool aniPlaying = false;
  bool adNavError = false, shufflePageError = false;
  bool shufflePending = false, shufflePageOk = false, shuffleShown = false;
  std::string shufflePageUrl;
  std::array<std::string, 4> shuffleCaptions;
  int16_t shuffleStep = 0;

  // The screen's bits per pixel, read at start-up; 16 picks the 16-bit-colour table backgrounds.
  int16_t colorDepth = 32;

  // Where a left press on a floating panel went down, in the panel's pixels: the tournament,
  // ranking and purchase panels are dragged from it.
  float panelDragX = 0, panelDragY = 0;

  // Alt then C, shared with the chat log window.
  std::array<int16_t, 2> altKeyState{};

  // What other subsystems change here, each step named for its event.
  // The start button ignores clicks (a hand begun, the ready countdown's end) or takes them
  // again (the own seat's player info, the time limit ended by a leave, connecting again).
  void LockStartButton() { AnNiuUsed[2] = true; }
  void FreeStartButton() { AnNiuUsed[2] = false; }
  // A player left or ran short of coins: the own player may leave freely.
  void AllowFreeLeave() { freeLeave = true; }
  // No card is dragged while a countdown's end plays for the player; dragging again.
  void LockDrag() { dragLock = true; }
  void FreeDrag() { dragLock = false; }
  // The swipe over: the own turn passed by itself, another seat's turn.
  void EndSwipe() { swipeActive = false; }
  // The tribute: the hints of the changed hand dropped.
  void TributeHandChanged() {
    hintIndex = 0;
    hintBuilt = false;
    flushHintIndex = 0;
  }
  // Automatic play is switched off, its overlay hidden.
  void AutoPlaySwitchedOff() { autoPlayOn = false; }
  // The own cards lowered: the turn countdown's pass, the own play, the tribute given.
  void OwnCardsLowered() { raisedCount = 0; }
};

}  // namespace table
