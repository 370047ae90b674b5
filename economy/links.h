#pragma once
// The operator's web pages that the client opens in the user's browser: the signed recharge
// link, the exchange page and the two payment pages, all on the operator's site from the
// installation's settings. A page is only given for an absolute https site, so nothing opens
// until the installer has set one.
#include <optional>
#include <string>
#include <string_view>

#include "economy/state.h"
#include "platform/url_opener.h"

namespace economy {

constexpr const char* kOperatorSettingsFile = "operator.ini";  // beside the program
constexpr const char* kExchangePath = "/duihuan";
constexpr const char* kRechargePath = "/chongzhi/member.php";

// The settings in the [operator] section (keys operatorSite, rechargeSalt, payLogPath,
// onlinePayPath); empty values where the file or a key is missing.
OperatorLinks ReadOperatorLinks(const std::string& iniPath);

// An absolute https address of a host, no spaces, controls, query or fragment.
bool IsOperatorSite(std::string_view site);

// site + path, for a path of printable ASCII that starts with "/"; nothing without a usable
// site or path.
std::optional<std::string> OperatorPage(const OperatorLinks& links, std::string_view path);

// The signed recharge link: site + "/chongzhi/member.php?l=" + user + "&z=" + key + "&m=" + the
// MD5 of user + key + salt. The values are percent-encoded in the address (their GBK bytes, as
// the page receives them) and signed as they are. Nothing without a site, a salt, or a user
// name other than spaces.
std::optional<std::string> RechargeLink(const OperatorLinks& links, std::string_view user,
                                        std::string_view key);

// Every byte but the unreserved ones (letters, digits, "-._~") as %XX.
std::string PercentEncode(std::string_view bytes);

// What the windows' buttons open for the player: the links are read when a button is pressed,
// so the account name and the session key are the ones of that moment. A page that cannot be
// given opens nothing, silently.
class OperatorPages {
 public:
  // user: the player's own account name; key: the hall's session key.
  OperatorPages(const OperatorLinks& links, const std::string& user, const std::string& key,
                platform::UrlOpener& opener)
      : links_(links), user_(user), key_(key), opener_(opener) {}

  // The account name is not empty or spaces only.
  bool HasUser() const;
  void OpenRecharge() const;
  void OpenPage(std::string_view path) const;
  const OperatorLinks& Links() const { return links_; }

 private:
  void Open(const std::optional<std::string>& address) const;
  const OperatorLinks& links_;
  const std::string& user_;
  const std::string& key_;
  platform::UrlOpener& opener_;
};

}  // namespace economy
