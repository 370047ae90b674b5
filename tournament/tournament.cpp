/*
 * Binds the client's events to the tournament's free functions: decoded records, main loop ticks
 * and button presses each become one call that is handed the shared context ctx_. The class
 * decides nothing itself; what a record changes in the context is there for the next tick or
 * press. No lock is taken here.
 */
#include "tournament/tournament.h"

#include "tournament/config_download.h"
#include "tournament/list_page.h"
#include "tournament/match_clock.h"
#include "tournament/panel_presses.h"
#include "tournament/ranking.h"
#include "tournament/session_list.h"
#include "tournament/session_state.h"
#include "tournament/signup.h"

namespace tournament {

Tournament::~Tournament() {
  // A transfer id of 0 means none is running. ctx_ is destroyed right after this body, so the id
  // has to be used here.
  if (ctx_.configTransfer != 0) ctx_.http.Cancel(ctx_.configTransfer);
}

// The tournament:: prefix is needed here and below: inside the class the bare name finds the
// member first, which does not take (ctx_, r), and the call would not compile.
void Tournament::OnSignUpReply(const SignUpReply& r) { tournament::OnSignUpReply(ctx_, r); }
void Tournament::OnSignUpWithdrawn(const SignUpWithdrawn& r) {
  tournament::OnSignUpWithdrawn(ctx_, r);
}
void Tournament::OnOwnSignUps(const OwnSignUps& r) { tournament::OnOwnSignUps(ctx_, r); }
void Tournament::OnSessionState(const SessionState& r) { tournament::OnSessionState(ctx_, r); }
void Tournament::OnLiveRank(const RankRecord& r) { tournament::OnLiveRank(ctx_, r); }
void Tournament::OnFinalRank(const RankRecord& r) { tournament::OnFinalRank(ctx_, r); }
void Tournament::OnRankingPage(const RankingPage& r) { tournament::OnRankingPage(ctx_, r); }
void Tournament::OnConfigAnnouncement(const ConfigAnnouncement& r) {
  tournament::OnConfigAnnouncement(ctx_, r);
}
void Tournament::OnServerTime(const ServerTimeReply& r) { tournament::OnServerTime(ctx_, r); }
void Tournament::OnMatchList(const MatchList& r) { tournament::OnMatchList(ctx_, r); }
void Tournament::OnNextSession(const NextSession& r) { tournament::OnNextSession(ctx_, r); }
void Tournament::OnSignUpCount(const SignUpCount& r) { tournament::OnSignUpCount(ctx_, r); }
void Tournament::OnChampion(const Champion& r) { tournament::OnChampion(ctx_, r); }
void Tournament::OnAutoSignUpWindow(const AutoSignUpWindow& r) {
  tournament::OnAutoSignUpWindow(ctx_, r);
}

// No member is called refreshLeftTime, so this call needs no prefix.
void Tournament::PerTick(uint32_t nowMs, bool isOnline) { refreshLeftTime(ctx_, nowMs, isOnline); }
// Takes the same inputs as PerTick but passes on only ctx_.st, as it asks when work is due and
// does not do it. Check the result for platform::kNoDeadline before using it as a delay.
uint32_t Tournament::MsUntilClockPass(uint32_t nowMs, bool isOnline) const {
  return tournament::MsUntilClockPass(ctx_.st, nowMs, isOnline);
}

void Tournament::MatchButtonPress() { tournament::MatchButtonPress(ctx_); }
void Tournament::SortButtonPress() { tournament::SortButtonPress(ctx_); }
// The row index is passed on as received; no range check happens at this level.
void Tournament::RowClick(int row) { tournament::RowClick(ctx_, row); }
void Tournament::RefreshClick() { tournament::RefreshClick(ctx_); }
void Tournament::SignUpClick() { tournament::SignUpClick(ctx_); }
void Tournament::ListNextPage() { tournament::ListNextPage(ctx_); }
void Tournament::ListPreviousPage() { tournament::ListPreviousPage(ctx_); }
void Tournament::SortNextPage() { tournament::SortNextPage(ctx_); }
void Tournament::SortPreviousPage() { tournament::SortPreviousPage(ctx_); }

}  // namespace tournament
