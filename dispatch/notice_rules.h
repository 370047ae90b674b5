#pragma once
// What the table's notices, table starts and coin shortages change, decided in plain C++.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/records.h"
#include "dispatch/state.h"

namespace dispatch {

// The settlement of a hand a player escaped from (notice kind 4), by relative seat.
struct EscapeSettlement {
  std::array<double, 4> amount{};  // signed: a debit is negative
  std::array<bool, 4> settled{};   // an entry names the seat: its gold and Cash change
  std::array<double, 4> gold{};    // each player's gold afterwards
  // The score board: the upper list State(i) with its text colour, the lower State(i + 4).
  std::array<std::vector<std::string>, 4> upper, lower;
  std::array<uint32_t, 4> upperColour{};  // black, or dark red when paid to the player
};
EscapeSettlement DecideEscapeSettlement(const Notice& n, uint8_t ownSeatBit,
                                        const std::array<PlayerDetail, 4>& detail);

// A coin shortage (command 16, byte 15 of 3 or more).
struct CoinShortage {
  // The seats out of coins in seat-bit order: each one's ticker line, which replaces the one
  // before, with the name as it was when the record arrived; the own seat's ends the session at
  // the table.
  struct Seat {
    std::string line;
    bool own = false;
  };
  std::vector<Seat> seats;
  std::string dialogText;  // frmOtherExit's text when the own seat is out
};
CoinShortage DecideCoinShortage(const SeatState& s, uint8_t ownSeatBit,
                                const std::array<PlayerDetail, 4>& detail);

}  // namespace dispatch
