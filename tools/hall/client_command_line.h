#pragma once
// The command line with which the hall starts the client: seventeen fields, each followed by
// "$".
#include <string>

namespace hall {

struct HallOptions {
  std::string caption = "岚棠山庄";
  std::string account;
  std::string key;
  std::string serverIp = "127.0.0.1";
  std::string serverPort;
  std::string location = "本地";
  std::string proxyType = "0";
  std::string proxyHost;
  std::string proxyPort = "0";
  std::string proxyUser;
  std::string proxyPassword;
  std::string gameCaption = "摞对";
  std::string propSwitch = "0";
  std::string propArg = "0";
  std::string siteNo = "1";
  std::string hallFolder;
};

// Builds the line; false (with the field's name in *why) when a field holds a "$", which would
// shift every field after it.
bool BuildClientCommandLine(const HallOptions& o, std::string* line, std::string* why);

}  // namespace hall
