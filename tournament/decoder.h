#pragma once
// The decoder of the tournament and economy records (commands 72 to 99 but 88): each command
// is read into its typed value and handed to its handler. A record that no handler takes
// (76, 84, 96 to 99) or whose reader refuses it is dropped and changes nothing.
#include <cstdint>
#include <string_view>

#include "economy/record_handlers.h"
#include "session/record.h"
#include "tournament/records.h"

namespace tournament {

// The tournament's handlers the decoder calls (Tournament takes them all; one not overridden does
// nothing, as a test's handlers may leave it). The economy's records (85, 86, 91 to 95) go to the
// economy's handlers.
class MatchHandlers {
 public:
  virtual ~MatchHandlers() = default;
  virtual void OnSignUpReply(const SignUpReply&) {}                // 72
  virtual void OnSignUpWithdrawn(const SignUpWithdrawn&) {}        // 73
  virtual void OnOwnSignUps(const OwnSignUps&) {}                  // 74
  virtual void OnSessionState(const SessionState&) {}              // 75
  virtual void OnLiveRank(const RankRecord&) {}                    // 77
  virtual void OnFinalRank(const RankRecord&) {}                   // 78
  virtual void OnRankingPage(const RankingPage&) {}                // 79
  virtual void OnConfigAnnouncement(const ConfigAnnouncement&) {}  // 80
  virtual void OnServerTime(const ServerTimeReply&) {}             // 81
  virtual void OnMatchList(const MatchList&) {}                    // 82
  virtual void OnNextSession(const NextSession&) {}                // 83
  virtual void OnSignUpCount(const SignUpCount&) {}                // 87
  virtual void OnChampion(const Champion&) {}                      // 89
  virtual void OnAutoSignUpWindow(const AutoSignUpWindow&) {}      // 90
};

// Decodes one received record by its byte 3; true when a handler ran.
bool MatchMsgDecode(const session::Record& message, MatchHandlers& match,
                    economy::RecordHandlers& economy);

// The name of the route a command takes through the decoder; empty for a dropped command.
std::string_view MatchRouteName(uint8_t cmd);

}  // namespace tournament
