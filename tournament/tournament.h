#pragma once
// The tournament as the client binds it: its record handlers for the decoder, the per-tick
// pass of the main loop, and the presses on its buttons that decide something.
#include <utility>

#include "tournament/decoder.h"
#include "tournament/match_context.h"

namespace tournament {

class Tournament : public MatchHandlers {
 public:
  // Everything the context names outlives the tournament.
  explicit Tournament(MatchContext ctx) : ctx_(std::move(ctx)) {}
  // Stops a running configuration download.
  ~Tournament() override;
  Tournament(const Tournament&) = delete;
  Tournament& operator=(const Tournament&) = delete;

  void OnSignUpReply(const SignUpReply& r) override;
  void OnSignUpWithdrawn(const SignUpWithdrawn& r) override;
  void OnOwnSignUps(const OwnSignUps& r) override;
  void OnSessionState(const SessionState& r) override;
  void OnLiveRank(const RankRecord& r) override;
  void OnFinalRank(const RankRecord& r) override;
  void OnRankingPage(const RankingPage& r) override;
  void OnConfigAnnouncement(const ConfigAnnouncement& r) override;
  void OnServerTime(const ServerTimeReply& r) override;
  void OnMatchList(const MatchList& r) override;
  void OnNextSession(const NextSession& r) override;
  void OnSignUpCount(const SignUpCount& r) override;
  void OnChampion(const Champion& r) override;
  void OnAutoSignUpWindow(const AutoSignUpWindow& r) override;

  // The main loop's per-tick step: its millisecond tick, and whether the client is logged in
  // and connected.
  void PerTick(uint32_t nowMs, bool isOnline);
  // Milliseconds to the next per-tick step that has work; platform::kNoDeadline: none.
  uint32_t MsUntilClockPass(uint32_t nowMs, bool isOnline) const;

  // Presses: the tournament and ranking buttons, a list row, the refresh button, the sign-up
  // button, the list's and the ranking's page arrows.
  void MatchButtonPress();
  void SortButtonPress();
  void RowClick(int row);
  void RefreshClick();
  void SignUpClick();
  void ListNextPage();
  void ListPreviousPage();
  void SortNextPage();
  void SortPreviousPage();

  // Whether a configuration download runs.
  bool Downloading() const { return ctx_.configTransfer != 0; }

  MatchContext& context() { return ctx_; }

 private:
  MatchContext ctx_;
};

}  // namespace tournament
