#pragma once
// The decisions of the seat records: which seat a player-info record fills, the player card's
// avatar, ready mark, name colour and the table's wealth multiple; which seats a player-left
// or player-ready record names and the ready countdown it starts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "cards/state.h"
#include "dispatch/records.h"
#include "dispatch/state.h"

namespace dispatch {

// Empties a player's details but the account name, name tag, dialect code and the value
// start-up keeps in watch mode.
void ClearDetail(PlayerDetail& detail);

// The seat a player-info record describes, seen from the own seat.
struct InfoSeat {
  uint8_t ownSeat = 0;  // the own seat bit after the record
  int seat = 0;         // relative seat 0..3
  bool operator==(const InfoSeat&) const = default;
};
// While the own seat is unknown (0) it is learnt from byte 6; a record whose byte 6 or byte 226
// then names no single seat bit (1, 2, 4, 8) is dropped (nullopt).
std::optional<InfoSeat> SeatOfPlayerInfo(const PlayerInfo& info, uint8_t ownSeat);

// Index 0..19 into the avatar pictures: m1..m10 give 0..9, w1..w10 give 10..19. A number part
// that is not 1..10, or a code of another length than 2 or 3, gives the first of its group.
int AvatarIndex(const std::string& avatarCode);

// The ready mark's gold tier: 0 below 20000, 1 below 60000, 2 from 60000.
int GoldTier(double gold);

// The name's colour by VIP level as 0x00BBGGRR; nullopt outside 0..6 (the colour stays).
std::optional<uint32_t> NameColour(int16_t vip);

// The table's wealth label: the smallest positive seat multiple, both controls shown from 2.
struct WealthDisplay {
  std::string caption;  // lbwealth; empty: leave it
  bool shown = false;   // lbwealth and Imgwealth
  bool operator==(const WealthDisplay&) const = default;
};
WealthDisplay ShowWealth(const cards::State& cards);

// A player-info record's wealth multiple: taken only while byte 6 is 16 or less (else nullopt:
// nothing changes); a multiple of 0 hides both controls and leaves the seats' multiples.
std::optional<WealthDisplay> TakeWealthMultiple(const PlayerInfo& info, int seat,
                                                int32_t& isWealthMutiple, cards::State& cards);

// What a player-left record does.
struct LeftOutcome {
  bool ownAccount = false;        // it names the own account: the program ends
  std::array<bool, 4> cleared{};  // seats 1..3 emptied
  bool timeLimitEnded = false;    // g_bTimeLimit was set: the start button is freed
  int16_t countdownSecs = 0;      // the ready countdown to start; 0: none
  bool operator==(const LeftOutcome&) const = default;
};
LeftOutcome DecidePlayerLeft(const PlayerLeft& left, const cards::State& cards, bool g_bTimeLimit,
                             bool watchMode, bool hiddenPlay);

}  // namespace dispatch
