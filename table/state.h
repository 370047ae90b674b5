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

  // What the dispatcher's records change here.
  // The deal: on arrival; taken (no tribute card given yet, the shuffle page not loaded); the
  // hand begun (the start button ignores clicks); the hand on; the seven seconds to look at it.
  void DealArrived() {
    dragLock = false;
    freeLeave = false;
  }
  void DealTaken() {
    tributeCardIdx = -1;
    shufflePageOk = false;
  }
  void HandBegun() { AnNiuUsed[2] = true; }
  void HandOn() {
    prevTrickReady = true;
    showStartButton = false;
  }
  void WatchCardsBegin() { dragDisabled = true; }
  // A play record; the own turn arriving, opened, passed by itself; another seat's turn.
  void PlayArrived() { dragDisabled = false; }
  void OwnTurnArrives() {
    swipeActive = true;
    dragLock = false;
  }
  void OwnTurnOpens() {
    hintIndex = 0;
    hintBuilt = false;
  }
  void OwnTurnAutoPassed() { swipeActive = false; }
  void OtherSeatsTurn() { swipeActive = false; }
  // The tribute: its countdown started; the card received for the one given; the hints of the
  // changed hand dropped.
  void TributeCountdownStarts() { dragLock = false; }
  void TributeCardReceived() { tributeCardIdx = -1; }
  void TributeHandChanged() {
    hintIndex = 0;
    hintBuilt = false;
    flushHintIndex = 0;
  }
  // A hand result; one that waits for the plug-in's round; the window brought back at its end.
  void HandResultArrived() { seat3RowLow = true; }
  void ResultWaitsForPlugin() { resultMode = 1; }
  void RestoredAtHandEnd() {
    restoreAtHandEnd = false;
    hiddenPlay = false;
  }
  // The login reply; accepted, with the own turn's seconds; with an advertisement page.
  void LoginReplyArrived() {
    freeLeave = true;
    hiddenPlay = false;
  }
  void LoginAccepted(int16_t seconds) { turnSeconds = seconds; }
  void LoginAdPage(const std::string& shufflePage) { shufflePageUrl = shufflePage; }
  // Player info: the own seat's record frees the start button; the fourth record buttons 5, 6.
  void OwnSeatInfo() { AnNiuUsed[2] = false; }
  void FourthPlayerInfo() { AnNiuUsed[5] = AnNiuUsed[6] = false; }
  // A player left; the time limit ended with it (the start button takes clicks again).
  void PlayerLeft() { freeLeave = true; }
  void TimeLimitEndedOnLeave() { AnNiuUsed[2] = false; }
  // The table start announcing the seat-shuffle screen; a coin shortage.
  void ShuffleAnnounced(bool pageOk) {
    if (pageOk) shufflePageOk = true;
    shufflePending = true;
  }
  void CoinsShort() { freeLeave = true; }
  // The session at the table ends during the result's plug-in round: the plug-in exits after it.
  void PluginExitAfterResult() { propExitPending = true; }
};

}  // namespace table
