#pragma once
// The fakes a whole client runs on in tests (clock, socket, hall link, shell, sound) and the
// options that hand them to it, with a deal record for the hands the tests play.
#include <string_view>
#include <vector>

#include "app/client.h"
#include "cards/notation.h"
#include "dispatch/hand_records.h"
#include "platform/sound.h"

namespace app_test {

constexpr const char* kProgramFolder = "/prog";
constexpr const char* kGameFolder = "/prog/../common/pelovan/";
constexpr const char* kClickFolder = "/prog/../common/pk/";

struct ClientFakes {
  app::ClientOptions Options() {
    app::ClientOptions o;
    o.clock = &clock;
    o.socket = &socket;
    o.hallLink = &hall;
    o.shell = &shell;
    o.sound = &sound;
    o.programFolder = kProgramFolder;
    return o;
  }

  platform::FakeClock clock;
  platform::FakeSocket socket;
  platform::FakeHallLink hall;
  session::RecordingShell shell;
  platform::FakeSound sound;
};

// A full deal for a seat bit: the first 27 cards of the notation, all three levels `level`,
// the level the seat's own.
inline session::Record DealRecordOf(std::string_view notation, int level, uint8_t seat) {
  dispatch::DealRecord deal;
  deal.seatBit = seat;
  deal.dealCount = cards::kHandSize;
  deal.dealLevel = deal.dealOurLevel = deal.dealTheirLevel = static_cast<uint8_t>(level);
  deal.dealLevelOwner = seat;
  const std::vector<cards::CardCode> dealt = cards::Cards(notation, level);
  for (size_t k = 0; k < dealt.size() && k < deal.dealCards.size(); ++k) deal.dealCards[k] = dealt[k];
  return dispatch::WriteDeal(deal);
}

}  // namespace app_test
