#pragma once
// The handlers behind the tournament and economy decoder: the economy's records go to the
// economy, the tournament's to the tournament.
#include "economy/economy.h"
#include "tournament/decoder.h"

namespace app {

class MatchRoutes : public tournament::MatchHandlers {
 public:
  MatchRoutes(tournament::MatchHandlers& tournament, economy::Economy& economy)
      : t_(tournament), e_(economy) {}

  void OnSignUpReply(const tournament::SignUpReply& r) override { t_.OnSignUpReply(r); }
  void OnSignUpWithdrawn(const tournament::SignUpWithdrawn& r) override {
    t_.OnSignUpWithdrawn(r);
  }
  void OnOwnSignUps(const tournament::OwnSignUps& r) override { t_.OnOwnSignUps(r); }
  void OnSessionState(const tournament::SessionState& r) override { t_.OnSessionState(r); }
  void OnLiveRank(const tournament::RankRecord& r) override { t_.OnLiveRank(r); }
  void OnFinalRank(const tournament::RankRecord& r) override { t_.OnFinalRank(r); }
  void OnRankingPage(const tournament::RankingPage& r) override { t_.OnRankingPage(r); }
  void OnConfigAnnouncement(const tournament::ConfigAnnouncement& r) override {
    t_.OnConfigAnnouncement(r);
  }
  void OnServerTime(const tournament::ServerTimeReply& r) override { t_.OnServerTime(r); }
  void OnMatchList(const tournament::MatchList& r) override { t_.OnMatchList(r); }
  void OnNextSession(const tournament::NextSession& r) override { t_.OnNextSession(r); }
  void OnSignUpCount(const tournament::SignUpCount& r) override { t_.OnSignUpCount(r); }
  void OnChampion(const tournament::Champion& r) override { t_.OnChampion(r); }
  void OnAutoSignUpWindow(const tournament::AutoSignUpWindow& r) override {
    t_.OnAutoSignUpWindow(r);
  }

  void OnPropsBag(const economy::PropsBag& r) override { e_.OnPropsBag(r); }
  void OnPropsItem(const economy::PropsEntry& r) override { e_.OnPropsItem(r); }
  void OnGoldSelf(const economy::GoldSelf& r) override { e_.OnGoldSelf(r); }
  void OnGoldOther(const economy::GoldOther& r) override { e_.OnGoldOther(r); }
  void OnMarqueeText(const economy::MarqueeText& r) override { e_.OnMarqueeText(r); }
  void OnBigPrizeReply(const economy::BigPrizeReply& r) override { e_.OnBigPrizeReply(r); }
  void OnPrizeNotice(const economy::PrizeNotice& r) override { e_.OnPrizeNotice(r); }

 private:
  tournament::MatchHandlers& t_;
  economy::Economy& e_;
};

}  // namespace app
