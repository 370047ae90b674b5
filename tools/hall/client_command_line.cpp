#include "tools/hall/client_command_line.h"

#include <utility>
#include <vector>

namespace hall {

bool BuildClientCommandLine(const HallOptions& o, std::string* line, std::string* why) {
  // Field 11 = 1: the client takes the hall caption and its window caption from 12 and 13.
  const std::vector<std::pair<const char*, const std::string*>> fields = {
      {"account", &o.account},          {"key", &o.key},
      {"server", &o.serverIp},          {"port", &o.serverPort},
      {"location", &o.location},        {"proxy type", &o.proxyType},
      {"proxy host", &o.proxyHost},     {"proxy port", &o.proxyPort},
      {"proxy user", &o.proxyUser},     {"proxy password", &o.proxyPassword},
      {"caption switch", nullptr},      {"caption", &o.caption},
      {"game caption", &o.gameCaption}, {"plug-in switch", &o.propSwitch},
      {"plug-in argument", &o.propArg}, {"site", &o.siteNo},
      {"hall folder", &o.hallFolder},
  };
  std::string out;
  for (const auto& [name, value] : fields) {
    if (value && value->find('$') != std::string::npos) {
      if (why) *why = std::string(name) + " holds a \"$\"";
      return false;
    }
    out += value ? *value : std::string("1");
    out += '$';
  }
  *line = std::move(out);
  return true;
}

}  // namespace hall
