#pragma once
// The records of a hand the client receives, as the engine (hand::Game) takes them: the deal
// (1), the tribute phase (2), the tribute card shown and exchanged (3), plays and passes (6), the
// partner's hand (8) and the hand result (9), with their readers and writers (the client reads
// them, the test server writes them); and the 3-2-1 countdown (13), the table start and coin
// shortage (16) and a player ready (23), whose readers are the dispatcher's (dispatch/records.h).
// The readers check only the command number: counts and card codes come as sent, for the
// engine to judge.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_code.h"
#include "session/record.h"

namespace hand {

using cards::CardCode;
using session::Record;

using session::kCmdDeal;
constexpr uint8_t kCmdTributePhase = 2;
constexpr uint8_t kCmdPlayed = 6;
constexpr uint8_t kCmdPartnerHand = 8;
// Card codes a record holds at most: a whole hand.
constexpr size_t kMaxRecordCards = cards::kHandSize;

// Deal, command 1.
struct DealRecord {
  uint8_t seatBit = 0;         // byte 6: the seat the deal is for (low four bits)
  uint8_t dealCount = 0;       // byte 8: 27 for a full deal
  uint8_t dealLevel = 0;       // byte 12: the level in play, whose hearts are wild
  uint8_t dealOurLevel = 0;    // byte 13: the receiver's team's level
  uint8_t dealTheirLevel = 0;  // byte 14: the other team's level
  uint8_t dealLevelOwner = 0;  // byte 15: a seat bit of the team whose level is played
  std::array<CardCode, kMaxRecordCards> dealCards{};  // bytes 16-123, little-endian
  uint8_t dealNoPercent = 0;   // byte 124: 1 leaves out the result's percentage line
  std::string dealWinnerNote;  // bytes 125-144, GBK (UTF-8 here)
  int32_t GameSerial = 0;      // bytes 268-271, little-endian
};
std::optional<DealRecord> ReadDeal(const Record& r);
Record WriteDeal(const DealRecord& deal);

// Tribute phase, command 2.
constexpr uint8_t kTributeKindPay = 1;
constexpr uint8_t kTributeKindReturn = 2;
constexpr uint8_t kTributeKindResistOne = 3;  // one seat shows both big jokers
constexpr uint8_t kTributeKindResistTwo = 4;  // two seats show one big joker each
struct TributePhase {
  uint8_t tributeKind = 0;  // byte 8
  uint8_t phaseSeat1 = 0;   // byte 12: seat bit of the first seat concerned
  uint8_t phaseSeat2 = 0;   // byte 13: seat bit of the second, 0 none
};
std::optional<TributePhase> ReadTributePhase(const Record& r);
Record WriteTributePhase(const TributePhase& phase);

// A given tribute card shown, and on the last one the exchange: command 3 from the server.
struct TributeExchange {
  uint8_t seatBit = 0;        // byte 6: the giver
  uint8_t tributeRank = 0;    // byte 10
  uint8_t tributeSuit = 0;    // byte 11
  uint8_t exchangeNow = 0;    // byte 12: 1 swap the shown cards now
  uint8_t exchangePairs = 0;  // byte 13: 1 or 2 pairs swap
  uint8_t pairSeat1 = 0;      // byte 14: seat bits of one pair; with two pairs the other two
  uint8_t pairSeat2 = 0;      // byte 15   seats form the second
};
std::optional<TributeExchange> ReadTributeExchange(const Record& r);
Record WriteTributeExchange(const TributeExchange& ex);

// Plays and passes, command 6.
constexpr uint8_t kStatusTrickOver = 1;  // the seat in byte 11 leads freely
constexpr uint8_t kStatusSeatOut = 9;
constexpr uint8_t kStatusHandOver = 10;
struct PlayedRecord {
  uint8_t seatBit = 0;          // byte 6: the seat that played or passed
  uint8_t optcheck = 0;         // byte 7: the turn check byte, for the seat in byte 11
  uint8_t playNextSeat = 0;     // byte 11
  uint8_t playFinishKind = 0;   // byte 12: with status 9 or 10, 1 first-out badge, 2 removed
  uint8_t playFinishCount = 0;  // byte 13: the first-out badge's number
  uint8_t playStatus = 0;       // byte 15: 1, 9, 10 above; else an ordinary turn
  uint8_t playCount = 0;        // byte 17: 0 a pass or the opening record
  uint8_t playType = 0;         // byte 18
  // From byte 20, four bytes a card, little-endian; a reader takes min(playCount, 27).
  std::vector<CardCode> playCards;
  uint8_t playLastSeat = 0;    // byte 129: with status 10, the last-place badge's seat
  uint8_t playLastCount = 0;   // byte 130
  uint8_t playLastSeat2 = 0;   // byte 131: a second last-place seat, 0 none
  uint8_t playLastCount2 = 0;  // byte 132
};
std::optional<PlayedRecord> ReadPlayed(const Record& r);
Record WritePlayed(const PlayedRecord& played);

// Partner's hand, command 8.
struct PartnerHand {
  uint8_t partnerCount = 0;  // byte 8
  // From byte 16, four bytes a card, little-endian; a reader takes min(partnerCount, 27).
  std::vector<CardCode> partnerCards;
};
std::optional<PartnerHand> ReadPartnerHand(const Record& r);
Record WritePartnerHand(const PartnerHand& hand);

// Hand result, command 9: one record per seat, four per hand; the engine gathers them as they
// came and the result display reads them.
using session::kCmdHandResult;
constexpr uint8_t kOutcomeWon = 1;
constexpr uint8_t kOutcomeLost = 2;
constexpr size_t kMaxResultCards = cards::kHandSize;
struct HandResult {
  uint8_t seatBit = 0;    // byte 6: the seat described
  int32_t baseStake = 0;  // bytes 8-11, big-endian: the room's base stake in gold
  uint8_t moneyUnit = 0;  // byte 15: 1 gold coins, else gold bars
  uint8_t cardCount = 0;  // byte 16: cards the seat still holds
  // From byte 20, four bytes a card, little-endian; a reader takes min(cardCount, 27).
  std::vector<cards::CardCode> cards;
  uint8_t streakKind = 0;     // byte 129: 1 first place, 2 last place
  uint8_t streakLength = 0;   // byte 130
  uint8_t levelChange = 0;    // byte 131: 1 the team goes up, 2 it goes back
  uint8_t levelSteps = 0;     // byte 132
  uint8_t passedA = 0;        // byte 133: 1 the team has played through level A
  uint8_t doubleDown = 0;     // byte 134: 1 the team finished third and fourth
  uint8_t winnerPercent = 0;  // byte 152
  uint8_t goldCapped = 0;     // byte 153
  uint8_t outcome = 0;        // byte 154: 1 won, 2 lost
  uint64_t subtotal = 0;      // bytes 155-162, little-endian: the score before the multiplier
  uint64_t finalChange = 0;   // bytes 163-170, little-endian: the gold won or lost
  uint8_t seatLevel = 0;      // byte 171: the player's level, 1 to 40
  uint8_t place = 0;          // byte 188: finishing place 1 to 4
};
std::optional<HandResult> ReadHandResult(const Record& r);
Record WriteHandResult(const HandResult& result);

// The 3-2-1 countdown, command 13: byte 9 = 2 starts it.
struct TableAnim {
  bool start = false;
};

// Table start and coin shortage, command 16 from the server.
struct SeatState {
  uint8_t form = 0;      // byte 15: 0 a table start, 1 and 2 nothing more, 3 and up a coin shortage
  uint8_t outSeats = 0;  // byte 6, low four bits: the seats out of coins
  uint8_t pageOrRooms = 0;     // byte 11: table start 1 = the shuffle page may show; coin
                               // shortage: the seats told to change rooms
  bool shuffleNow = false;     // byte 13 = 1: table start, the shuffle screen at once
  int32_t wealthMultiple = 0;  // bytes 16-19, signed, little-endian
};

// Player ready, command 23.
struct PlayerReady {
  bool ready = false;  // byte 15 = 1
  std::string name;    // bytes 16-31, one character a byte
};

}  // namespace hand
