#pragma once
// Script steps that send the table's notices, table starts, coin shortages and forced exits,
// each one record made by the dispatcher's writers:
//   notice 1|2|3 [<text>]    a notice of that kind (the text to the line's end, kinds 2 and 3)
//   notice 4 [escaped] <seat>:<amount>...   an escape settlement; a negative amount debits
//   notice <kind>            any other kind, which the client ignores
//   start [page] [now] [multiple=<n>]   a table start: the shuffle page may show, the shuffle
//                            screen rises at once, the wealth multiplier
//   coins <seats> [rooms=<seats>]       a coin shortage of the seats (seat bits added up); rooms:
//                            those told to change rooms
//   kick <text>              a forced exit with the server's text
#include <sstream>
#include <string>

#include "tools/server/script.h"

namespace server {

// False when op is none of these or the line is malformed.
bool ParseTableStep(const std::string& op, std::istringstream& in, Step& step);

}  // namespace server
