#pragma once
// Scenarios for the test server: one step a line, run in order.
//
//   login accept [turn=<s>]   expect the login (18); accept it, the turn time in byte 11
//   login refuse [<code>]     expect the login; answer with byte 15 = code (0)
//   relogin accept|refuse     expect the relogin (28); answer 29 with byte 15 = 1 or 0
//   seat                      four player records (20), the client's own seat first
//   expect <cmd> [<off>=<value>]...  the next record (keep-alives skipped unless cmd is 24)
//   send <cmd> [<off>=<value>]...    a record; the session tag is added
//
// A value is a byte, u16:<n> or u32:<n> (little-endian from the offset), or text:<text> (the
// text's GBK bytes from the offset, no terminator; it ends at the next space).
//   wait <ms>                 on the server's clock
//   drop                      close the client's connection
//   echo                      from now on send every received record back
//   http <path> <status> [file]   not a step: the HTTP responder's answer for that path
//                             (see http_responder.h)
//   notice, start, coins, kick    the table's notices, table starts, coin shortages and forced
//                             exits (see table_steps.h)
//
// The game (see game.h) on the seed of the server; <cards> in the notation "7d 7c Th SJ BJ W",
// W the wild heart of the level; a <seat> is a seat bit 1, 2, 4 or 8:
//   deal [<cards>] [level=<rank>]  deal a hand, the client's cards beginning with <cards>, the
//                             rest shuffled; level=2..10, J, Q, K, A (or 11..14) puts that level
//                             of the client's team in play
//   tribute <seat> <seat> <seat> <seat>   run the tribute that a hand finished in this order
//                             (first out first) asks of the dealt cards: the bots give at the
//                             game's pace, the client's card is checked (or given for it when it
//                             times out); the step ends with the exchange
//   lead <seat> [optcheck=<n>]        the opening record: the seat leads
//   play <seat> <cards> [status=<n>] [next=<seat>] [optcheck=<n>]   the seat plays the cards (from
//                             its hand where it holds them) in the order the recogniser gives;
//                             the game writes the next seat, the marks and the client's check
//                             byte, each option overrides what it names (next= also moves the
//                             turn)
//   pass <seat> [status=<n>] [next=<seat>] [optcheck=<n>]
//   expect 7 play=<cards>     the client's next play: these cards in this order, the check byte
//                             echoed; the game relays it (a refusal fails the scenario)
//   expect 7 pass             the client's next pass, likewise
//   result <seat> <seat> <seat> <seat> [stake=<n>]   the four results of a hand that finished
//                             in this order (stake=: the table's stake from now, 100 at start)
//   auto [hands=<n>]          automatic play: deal, tribute, bots and the client's time-outs,
//                             hand after hand, the next deal once the client is ready; a hand
//                             the script dealt or began goes on; with hands= back to the script
//                             after n results. Every login and relogin meanwhile is accepted: a
//                             relogin's answer (29) is followed by what the client missed since
//                             its link was lost (what the kernel had not seen acknowledged, or
//                             after the server's own drop not sent, and what came while no link
//                             stood); a fresh login's (18) by the four
//                             seats, the hand under way ending without a result and the next
//                             dealt
// A received command 7, 3 or 16 that an expect step takes also goes to the game. A received chat
// record (19) goes back to the client as it came, at once; an expect step may still look at it.
//
// Blank lines and text after "#" are ignored; numbers may be decimal or 0x-hex.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/server/game.h"
#include "tools/server/http_responder.h"

namespace server {

struct Step {
  enum class Kind {
    kLogin,
    kRelogin,
    kSeat,
    kExpect,
    kSend,
    kWait,
    kDrop,
    kEcho,
    kDeal,
    kTribute,
    kLead,
    kPlay,
    kPass,
    kResult,
    kAuto
  };
  enum class Move { kAny, kPlay, kPass };  // what expect 7 wants
  Kind kind = Kind::kExpect;
  int cmd = 0;
  uint8_t result = 0;                             // login and relogin answers
  uint8_t turnSeconds = 20;                       // accepted login
  std::vector<std::pair<size_t, uint8_t>> bytes;  // expect and send
  uint32_t ms = 0;                                // wait
  std::string cards;                              // deal, play, expect 7 play=
  int level = 0;                                  // deal: 0 the table's
  uint8_t seat = 0;                               // lead, play, pass
  Marks marks;                                    // lead, play, pass
  Move move = Move::kAny;                         // expect 7
  std::array<uint8_t, 4> order{};                 // tribute, result: seat bits, first out first
  int32_t stake = -1;                             // result: -1 keeps the table's
  int hands = 0;                                  // auto: 0 for ever
};

struct ParsedScript {
  std::vector<Step> steps;
  std::vector<HttpRoute> http;
  std::string error;  // empty when the whole text parsed; else names the line
};

ParsedScript ParseScript(std::string_view text);

}  // namespace server
