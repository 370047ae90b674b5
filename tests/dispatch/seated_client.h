#pragma once
// The whole client on fakes, logged in and seated with three other players: records go in
// through the socket and come out of it, every timer runs on the fake clock.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "cards/notation.h"
#include "hand/hand_records.h"
#include "tests/app/client_fixture.h"

namespace dispatch_test {

using app::testing::kOwnSeat;  // seen from it: 8 sits at seat 1, 1 opposite, 2 at seat 3
using app::testing::Tagged;

// The other seats' bits, the turn check byte of a play, the hall's leave request.
constexpr uint8_t kSeat1 = 8, kPartner = 1, kSeat3 = 2;
constexpr uint8_t kCheck = 0x21;
constexpr int32_t kHallLeave = 1024;
// 27 cards of level 2 with no joker and no wild card.
constexpr std::string_view kHand =
    "Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s Ad Kd Qd";

// A play or pass (command 6): the acting seat, the next seat, byte 15 and the turn check byte;
// the notation numbers its cards from 1.
inline session::Record PlayedOf(uint8_t seatBit, uint8_t next, uint8_t status, uint8_t optcheck,
                                std::string_view notation = {}, uint8_t type = 0) {
  hand::PlayedRecord r;
  r.seatBit = seatBit;
  r.playNextSeat = next;
  r.playStatus = status;
  r.optcheck = optcheck;
  if (!notation.empty()) r.playCards = cards::Cards(notation);
  r.playCount = static_cast<uint8_t>(r.playCards.size());
  r.playType = type;
  return Tagged(hand::WritePlayed(r));
}

// A given tribute card shown (command 3); with pairs 1 or 2 the exchange of the named pair.
inline session::Record Shown(uint8_t giver, uint8_t rank, uint8_t suit, uint8_t pairs = 0,
                             uint8_t pair1 = 0, uint8_t pair2 = 0) {
  hand::TributeExchange r{giver, rank, suit, pairs != 0, pairs, pair1, pair2};
  return Tagged(hand::WriteTributeExchange(r));
}

class SeatedClient : public app::testing::WholeClient {
 public:
  void SetUp() override { ASSERT_TRUE(SitDown()); }

  // A full deal of the notation's first 27 cards for a seat.
  static session::Record DealOf(std::string_view notation, int level = 2, uint8_t seat = kOwnSeat) {
    return app::testing::DealRecordOf(notation, level, seat);
  }
  // Delivers a record and lets the main loop take it (and run its animations).
  void Receive(const session::Record& r, uint32_t ms = 200) {
    socket.Deliver(r);
    clock.Advance(ms);
  }
  // Seat 1 closes a trick and seat 3 leads a nine of clubs: the own turn, with a play to beat.
  void Seat3LeadsToTheOwnTurn() {
    constexpr uint8_t kTrickOpen = 0;
    Receive(PlayedOf(kSeat1, kSeat3, hand::kStatusTrickOver, 0));
    Receive(PlayedOf(kSeat3, app::testing::kOwnSeat, kTrickOpen, kCheck, "9c", cards::kSingle));
    ASSERT_TRUE(client.hand.myTurn);
  }
  // What the client has sent since the last call, keep-alives left out.
  std::vector<session::Record> SentRecords() {
    std::vector<session::Record> out;
    for (const session::Record& r : Sent()) {
      if (r[session::kCmdOffset] != session::kCmdKeepAlive) out.push_back(r);
    }
    return out;
  }
};

}  // namespace dispatch_test
