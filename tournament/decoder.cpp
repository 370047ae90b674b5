#include "tournament/decoder.h"

namespace tournament {
namespace {

using session::Record;

using Run = bool (*)(const Record&, MatchHandlers&);

// Reads the record and, when it is sound, hands the value to its handler.
template <typename T, std::optional<T> (*Read)(const Record&),
          void (MatchHandlers::*Handle)(const T&)>
bool Route(const Record& r, MatchHandlers& h) {
  std::optional<T> value = Read(r);
  if (!value) return false;
  (h.*Handle)(*value);
  return true;
}

struct MatchRoute {
  uint8_t cmd;
  std::string_view name;
  Run run;
};

// In the order the commands are tested.
constexpr MatchRoute kMatchRoutes[] = {
    {72, "sign-up reply", Route<SignUpReply, ReadSignUpReply, &MatchHandlers::OnSignUpReply>},
    {73, "sign-up withdrawn",
     Route<SignUpWithdrawn, ReadSignUpWithdrawn, &MatchHandlers::OnSignUpWithdrawn>},
    {74, "own sign-ups", Route<OwnSignUps, ReadOwnSignUps, &MatchHandlers::OnOwnSignUps>},
    {75, "session state", Route<SessionState, ReadSessionState, &MatchHandlers::OnSessionState>},
    {77, "live rank", Route<RankRecord, ReadRank, &MatchHandlers::OnLiveRank>},
    {78, "final rank", Route<RankRecord, ReadRank, &MatchHandlers::OnFinalRank>},
    {79, "ranking", Route<RankingPage, ReadRankingPage, &MatchHandlers::OnRankingPage>},
    {80, "configuration",
     Route<ConfigAnnouncement, ReadConfigAnnouncement, &MatchHandlers::OnConfigAnnouncement>},
    {81, "server time", Route<ServerTimeReply, ReadServerTime, &MatchHandlers::OnServerTime>},
    {82, "match list", Route<MatchList, ReadMatchList, &MatchHandlers::OnMatchList>},
    {83, "next session", Route<NextSession, ReadNextSession, &MatchHandlers::OnNextSession>},
    {85, "props bag", Route<economy::PropsBag, economy::ReadPropsBag, &MatchHandlers::OnPropsBag>},
    {86, "props item",
     Route<economy::PropsEntry, economy::ReadPropsItem, &MatchHandlers::OnPropsItem>},
    {87, "sign-up count", Route<SignUpCount, ReadSignUpCount, &MatchHandlers::OnSignUpCount>},
    {89, "champion", Route<Champion, ReadChampion, &MatchHandlers::OnChampion>},
    {90, "auto sign-up",
     Route<AutoSignUpWindow, ReadAutoSignUpWindow, &MatchHandlers::OnAutoSignUpWindow>},
    {91, "own gold", Route<economy::GoldSelf, economy::ReadGoldSelf, &MatchHandlers::OnGoldSelf>},
    {92, "other's gold",
     Route<economy::GoldOther, economy::ReadGoldOther, &MatchHandlers::OnGoldOther>},
    {93, "marquee",
     Route<economy::MarqueeText, economy::ReadMarqueeText, &MatchHandlers::OnMarqueeText>},
    {94, "big prizes",
     Route<economy::BigPrizeReply, economy::ReadBigPrizeReply, &MatchHandlers::OnBigPrizeReply>},
    {95, "prize notice",
     Route<economy::PrizeNotice, economy::ReadPrizeNotice, &MatchHandlers::OnPrizeNotice>},
};

const MatchRoute* FindRoute(uint8_t cmd) {
  for (const MatchRoute& route : kMatchRoutes) {
    if (route.cmd == cmd) return &route;
  }
  return nullptr;
}

}  // namespace

bool MatchMsgDecode(const Record& message, MatchHandlers& handlers) {
  const MatchRoute* route = FindRoute(message[session::kCmdOffset]);
  return route && route->run(message, handlers);
}

std::string_view MatchRouteName(uint8_t cmd) {
  const MatchRoute* route = FindRoute(cmd);
  return route ? route->name : std::string_view();
}

}  // namespace tournament
