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
//
// Blank lines and text after "#" are ignored; numbers may be decimal or 0x-hex.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/server/http_responder.h"

namespace server {

struct Step {
  enum class Kind { kLogin, kRelogin, kSeat, kExpect, kSend, kWait, kDrop, kEcho };
  Kind kind = Kind::kExpect;
  int cmd = 0;
  uint8_t result = 0;                             // login and relogin answers
  uint8_t turnSeconds = 20;                       // accepted login
  std::vector<std::pair<size_t, uint8_t>> bytes;  // expect and send
  uint32_t ms = 0;                                // wait
};

struct ParsedScript {
  std::vector<Step> steps;
  std::vector<HttpRoute> http;
  std::string error;  // empty when the whole text parsed; else names the line
};

ParsedScript ParseScript(std::string_view text);

}  // namespace server
