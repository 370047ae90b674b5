#pragma once
// The routing table of received records: one route per case, in the order the cases are
// tested; the first route whose range holds the command runs. A command without a route goes
// to the props plug-in, and every plug-in record is dropped while the plug-in is not active.
//
// A handler reads its record into a typed value (records.h), decides in plain C++ (the
// *_rules.h files) and applies the decision to the windows. Each lives in its own file.
#include <cstdint>
#include <string_view>

#include "dispatch/context.h"
#include "dispatch/records.h"

namespace dispatch {

using Handler = void (*)(Context& c, const Record& m);

struct Route {
  uint8_t first = 0, last = 0;
  Handler handle = nullptr;
  std::string_view name;
};

void OnDeal(Context& c, const Record& m);           // deal.cpp
void OnTributePhase(Context& c, const Record& m);   // tribute_phase.cpp
void OnTribute(Context& c, const Record& m);        // tribute.cpp
void OnPlayed(Context& c, const Record& m);         // played.cpp
void OnPartnerHand(Context& c, const Record& m);    // partner_hand.cpp
void OnNotice(Context& c, const Record& m);         // notice.cpp
void OnHandResult(Context& c, const Record& m);     // hand_result.cpp
void OnTableAnim(Context& c, const Record& m);      // table_anim.cpp
void OnSeatState(Context& c, const Record& m);      // seat_state.cpp
void OnLoginReply(Context& c, const Record& m);     // login_reply.cpp
void OnChat(Context& c, const Record& m);           // hand_overs.cpp
void OnPlayerInfo(Context& c, const Record& m);     // player_info.cpp
void OnPlayerLeft(Context& c, const Record& m);     // player_left.cpp
void OnKick(Context& c, const Record& m);           // kick.cpp
void OnPlayerReady(Context& c, const Record& m);    // player_ready.cpp
void OnReloginResult(Context& c, const Record& m);  // relogin_result.cpp
void ToPlugin(Context& c, const Record& m);         // hand_overs.cpp
void OnChest(Context& c, const Record& m);          // hand_overs.cpp
void OnRoster(Context& c, const Record& m);         // hand_overs.cpp
void ToTournament(Context& c, const Record& m);     // hand_overs.cpp
void Dropped(Context& c, const Record& m);          // hand_overs.cpp

inline constexpr Route kRoutes[] = {
    {hand::kCmdDeal, hand::kCmdDeal, OnDeal, "deal"},
    {hand::kCmdTributePhase, hand::kCmdTributePhase, OnTributePhase, "tribute phase"},
    {session::kCmdTribute, session::kCmdTribute, OnTribute, "tribute"},
    {hand::kCmdPlayed, hand::kCmdPlayed, OnPlayed, "play"},
    {hand::kCmdPartnerHand, hand::kCmdPartnerHand, OnPartnerHand, "partner"},
    {kCmdNotice, kCmdNotice, OnNotice, "notice"},
    {hand::kCmdHandResult, hand::kCmdHandResult, OnHandResult, "result"},
    {kCmdTableAnim, kCmdTableAnim, OnTableAnim, "countdown"},
    {kCmdSeatState, kCmdSeatState, OnSeatState, "seat state"},
    {session::kCmdLogin, session::kCmdLogin, OnLoginReply, "login"},
    {session::kCmdChat, session::kCmdChat, OnChat, "chat"},
    {session::kCmdPlayerInfo, session::kCmdPlayerInfo, OnPlayerInfo, "player info"},
    {session::kCmdPlayerLeft, session::kCmdPlayerLeft, OnPlayerLeft, "player left"},
    {kCmdKick, kCmdKick, OnKick, "forced exit"},
    {kCmdPlayerReady, kCmdPlayerReady, OnPlayerReady, "player ready"},
    {session::kCmdReloginResult, session::kCmdReloginResult, OnReloginResult, "relogin"},
    {kCmdPluginFirst, session::kCmdPlugin, ToPlugin, "plug-in"},
    {kCmdChest, kCmdChest, OnChest, "chest"},
    {kCmdRoster, kCmdRoster, OnRoster, "roster"},
    {kCmdMatchFirst, kCmdMatchLast, ToTournament, "tournament"},
};
// Every other command, and chat records that carry a plug-in marker.
inline constexpr Route kPluginRoute = {0, 255, ToPlugin, "plug-in"};
// Plug-in records while the plug-in is not active.
inline constexpr Route kDroppedRoute = {0, 255, Dropped, "dropped"};

// The route a record takes with the plug-in in this state.
const Route& RouteFor(const Record& m, int16_t PropState);

}  // namespace dispatch
