#pragma once
// The hand's engine's display and sounds as doubles that record what they are told, as short
// words ("digit 19", "raise 26", "hide clock"), for the engine tested without windows. The
// display keeps the little the engine asks back (raised cards, ready marks, the tribute button)
// and does to the states what the table's verbs do to them (a sort, the dealt cards, another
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
  RecordingDisplay(cards::State& cards, table::State& table) : cards_(cards), table_(table) {}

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
  void HideAndDisablePlayButtons() override { Log("hide buttons"); }
  void ResetPlayButtons() override { Log("reset buttons"); }
  void ShiftPlayButtonsAfterLead() override { Log("shift buttons"); }
  void SetPlayPicture(bool usable) override { Log(usable ? "play lit" : "play unlit"); }
  void ShowOrderButtons() override { Log("order buttons"); }
  void ShowFlushButton() override { Log("flush button"); }

  bool IsRaised(int element) override { return raised.count(element) > 0; }
  void RaiseOwnCard(int element) override {
    raised.insert(element);
    Log("raise " + std::to_string(element));
  }
  void LowerOwnCard(int element, bool) override { raised.erase(element); }
  void LowerOwnHand() override {
    raised.clear();
    Log("lower hand");
  }
  void EnableOwnCard(int, bool) override {}
  void HideOwnCard(int element) override {
    raised.erase(element);
    Log("hide card " + std::to_string(element));
  }
  // As the table's sort: the own hand ordered by value, highest first.
  void SortOwnHand(int order) override {
    cards::SortByValue(cards_, 0, cards_.custom[0].sum, cards_.LevelCards[0]);
    Log("sort " + std::to_string(order));
  }
  void RelayOwnRow() override { Log("relay row"); }
  void ShowReceivedCard(int element, int) override { Log("received " + std::to_string(element)); }
  void PutBackDraggedCards() override { Log("put back cards"); }
  void RaiseHintRow(int row) override { Log("hint row " + std::to_string(row)); }
  int16_t CountRaised() override { return static_cast<int16_t>(raised.size()); }
  bool PreviousTrickShown() override { return false; }

  bool ShowBigPlay(int, int, hand::Waits&) override { return true; }
  // The own cards played leave the hand; the slide waits.
  bool ShowOwnPlay(const hand::ShownPlay& play, hand::Waits& waits) override {
    Log("own play " + std::to_string(play.count));
    cards::SeatRecord& own = cards_.custom[0];
    own.sum = static_cast<int16_t>(std::max(0, own.sum - play.count));
    raised.clear();
    return waits.DelayMs(kAnimationMs);
  }
  bool ShowOtherSeatPlay(int seat, const hand::ShownPlay& play) override {
    Log("play " + std::to_string(seat) + " " + std::to_string(play.count));
    cards::SeatRecord& held = cards_.custom[seat];
    held.sum = static_cast<int16_t>(std::max(0, held.sum - play.count));
    return true;
  }
  void MoveToPreviousTrick(int seat) override { Log("to previous " + std::to_string(seat)); }
  void HidePreviousTrick(int seat) override { Log("hide previous " + std::to_string(seat)); }
  void HideCurrentTrick(int seat) override { Log("hide trick " + std::to_string(seat)); }
  bool FewCardsWarningShown(int seat) override { return warnings.count(seat) > 0; }
  void StartFewCardsWarning(int seat) override {
    warnings.insert(seat);
    Log("warning " + std::to_string(seat));
  }
  void SeatWentOut(int seat) override { Log("out " + std::to_string(seat)); }
  void HideBigPlay() override { Log("hide big play"); }

  void ShowDealPile() override { Log("pile"); }
  bool FlyDealtCard(int, hand::Waits& waits) override { return waits.DelayMs(kAnimationMs); }
  void FlashSeatMarkers(bool) override {}
  // As the table takes the dealt cards: the own row holds them, the other seats a full hand.
  void TakeDealtCards(std::span<const cards::CardCode> dealt) override {
    cards::SeatRecord& own = cards_.custom[0];
    for (size_t k = 0; k < dealt.size(); ++k) own.cards[own.sum++] = {dealt[k], int16_t(k)};
    for (int k = 0; k < cards::kSlotCount; ++k) {
      if (k >= cards::kHandSize) own.cards[k].ind = int16_t(k);
      for (size_t s = 1; s < cards_.custom.size(); ++s) cards_.custom[s].cards[k].ind = int16_t(k);
    }
    for (size_t s = 1; s < cards_.custom.size(); ++s) cards_.custom[s].sum = cards::kHandSize;
    Log("take cards " + std::to_string(dealt.size()));
  }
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

  bool SeatNamed(int seat) override { return named[static_cast<size_t>(seat)]; }
  void ShowReadyMark(int seat) override {
    ready[static_cast<size_t>(seat)] = true;
    Log("ready " + std::to_string(seat));
  }
  bool ReadyMarkShown(int seat) override { return ready[static_cast<size_t>(seat)]; }
  void HideReadyMark(int seat) override { ready[static_cast<size_t>(seat)] = false; }
  void ShowSpeakingMark(int seat) override { Log("resist " + std::to_string(seat)); }
  void MoveSpeakingMark(int, double, double) override {}
  void HideFewCardsWarning(int seat) override { warnings.erase(seat); }
  void SetFinishingMark(int seat, int picture, int count) override {
    Log("badge " + std::to_string(seat) + " " + std::to_string(picture) + " " +
        std::to_string(count));
  }
  void ClearFinishingMark(int seat) override { Log("clear badge " + std::to_string(seat)); }
  void HideFifthBadge() override {}
  table::Scale TableScale() override { return {1, 1}; }
  void ShowPartnerCard(int element, double, double, int) override {
    Log("partner card " + std::to_string(element));
  }

  void ShowTributeButton(bool pay) override {
    tributeButton = true;
    Log(pay ? "tribute button pay" : "tribute button return");
  }
  void SetTributeButtonPicture(bool, bool usable) override {
    Log(usable ? "tribute usable" : "tribute unusable");
  }
  // The button's press goes where the client wires it: the engine.
  void PressTributeButton() override {
    Log("tribute");
    if (onTributePress) onTributePress();
  }
  bool TributeButtonShown() override { return tributeButton; }
  void HideTributeButton() override {
    tributeButton = false;
    Log("hide tribute button");
  }
  void ShowTributeWaiting(int picture) override { Log("waiting " + std::to_string(picture)); }
  void HideTributeWaiting() override {}
  void ShowTributeCard(int slot, int) override { Log("tribute card " + std::to_string(slot)); }
  void HideTributeCards() override {}
  bool SlideTributeCards(int, int, int, int, hand::Waits& waits) override {
    Log("slide");
    return waits.DelayMs(kAnimationMs);
  }

  void StartTableCountdown() override { Log("countdown"); }
  void StopTableCountdown() override { Log("stop countdown"); }
  void PlaceShuffleScreen() override { Log("place shuffle"); }
  void RaiseShuffleScreen() override { Log("raise shuffle"); }
  void TakeDownShuffleScreen() override { Log("shuffle down"); }
  std::string WealthCaption() override { return wealth; }
  void SetWealthCaption(const std::string& text) override { wealth = text; }
  void ShowWealth(bool) override {}

  void ResetTableForNewHand() override { Log("reset table"); }
  void ClearSeatHands() override { Log("clear hands"); }
  // The fourth record since the last completes the result.
  bool ShowResult(const session::Record&) override {
    Log("result");
    return ++results % 4 == 0;
  }
  void ClearScoreLists() override {}
  void ClearHandHistory(int) override {}

  void HideAutoPlayOverlay() override {}
  bool BringTableBack() override { return true; }
  bool RestoreTableAtHandEnd() override {
    Log("restore table");
    return true;
  }
  void CloseExitDialog() override {}
  void EnableMainWindow() override {}
  // The table's F1: automatic play, the window hidden, brought back at the hand's end.
  void BossKey() override {
    table_.autoTurn = table_.hiddenPlay = table_.restoreAtHandEnd = true;
    Log("boss key");
  }

  void Log(const std::string& s) { calls.push_back(s); }
  // Calls made since the last Take().
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }

  static constexpr int16_t kAnimationMs = 40;
  std::vector<std::string> calls;
  std::set<int> raised;
  std::set<int> warnings;
  std::array<bool, 4> named{true, true, true, true};
  std::array<bool, 4> ready{};
  bool tributeButton = false;
  std::string wealth = "1";
  int results = 0;
  std::function<void()> onTributePress;

 private:
  cards::State& cards_;
  table::State& table_;
};

class RecordingBets : public hand::Bets {
 public:
  void ApplyChip(bool force) override { calls.push_back(force ? "bet forced" : "bet"); }
  std::vector<std::string> calls;
};

class RecordingSounds : public hand::SoundCalls {
 public:
  void StartSound() override { calls.push_back("start"); }
  void DealClick() override {}
  void FewCardsWarning() override { calls.push_back("few cards"); }
  void PlayVoice(int seat, int) override { calls.push_back("voice " + std::to_string(seat)); }
  void PassVoice(int seat) override { calls.push_back("pass voice " + std::to_string(seat)); }
  void PlayCountdownTick() override { ++ticks; }
  void HintClick() override {}
  std::vector<std::string> calls;
  int ticks = 0;
};

}  // namespace hand_test
