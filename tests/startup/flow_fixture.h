#pragma once
// A client's session layer on fakes: fake socket and clock, do-nothing neighbours that record
// what they were asked to do, and a tick that runs the main loop with the flow's steps.
#include <string>
#include <vector>

#include "cards/seat_hands.h"
#include "platform/clock.h"
#include "platform/socket.h"
#include "session/countdowns.h"
#include "session/neighbours.h"
#include "session/transport.h"

namespace session_test {

// Records the table calls as short words, e.g. "digit 19", "raise 26", "tribute".
class RecordingTable : public session::TablePort {
 public:
  explicit RecordingTable(cards::State& cards) : cards_(cards) {}
  void ShowDigit(int16_t n) override { Log("digit " + std::to_string(n)); }
  void HideTurnClock() override { Log("hide clock"); }
  void RevealTurnClock() override { Log("reveal clock"); }
  void HideActionButtons() override { Log("hide buttons"); }
  void SetStartButtonPicture(bool start) override {
    Log(start ? "start picture" : "continue picture");
  }
  void CancelCardDrag() override { Log("cancel drag"); }
  void RaiseOwnCard(int element) override { Log("raise " + std::to_string(element)); }
  void SortOwnHand(int order) override {
    cards::SortByValue(cards_, 0, cards_.custom[0].sum, cards_.LevelCards[0]);
    Log("sort " + std::to_string(order));
  }
  void ClickTribute() override { Log("tribute"); }
  void BossKey() override {
    autoTurn() = hiddenPlay() = restoreAtHandEnd() = true;
    Log("boss key");
  }
  void SetWatchCardsCaption(int16_t n) override { Log("watch " + std::to_string(n)); }
  void HideWatchCards() override { Log("hide watch"); }
  void ShowShuffleScreen() override { Log("shuffle"); }
  void MinimizeMainWindow() override { Log("minimise main"); }
  void ShowMainWindowNormal() override { Log("normal main"); }
  void ClearSysmsg(int line) override { Log("clear sysmsg " + std::to_string(line)); }
  void AddSysmsg(int line, const std::string& text) override {
    Log("sysmsg " + std::to_string(line) + " " + text);
  }
  void TakeDownShuffleScreen() override { Log("shuffle down"); }
  void RegisterForSnapping() override { Log("snap"); }
  void SizeForScreen() override { Log("size"); }
  void InitPicIds() override { Log("pic ids"); }
  void ArrangeSeatPanels() override { Log("seat panels"); }
  void ArrangeCardArea() override { Log("card area"); }
  void ShowMainWindow() override { Log("show main"); }

  void Log(const std::string& s) { calls.push_back(s); }
  // Calls made since the last Take().
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }
  std::vector<std::string> calls;

 private:
  cards::State& cards_;
};

class RecordingHand : public session::HandPort {
 public:
  void ResetTableForNewHand() override { calls.push_back("reset table"); }
  void ClearSeatHands() override { calls.push_back("clear hands"); }
  void ClearSeatHands2() override { calls.push_back("clear hands"); }
  void PlaySelectedCards() override { calls.push_back("play"); }
  std::vector<std::string> calls;
};

class RecordingEconomy : public session::EconomyPort {
 public:
  void ApplyChip(bool force) override { calls.push_back(force ? "apply chip forced" : "apply"); }
  void ExitGameDll(int16_t kind) override { calls.push_back("exit dll " + std::to_string(kind)); }
  void InitPrizeChip() override { calls.push_back("init prize chip"); }
  void InitJadeTask() override { calls.push_back("init jade task"); }
  std::vector<std::string> calls;
};

class RecordingSocial : public session::SocialPort {
 public:
  void PlayCountdownTick() override { ++ticks; }
  int ticks = 0;
};

struct Neighbours {
  explicit Neighbours(cards::State& cards) : table(cards) {}
  RecordingTable table;
  RecordingHand hand;
  session::DispatchPort dispatch;
  RecordingSocial social;
  RecordingEconomy economy;
  session::TournamentPort tournament;
  session::Neighbours ports() { return {table, hand, dispatch, social, economy, tournament}; }
};

// InGame is read by the send queue (through the peers) and by the flow (through the hand):
// one value for both, as in the client.
class Peers : public session::LocalPeers {
 public:
  explicit Peers(session::HandPort& hand) : hand_(hand) {}
  bool InGame() override { return hand_.InGame(); }

 private:
  session::HandPort& hand_;
};

// The records the fake socket has sent, one per 272 bytes.
inline std::vector<session::Record> SentRecords(const platform::FakeSocket& s) {
  std::vector<session::Record> out;
  for (size_t i = 0; i + session::kRecordSize <= s.sent.size(); i += session::kRecordSize) {
    session::Record r;
    std::copy_n(s.sent.begin() + i, session::kRecordSize, r.begin());
    out.push_back(r);
  }
  return out;
}

}  // namespace session_test
