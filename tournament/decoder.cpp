/*
 * Turns one received record into a typed value and passes it to the tournament's or the economy's
 * handler. The command byte picks a row of a constant table, and the row's function pointer leads
 * to an instance of Route compiled for one reader and one handler. Nothing is kept between
 * records, so adding a command means adding a row that joins its number, name, reader and handler.
 * MatchRouteName searches the same table, so the names cannot drift from what is decoded.
 */
#include "tournament/decoder.h"

#include <type_traits>

namespace tournament {
namespace {

using session::Record;
using EconomyHandlers = economy::RecordHandlers;

// The two owners of the handlers.
struct Handlers {
  // Both are references, so the struct can be built in place for one call and owns neither object.
  MatchHandlers& match;
  EconomyHandlers& economy;
};

using Run = bool (*)(const Record&, const Handlers&);

// Reads the record and, when it is sound, hands the value to its handler.
template <typename T, std::optional<T> (*Read)(const Record&), typename Owner,
          void (Owner::*Handle)(const T&)>
bool Route(const Record& r, const Handlers& h) {
  // An empty result means the reader refused the record; returning here keeps a handler from
  // seeing a half-read value.
  std::optional<T> value = Read(r);
  if (!value) return false;
  // The branch must be chosen at compile time: a member pointer of one owner cannot be applied to
  // the other, so a plain if would not compile. For virtual members the call still reaches the
  // override of the object passed in.
  if constexpr (std::is_same_v<Owner, MatchHandlers>) {
    (h.match.*Handle)(*value);
  } else {
    (h.economy.*Handle)(*value);
  }
  return true;
}

// A tournament record's route, and an economy record's.
template <typename T, std::optional<T> (*Read)(const Record&),
          void (MatchHandlers::*Handle)(const T&)>
constexpr Run kMatch = Route<T, Read, MatchHandlers, Handle>;
template <typename T, std::optional<T> (*Read)(const Record&),
          void (EconomyHandlers::*Handle)(const T&)>
constexpr Run kEconomy = Route<T, Read, EconomyHandlers, Handle>;

// One plain function pointer type for run lets rows with different value types share an array. The
// names point at string literals and stay valid for the whole run of the program.
struct MatchRoute {
  uint8_t cmd;
  std::string_view name;
  Run run;
};

// In the order the commands are tested.
constexpr MatchRoute kMatchRoutes[] = {
    {72, "sign-up reply", kMatch<SignUpReply, ReadSignUpReply, &MatchHandlers::OnSignUpReply>},
    {73, "sign-up withdrawn",
     kMatch<SignUpWithdrawn, ReadSignUpWithdrawn, &MatchHandlers::OnSignUpWithdrawn>},
    {74, "own sign-ups", kMatch<OwnSignUps, ReadOwnSignUps, &MatchHandlers::OnOwnSignUps>},
    {75, "session state", kMatch<SessionState, ReadSessionState, &MatchHandlers::OnSessionState>},
    {77, "live rank", kMatch<RankRecord, ReadRank, &MatchHandlers::OnLiveRank>},
    {78, "final rank", kMatch<RankRecord, ReadRank, &MatchHandlers::OnFinalRank>},
    {79, "ranking", kMatch<RankingPage, ReadRankingPage, &MatchHandlers::OnRankingPage>},
    {80, "configuration",
     kMatch<ConfigAnnouncement, ReadConfigAnnouncement, &MatchHandlers::OnConfigAnnouncement>},
    {81, "server time", kMatch<ServerTimeReply, ReadServerTime, &MatchHandlers::OnServerTime>},
    {82, "match list", kMatch<MatchList, ReadMatchList, &MatchHandlers::OnMatchList>},
    {83, "next session", kMatch<NextSession, ReadNextSession, &MatchHandlers::OnNextSession>},
    {85, "props bag",
     kEconomy<economy::PropsBag, economy::ReadPropsBag, &EconomyHandlers::OnPropsBag>},
    {86, "props item",
     kEconomy<economy::PropsEntry, economy::ReadPropsItem, &EconomyHandlers::OnPropsItem>},
    {87, "sign-up count", kMatch<SignUpCount, ReadSignUpCount, &MatchHandlers::OnSignUpCount>},
    {89, "champion", kMatch<Champion, ReadChampion, &MatchHandlers::OnChampion>},
    {90, "auto sign-up",
     kMatch<AutoSignUpWindow, ReadAutoSignUpWindow, &MatchHandlers::OnAutoSignUpWindow>},
    {91, "own gold",
     kEconomy<economy::GoldSelf, economy::ReadGoldSelf, &EconomyHandlers::OnGoldSelf>},
    {92, "other's gold",
     kEconomy<economy::GoldOther, economy::ReadGoldOther, &EconomyHandlers::OnGoldOther>},
    {93, "marquee",
     kEconomy<economy::MarqueeText, economy::ReadMarqueeText, &EconomyHandlers::OnMarqueeText>},
    {94, "big prizes",
     kEconomy<economy::BigPrizeReply, economy::ReadBigPrizeReply,
              &EconomyHandlers::OnBigPrizeReply>},
    {95, "prize notice",
     kEconomy<economy::PrizeNotice, economy::ReadPrizeNotice, &EconomyHandlers::OnPrizeNotice>},
};

// Returns a pointer into the constant table, so it never dangles. Commands without a row, such as
// 76 or 84, give nullptr, which both callers test.
const MatchRoute* FindRoute(uint8_t cmd) {
  for (const MatchRoute& route : kMatchRoutes) {
    if (route.cmd == cmd) return &route;
  }
  return nullptr;
}

}  // namespace

bool MatchMsgDecode(const Record& message, MatchHandlers& match, economy::RecordHandlers& economy) {
  const MatchRoute* route = FindRoute(message[session::kCmdOffset]);
  // False covers both a command without a row and a record its reader refused. Commands 77 and 78
  // show why the row matters: both use ReadRank, but one ends in OnLiveRank and the other in
  // OnFinalRank.
  return route && route->run(message, {match, economy});
}

std::string_view MatchRouteName(uint8_t cmd) {
  const MatchRoute* route = FindRoute(cmd);
  return route ? route->name : std::string_view();
}

}  // namespace tournament
