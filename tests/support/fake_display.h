/*
 * Turns the hand engine's calls for display, bets and sounds into strings in each double's
 * `calls`, which a test compares in order. The display also holds references to the card and table
 * states: some methods read them for their entry, and the sort and the boss key change them.
 * Methods with an empty body, and a few that only return a value or wait, leave no entry, so their
 * absence from the list proves nothing. Only the display has `Take()`; the lists of bets and
 * sounds grow until the test clears them.
 */
#pragma once
// The hand's engine's display and sounds as doubles that record what they are told, as short
// words ("digit 19", "raise 26", "hide clock"), for the engine tested without windows. The
// display does to the states what the table's verbs do to them (a sort, the dealt cards, another
// seat's play); its animations wait 40 ms each through the engine's waits.
#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cards/seat_hands.h"
#include "hand/display.h"
#include "hand/sound_calls.h"
#include "hand/window_calls.h"
#include "table/state.h"

namespace hand_test {

class RecordingDisplay : public hand::Display {
 public:
  // Both states are kept by reference and not owned, so they must outlive the display. A test sees
  // the effects only if the engine is given the same two objects.
  RecordingDisplay(cards::State& cards, table::State& table) : cards_(cards), table_(table) {}

  // Without a seat the entry carries a dash: `kNoSeat` with 19 seconds gives "clock - 19", seat 2
  // with 15 gives "clock 2 15". The flag is not recorded.
  void ShowTurnClock(int seat, int16_t secs, bool) override {
    Log("clock " + (seat == kNoSeat ? std::string("-") : std::to_string(seat)) + " " +
        std::to_string(secs));
  }
  void StepTurnClock(int16_t secs) override { Log("digit " + std::to_string(secs)); }
  void RevealTurnClock() override { Log("reveal clock"); }
  void HideTurnClock() override { Log("hide clock"); }
  void ShowPlayButtons(bool withPass) override {
    Log(withPass ? "play buttons with pass" : "play buttons");
  }
  void HidePlayButtons() override { Log("hide buttons"); }
  // Logs the same words as `HidePlayButtons`, so a test cannot tell from the list which of the two
  // was called.
  void HideAndDisablePlayButtons() override { Log("hide buttons"); }
  void ResetPlayButtons() override { Log("reset buttons"); }
  void ShiftPlayButtonsAfterLead() override { Log("shift buttons"); }
  void SetPlayPicture(bool usable) override { Log(usable ? "play lit" : "play unlit"); }
  void ShowOrderButtons() override { Log("order buttons"); }
  void ShowFlushButton() override { Log("flush button"); }

  void RaiseOwnCard(int element) override { Log("raise " + std::to_string(element)); }
  void LowerOwnCard(int, bool) override {}
  void LowerOwnHand() override { Log("lower hand"); }
  void EnableOwnCard(int, bool) override {}
  void HideOwnCard(int element) override { Log("hide card " + std::to_string(element)); }
  // As the table's sort: the own hand ordered by value, highest first.
  void SortOwnHand(int order) override {
    // The requested order only reaches the log; the hand is sorted by value whichever order is
    // asked for. The first `sum` cards of the own hand take part, so `sum` has to be right before
    // the call.
    cards::SortByValue(cards_, 0, cards_.custom[0].sum, cards_.LevelCards[0]);
    Log("sort " + std::to_string(order));
  }
  void RelayOwnRow() override { Log("relay row"); }
  void ShowReceivedCard(int element, int) override { Log("received " + std::to_string(element)); }
  void PutBackDraggedCards() override { Log("put back cards"); }

  // Reports success at once, with no entry and no time spent, unlike the animations that wait.
  bool ShowBigPlay(int, int, hand::Waits&) override { return true; }
  // The slide waits.
  bool ShowOwnPlay(std::span<const cards::CardSlot> played, hand::Waits& waits) override {
    // Logged before the wait, so the entry is already there for whatever runs while the wait
    // lasts. The result of the wait is handed back unchanged, so the engine learns how it ended.
    Log("own play " + std::to_string(played.size()));
    return waits.DelayMs(kAnimationMs);
  }
  // The number comes from `count`, not from the size of the span, and the cards themselves are not
  // recorded: seat 1 playing five gives "play 1 5".
  void ShowOtherSeatPlay(int seat, int count, std::span<const cards::CardSlot>, bool) override {
    Log("play " + std::to_string(seat) + " " + std::to_string(count));
  }
  void MoveToPreviousTrick(int seat) override { Log("to previous " + std::to_string(seat)); }
  void HidePreviousTrick(int seat) override { Log("hide previous " + std::to_string(seat)); }
  void HideCurrentTrick(int seat) override { Log("hide trick " + std::to_string(seat)); }
  void StartFewCardsWarning(int seat) override { Log("warning " + std::to_string(seat)); }
  void SeatWentOut(int seat) override { Log("out " + std::to_string(seat)); }
  void HideBigPlay() override { Log("hide big play"); }

  void ShowDealPile() override { Log("pile"); }
  // Takes time but logs nothing, so a deal does not flood the list with an entry per card. Ten
  // cards flown one after another ask for 400 ms of waiting.
  bool FlyDealtCard(int, hand::Waits& waits) override { return waits.DelayMs(kAnimationMs); }
  void FlashSeatMarkers(bool) override {}
  // Reads the own card count from the state and does not set it, so the entry shows what was
  // stored there when the call came.
  void LayOutDealtHand() override { Log("take cards " + std::to_string(cards_.custom[0].sum)); }
  void ShowLevels(const std::array<std::optional<std::string>, 3>&, bool) override {
    Log("levels");
  }
  void HideHandLevel() override { Log("hide level"); }
  void ShowCardCount(int seat, int count, bool) override {
    Log("count " + std::to_string(seat) + " " + std::to_string(count));
  }
  void HideCardCount(int seat) override { Log("hide count " + std::to_string(seat)); }
  void HideCardCounts() override { Log("hide counts"); }
  void ShowWatchCards(int seconds) override { Log("show watch " + std::to_string(seconds)); }
  void SetWatchCardsSeconds(int seconds) override { Log("watch " + std::to_string(seconds)); }
  void HideWatchCards() override { Log("hide watch"); }
  void ShowBankButton() override {}
  void ShowStartPicture(bool start) override { Log(start ? "start picture" : "continue picture"); }

  void ShowReadyMark(int seat) override { Log("ready " + std::to_string(seat)); }
  void HideReadyMark(int) override {}
  // The logged word differs from the method's name: look for "resist 1", not for a speaking mark.
  // The finishing marks below are likewise logged as "badge".
  void ShowSpeakingMark(int seat) override { Log("resist " + std::to_string(seat)); }
  void MoveSpeakingMark(int, double, double) override {}
  void HideFewCardsWarning(int) override {}
  void SetFinishingMark(int seat, int picture, int count) override {
    Log("badge " + std::to_string(seat) + " " + std::to_string(picture) + " " +
        std::to_string(count));
  }
  void ClearFinishingMark(int seat) override { Log("clear badge " + std::to_string(seat)); }
  void HideFifthBadge() override {}
  // Logs one entry for each of the first `sum` cards of seat 2, in their stored order: two cards
  // with `ind` 5 and 9 give "partner card 5" and "partner card 9". With a `sum` of 0 nothing is
  // logged.
  void ShowPartnerRow() override {
    for (int i = 0; i < cards_.custom[2].sum; ++i) ShowPartnerCard(cards_.custom[2].cards[i].ind);
  }
  void ShowPartnerCard(int element) {
    Log("partner card " + std::to_string(element));
  }

  void ShowTributeButton(bool pay) override {
    Log(pay ? "tribute button pay" : "tribute button return");
  }
  // Only `usable` reaches the log; the first flag is dropped, so the entry does not tell paying
  // from returning.
  void SetTributeButtonPicture(bool, bool usable) override {
    Log(usable ? "tribute usable" : "tribute unusable");
  }
  void HideTributeButton() override { Log("hide tribute button"); }
  void ShowTributeWaiting(int picture) override { Log("waiting " + std::to_string(picture)); }
  void HideTributeWaiting() override {}
  void ShowTributeCard(int slot, int) override { Log("tribute card " + std::to_string(slot)); }
  void HideTributeCards() override {}
  // As with the own play, the entry comes before the wait and the result of the wait is passed on.
  // The positions are not recorded.
  bool SlideTributeCards(int, int, int, int, hand::Waits& waits) override {
    Log("slide");
    return waits.DelayMs(kAnimationMs);
  }

  void StartTableCountdown() override { Log("countdown"); }
  void StopTableCountdown() override { Log("stop countdown"); }
  void PlaceShuffleScreen() override { Log("place shuffle"); }
  void RaiseShuffleScreen() override { Log("raise shuffle"); }
  void TakeDownShuffleScreen() override { Log("shuffle down"); }
  void ShowWealthCaption() override {}
  void ShowWealth(bool) override {}

  void ResetTableForNewHand() override { Log("reset table"); }
  void ClearSeatHands() override { Log("clear hands"); }
  void ShowResult(const std::array<session::Record, 4>&) override { Log("result"); }
  void ClearScoreLists() override {}
  void ClearHandHistory(int) override {}

  void HideAutoPlayOverlay() override {}
  // Returns true without an entry, while `RestoreTableAtHandEnd` below returns true and logs, so
  // only the latter can be checked from the list.
  bool BringTableBack() override { return true; }
  bool RestoreTableAtHandEnd() override {
    Log("restore table");
    return true;
  }
  void CloseExitDialog() override {}
  void EnableMainWindow() override {}
  // The table's F1: automatic play, the window hidden, brought back at the hand's end.
  void BossKey() override {
    // The three flags are set in the shared table state before the call returns, so code that
    // reads that state afterwards finds them as the key leaves them.
    table_.autoTurn = table_.hiddenPlay = table_.restoreAtHandEnd = true;
    Log("boss key");
  }

  void Log(const std::string& s) { calls.push_back(s); }
  // Calls made since the last Take().
  std::vector<std::string> Take() {
    // Swapping with an empty vector hands over the entries and empties `calls` in one step, so the
    // next `Take()` holds only what came later.
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }

  // The wait that the own play, a dealt card's flight and the tribute slide each ask for. A test
  // that steps its clock through them depends on this value.
  static constexpr int16_t kAnimationMs = 40;
  std::vector<std::string> calls;

 private:
  cards::State& cards_;
  table::State& table_;
};

class RecordingBets : public hand::Bets {
 public:
  void ApplyChip(bool force) override { calls.push_back(force ? "bet forced" : "bet"); }
  void SkipJadeAnim() override { calls.push_back("after-hand skipped"); }
  std::vector<std::string> calls;
};

class RecordingSounds : public hand::SoundCalls {
 public:
  void StartSound() override { calls.push_back("start"); }
  void DealClick() override {}
  void FewCardsWarning() override { calls.push_back("few cards"); }
  void PlayVoice(int seat, int) override { calls.push_back("voice " + std::to_string(seat)); }
  void PassVoice(int seat) override { calls.push_back("pass voice " + std::to_string(seat)); }
  // Counted apart from `calls`, so the ticks of a countdown do not get between the other sounds
  // when a test compares the list.
  void PlayCountdownTick() override { ++ticks; }
  void HintClick() override {}
  std::vector<std::string> calls;
  int ticks = 0;
};

}  // namespace hand_test
