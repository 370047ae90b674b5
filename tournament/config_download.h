#pragma once
// The announcement of the tournament configuration (80): the file named by the address is read
// from match/ in the data folder when its digest matches the server's; otherwise it is
// downloaded, and only a whole 200 reply whose body has that digest replaces the file.
#include <optional>
#include <string>
#include <string_view>

#include "tournament/match_context.h"
#include "tournament/records.h"

namespace tournament {

void OnConfigAnnouncement(MatchContext& ctx, const ConfigAnnouncement& rec);

// The local file name: the address's last piece after "/", trimmed. Refused (nothing) when it
// is empty, "." or "..", starts with ".", holds a "\" or a control character, or is longer
// than 255 bytes.
std::optional<std::string> MatchFileNameOf(std::string_view address);

// 32 hexadecimal digits, in either case.
bool IsMd5Digest(std::string_view digest);

// Where the configuration file lives: match/ in the data folder.
std::string MatchFilePath(const MatchContext& ctx);

}  // namespace tournament
