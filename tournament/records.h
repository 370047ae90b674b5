#pragma once
// The tournament records from the server, read into typed values. A reader returns nullopt for
// a record whose counts or numbers do not fit what the record can hold; such a record is
// dropped before any handler sees it. Times are epoch seconds; texts are UTF-8.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/record.h"
#include "tournament/state.h"

namespace tournament {

// 72: the reply to a sign-up.
struct SignUpReply {
  int32_t CId = 0;
  int32_t start = 0;
  uint8_t signedUp = 0;  // 1: signed up; else only the text is shown
  int16_t count = 0;
  int32_t multiplier = 0;  // 0: the session's own
  std::string text;
};
std::optional<SignUpReply> ReadSignUpReply(const session::Record& r);

// 73: a sign-up withdrawn.
struct SignUpWithdrawn {
  int32_t CId = 0;
  int32_t start = 0;
  uint8_t withdrawn = 0;  // 1: withdrawn; else only the text is shown
  std::string text;
};
std::optional<SignUpWithdrawn> ReadSignUpWithdrawn(const session::Record& r);

// 74: the player's own sign-ups, at most 28 rows.
struct OwnSignUp {
  int32_t CId = 0;
  int32_t start = 0;
  uint8_t state = 0;  // 2: the session runs
};
struct OwnSignUps {
  std::vector<OwnSignUp> rows;
};
std::optional<OwnSignUps> ReadOwnSignUps(const session::Record& r);

// 75: a session started (1), ended (2) or ended quietly (3); other states are only stored.
struct SessionState {
  int32_t CId = 0;
  int32_t start = 0;
  uint8_t state = 0;
  std::string text;
};
std::optional<SessionState> ReadSessionState(const session::Record& r);

// 77 and 78: the player's live or final rank and score; rank 0 or less: none yet.
struct RankRecord {
  int32_t CId = 0;
  int32_t start = 0;
  int32_t rank = 0;
  int32_t score = 0;
};
std::optional<RankRecord> ReadRank(const session::Record& r);

// 79: ranking rows first .. first + rows - 1 of a session, at most 6 rows.
struct RankingPage {
  int32_t CId = 0;
  int32_t start = 0;
  uint16_t first = 0;
  std::vector<NameNum> rows;  // nickname and score
};
std::optional<RankingPage> ReadRankingPage(const session::Record& r);

// 80: where the configuration file lies, its digest, and the room's base stake.
struct ConfigAnnouncement {
  std::string digest;
  std::string address;
  std::optional<uint32_t> roomBase;  // present only when the address ends with a 0 byte
};
std::optional<ConfigAnnouncement> ReadConfigAnnouncement(const session::Record& r);

// 81: the server's clock; 90: the automatic sign-up window in seconds. Both below 2^31.
struct ServerTimeReply {
  int32_t ServerTime = 0;
};
std::optional<ServerTimeReply> ReadServerTime(const session::Record& r);
struct AutoSignUpWindow {
  int32_t seconds = 0;
};
std::optional<AutoSignUpWindow> ReadAutoSignUpWindow(const session::Record& r);

// 82: the list of matches with their current sessions, at most 18 rows.
struct MatchListRow {
  int32_t CId = 0;
  std::optional<int32_t> start;  // none: no current session
  int32_t duration = 0;
  int16_t multiplier = 0;
};
struct MatchList {
  uint8_t n = 0;  // 0 is kept: the handler switches the tournament off
  std::vector<MatchListRow> rows;
};
std::optional<MatchList> ReadMatchList(const session::Record& r);

// 83: the next session of a match.
struct NextSession {
  int32_t CId = 0;
  std::optional<int32_t> start;  // none: no next session
  int32_t nextDuration = 0;
};
std::optional<NextSession> ReadNextSession(const session::Record& r);

// 87: the sign-up count of a session.
struct SignUpCount {
  int32_t CId = 0;
  int32_t start = 0;
  int16_t count = 0;
  int32_t factor = 0;  // 0: the match's default multiplier
};
std::optional<SignUpCount> ReadSignUpCount(const session::Record& r);

// 89: the champion of a session that has ended.
struct Champion {
  int32_t CId = 0;
  int32_t start = 0;
  std::string champNick;
  std::string champPrize;
};
std::optional<Champion> ReadChampion(const session::Record& r);

// 47: the tournament table roster, at most 4 rows.
struct RosterRow {
  std::string name;
  int32_t score = 0;
  int32_t rank = 0;
};
struct TableRoster {
  int16_t head = 0;  // shown in the third label of the tournament bar
  std::vector<RosterRow> rows;
};
std::optional<TableRoster> ReadTableRoster(const session::Record& r);

}  // namespace tournament
